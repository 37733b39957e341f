"""Hard candies: a round sweet with white stripes swirling round its middle, a glassy sugar shine, and the
colour's mark on a small pale disc in the centre, like the stamp on a boiled sweet."""

import math

from marks import mark, question
from svg import blur, darken, lighten, num, path_of, radial

C = 60
R = 53


def _swirl(colour):
    """Six stripes turning from the rim to the centre."""
    out = []
    for k in range(6):
        points = []
        for i in range(31):
            t = i / 30
            angle = k * math.pi / 3 + t * 2.2
            r = R * (1 - t * 0.78)
            points.append((C + r * math.cos(angle), C + r * math.sin(angle)))
        out.append(f'<path d="{path_of(points, close=False)}" fill="none" stroke="#FFFFFF" stroke-width="{num(9)}" '
                   f'stroke-linecap="round" opacity="0.72"/>')
    return "".join(out)


def _sweet(colour, centre_group):
    defs = [
        radial("cbody", [(0, lighten(colour, 0.45)), (0.55, colour), (1, darken(colour, 0.42))],
               cx=0.42, cy=0.38, r=0.7),
        blur("csoft", 2),
        f'<clipPath id="cclip"><circle cx="{C}" cy="{C}" r="{R}"/></clipPath>',
    ]
    body = [
        f'<circle cx="{C}" cy="{C}" r="{R}" fill="url(#cbody)"/>',
        f'<g clip-path="url(#cclip)">{_swirl(colour)}</g>',
        f'<circle cx="{C}" cy="{C}" r="{R}" fill="none" stroke="{darken(colour, 0.55)}" stroke-width="2.5" opacity="0.6"/>',
        f'<circle cx="{C}" cy="{C}" r="27" fill="{lighten(colour, 0.82)}" stroke="{darken(colour, 0.3)}" '
        f'stroke-width="2.5"/>',
        f'<g transform="translate({C} {C + 1})">{centre_group}</g>',
        f'<path d="M{C - 38} {C - 18}A44 44 0 0 1 {C - 14} {C - 42}" fill="none" stroke="#FFFFFF" stroke-width="7" '
        f'stroke-linecap="round" opacity="0.8" filter="url(#csoft)"/>',
        f'<circle cx="{C + 30}" cy="{C + 30}" r="5" fill="#FFFFFF" opacity="0.45"/>',
    ]
    return defs, body


def ball(code, colour):
    # On the pale stamp the mark is the sweet's own colour, edged darker, so light and dark colours both show.
    edge = darken(colour, 0.55, "#1A0C30")
    group = (f'<g transform="scale(0.95)"><g transform="translate(0 1.4)">{mark(code, edge, stroke_width=6)}</g>'
             f'{mark(code, colour, vein=lighten(colour, 0.7))}</g>')
    defs, body = _sweet(colour, group)
    return "c", defs, body


def hidden(colour):
    group = f'<g transform="scale(0.95)">{question("#2A2060")}</g>'
    defs, body = _sweet(colour, group)
    return "c", defs, body
