#!/usr/bin/env python3
"""Draws every generated picture of the game into assets/art, or with --check only tells which ones are stale.

The families come from the generators beside this file; the single pictures (panel, ribbon, logo, chest, ...)
are hand-written SVG in assets/art and are only listed here, so that one list names every sprite the game may
ask for, with the size it is drawn at on a 1080-wide screen.
"""

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import app_icon  # noqa: E402
import backgrounds  # noqa: E402
import balls  # noqa: E402
import bottles  # noqa: E402
import icons  # noqa: E402
import ui  # noqa: E402
from svg import ART_ROOT, Collector, write_all  # noqa: E402

GENERATORS = [balls, bottles, backgrounds, ui, icons, app_icon]

HAND_WRITTEN = {
    "ui/panel": (400, 400), "ui/ribbon": (900, 200), "ui/logo": (900, 260), "ui/badge": (64, 64),
    "ui/coin_pill": (260, 80), "ui/tab_bar": (1080, 180), "ui/tab_selected": (240, 180), "ui/price_tag": (180, 56),
    "ui/glow": (512, 512), "ui/rays": (1080, 1080), "ui/dim": (8, 8), "ui/ad_mark": (132, 64),
    "icons/chest": (200, 170), "icons/chest_open": (200, 200), "icons/tutorial_hand": (160, 160),
    "icons/arrow": (120, 120), "icons/map_pin": (120, 120),
    "icons/tutorial_hand_up": (160, 160), "ui/helper": (240, 300), "ui/progress_ring": (140, 140),
    "ui/progress_track": (140, 140),
    "icons/coins_pile": (160, 160), "icons/coins_sack": (160, 160), "icons/coins_chest": (160, 160),
    "icons/gift_box": (200, 200),
    "ui/trail_dot": (36, 36),
    "fx/sparkle": (64, 64), "fx/star_particle": (48, 48),
    **{f"fx/confetti_{i}": (24, 14) for i in range(1, 7)},
}


def sprite_names():
    """Every sprite name (path under assets/art without .svg) with its width and height."""
    out = dict(HAND_WRITTEN)
    for generator in GENERATORS:
        out.update(generator.names())
    return out


def generated():
    collector = Collector()
    for generator in GENERATORS:
        generator.generate(collector)
    return collector.pictures


def stale(pictures, root=ART_ROOT):
    out = []
    for name, text in sorted(pictures.items()):
        target = root / (name if "." in pathlib.PurePath(name).name else name + ".svg")
        if not target.exists() or target.read_text() != text:
            out.append(str(target.relative_to(root)))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="change nothing; fail when a file is out of date")
    args = parser.parse_args()
    pictures = generated()
    if args.check:
        old = stale(pictures)
        for name in old:
            print(f"out of date: {name}")
        return 1 if old else 0
    print(f"{write_all(pictures)} of {len(pictures)} files written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
