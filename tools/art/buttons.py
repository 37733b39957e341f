"""Sewing buttons: a flat round button with a raised rim, a dished face, four thread holes crossed with
stitches, and the colour's mark pressed into the middle of the face."""

from marks import inked_mark, question
from svg import blur, darken, lighten, num, radial

C = 60
R = 54


def _button(colour, face_group):
    defs = [
        radial("nrim", [(0, lighten(colour, 0.35)), (0.8, colour), (1, darken(colour, 0.45))], cx=0.4, cy=0.35, r=0.75),
        radial("nface", [(0, darken(colour, 0.18)), (0.85, colour), (1, lighten(colour, 0.2))], cx=0.55, cy=0.6, r=0.6),
        blur("nsoft", 1.5),
    ]
    holes = []
    thread = lighten(colour, 0.85)
    for dx, dy in ((-30, -30), (30, -30), (-30, 30), (30, 30)):
        holes.append(f'<circle cx="{C + dx}" cy="{C + dy}" r="5.2" fill="{darken(colour, 0.7, "#140A30")}"/>')
    stitches = (f'<path d="M{C - 30} {C - 30}L{C - 20} {C - 20}M{C + 30} {C - 30}L{C + 20} {C - 20}'
                f'M{C - 30} {C + 30}L{C - 20} {C + 20}M{C + 30} {C + 30}L{C + 20} {C + 20}" stroke="{thread}" '
                f'stroke-width="4" stroke-linecap="round" opacity="0.9"/>')
    body = [
        f'<circle cx="{C}" cy="{C}" r="{R}" fill="url(#nrim)" stroke="{darken(colour, 0.6)}" stroke-width="2"/>',
        f'<circle cx="{C}" cy="{C}" r="{R - 9}" fill="url(#nface)"/>',
        f'<circle cx="{C}" cy="{C}" r="{R - 9}" fill="none" stroke="{darken(colour, 0.4)}" stroke-width="2.5" '
        f'opacity="0.7"/>',
        "".join(holes), stitches,
        f'<g transform="translate({C} {C + 1})">{face_group}</g>',
        f'<path d="M{C - 42} {C - 14}A46 46 0 0 1 {C - 16} {C - 42}" fill="none" stroke="#FFFFFF" stroke-width="4" '
        f'stroke-linecap="round" opacity="0.65" filter="url(#nsoft)"/>',
    ]
    return defs, body


def ball(code, colour):
    defs, body = _button(colour, inked_mark(code, colour, 0.78))
    return "n", defs, body


def hidden(colour):
    defs, body = _button(colour, f'<g transform="scale(0.75)">{question("#D8D2FF")}</g>')
    return "n", defs, body
