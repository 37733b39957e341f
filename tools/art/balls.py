"""Writes the eight ball sets: balls/<set>/01..12 for the palette codes and balls/<set>/hidden.

Sets differ in kind (glass marbles, fruit, planets, cut gems, hard candies, soap bubbles, sewing buttons,
balls of yarn) while each palette colour keeps its mark in every set. Every picture is a 120 x 120 canvas holding a ball about 110 units across, centred.
"""

import bubbles
import buttons
import candy
import fruit
import gems
import marbles
import planets
import yarn
from svg import HIDDEN, PALETTE, document

SETS = {"marbles": marbles, "fruit": fruit, "planets": planets, "gems": gems, "candy": candy, "bubbles": bubbles,
        "buttons": buttons, "yarn": yarn}
SIZE = 120


def names():
    """Every sprite name of the ball sets, with its canvas size."""
    out = {}
    for set_name in SETS:
        for code in range(1, len(PALETTE) + 1):
            out[f"balls/{set_name}/{code:02d}"] = (SIZE, SIZE)
        out[f"balls/{set_name}/hidden"] = (SIZE, SIZE)
    return out


def generate(collector):
    for set_name, module in SETS.items():
        for code, colour in enumerate(PALETTE, 1):
            _, defs, body = module.ball(code, colour)
            collector.add(f"balls/{set_name}/{code:02d}", document(SIZE, SIZE, defs, body))
        _, defs, body = module.hidden(HIDDEN)
        collector.add(f"balls/{set_name}/hidden", document(SIZE, SIZE, defs, body))

