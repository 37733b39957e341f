"""Writes app/icon: a glass tube of marbles on violet, with the last marble dropping in. Drawn bold so that it
still reads at the 32 units of a window's title bar."""

import marbles
from marks import inked_mark
from svg import PALETTE, document, linear, num, path_of, radial, star_points

SIZE = 512
CX = 256
HALF = 74            # half-width of the tube, to the middle of its wall
MOUTH, BOTTOM = 170, 470
BALL_SCALE = 0.87    # marble pictures are 120 units across; these are about 96


def _marble(code, x, y):
    prefix = f"m{code}_{int(y)}"
    colour = PALETTE[code - 1]
    offset = marbles.SIZE / 2 * BALL_SCALE
    return (marbles.body_defs(prefix, colour),
            f'<g transform="translate({num(x - offset)} {num(y - offset)}) scale({BALL_SCALE})">'
            + "".join(marbles.sphere(prefix, colour, inked_mark(code, colour, marbles.MARK_SCALE))) + "</g>")


def icon():
    defs = [
        linear("tile", [(0, "#9B84FA"), (0.55, "#6C4FE6"), (1, "#4A30B8")]),
        radial("light", [(0, "#FFE9A8", 0.55), (1, "#FFE9A8", 0)]),
        linear("glass", [(0, "#FFFFFF", 0.34), (0.3, "#FFFFFF", 0.1), (0.7, "#FFFFFF", 0.06), (1, "#FFFFFF", 0.26)],
               CX - HALF, 0, CX + HALF, 0, units="userSpaceOnUse"),
        linear("rim", [(0, "#FFFFFF"), (1, "#B9C2F0")]),
    ]
    tube = (f"M{CX - HALF} {MOUTH}V{BOTTOM - HALF}A{HALF} {HALF} 0 0 0 {CX + HALF} {BOTTOM - HALF}V{MOUTH}")
    body = [
        f'<rect width="{SIZE}" height="{SIZE}" rx="112" fill="url(#tile)"/>',
        '<circle cx="256" cy="300" r="230" fill="url(#light)"/>',
        f'<path d="{tube}Z" fill="url(#glass)"/>',
    ]
    pitch = 98
    for k, code in enumerate((1, 7, 3)):
        ball_defs, ball = _marble(code, CX, BOTTOM - 6 - 49 - pitch * k)
        defs += ball_defs
        body.append(ball)
    body += [
        f'<path d="{tube}" fill="none" stroke="#E6EBFF" stroke-width="10" stroke-linejoin="round"/>',
        f'<path d="M{CX - HALF + 22} {MOUTH + 40}V{BOTTOM - 70}" stroke="#FFFFFF" stroke-opacity="0.45" '
        f'stroke-width="12" stroke-linecap="round"/>',
        f'<rect x="{CX - HALF - 16}" y="{MOUTH - 18}" width="{2 * HALF + 32}" height="30" rx="15" fill="url(#rim)"/>',
        f'<rect x="{CX - HALF - 8}" y="{MOUTH + 2}" width="{2 * HALF + 16}" height="8" rx="4" fill="#8D98D8"/>',
    ]
    ball_defs, ball = _marble(3, CX, 92)
    defs += ball_defs
    body.append(f'<path d="M{CX - 70} 60Q{CX - 84} 92 {CX - 70} 124M{CX + 70} 60Q{CX + 84} 92 {CX + 70} 124" '
                f'fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="8" stroke-linecap="round"/>')
    body.append(ball)
    for x, y, r in ((92, 120, 22), (420, 200, 16), (400, 420, 12)):
        body.append(f'<path d="{path_of(star_points(4, r, r * 0.25, 0, x, y))}" fill="#FFFFFF" opacity="0.9"/>')
    return document(SIZE, SIZE, defs, body)


def names():
    return {"app/icon": (SIZE, SIZE)}


def generate(collector):
    collector.add("app/icon", icon())

