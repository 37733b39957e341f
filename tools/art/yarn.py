"""Balls of yarn: a round wound ball, strands crossing it in three directions, a loose end curling away, and
the colour's mark on a little paper tag pinned to the front."""

import math

from marks import mark, question
from svg import darken, lighten, num, path_of, radial

C = 60
R = 52


def _strands(colour):
    out = []
    for tilt, count in ((-35, 6), (40, 6), (95, 5)):
        for k in range(count):
            offset = -R + (k + 0.5) * 2 * R / count
            points = []
            for i in range(25):
                t = -1 + 2 * i / 24
                half = math.sqrt(max(R * R - offset * offset, 0))
                x, y = t * half, offset + 5 * math.sin(t * math.pi)
                a = math.radians(tilt)
                points.append((C + x * math.cos(a) - y * math.sin(a), C + x * math.sin(a) + y * math.cos(a)))
            shade = darken(colour, 0.3) if k % 2 else lighten(colour, 0.25)
            out.append(f'<path d="{path_of(points, close=False)}" fill="none" stroke="{shade}" stroke-width="3.4" '
                       f'stroke-linecap="round" opacity="0.8"/>')
    return "".join(out)


def _yarn(colour, tag_group):
    defs = [
        radial("ybody", [(0, lighten(colour, 0.3)), (0.7, colour), (1, darken(colour, 0.45))], cx=0.4, cy=0.36, r=0.72),
        f'<clipPath id="yclip"><circle cx="{C}" cy="{C}" r="{R}"/></clipPath>',
    ]
    body = [
        f'<path d="M{C + 40} {C + 34}C{C + 58} {C + 40} {C + 62} {C + 56} {C + 50} {C + 58}" fill="none" '
        f'stroke="{colour}" stroke-width="4" stroke-linecap="round"/>',
        f'<circle cx="{C}" cy="{C}" r="{R}" fill="url(#ybody)"/>',
        f'<g clip-path="url(#yclip)">{_strands(colour)}</g>',
        f'<circle cx="{C}" cy="{C}" r="{R}" fill="none" stroke="{darken(colour, 0.55)}" stroke-width="2.5"/>',
        f'<rect x="{C - 25}" y="{C - 23}" width="50" height="48" rx="9" fill="#FFF8E8" stroke="#8C6A3C" '
        f'stroke-width="2.5"/>',
        f'<circle cx="{C}" cy="{C - 16}" r="2.6" fill="#8C6A3C"/>',
        f'<g transform="translate({C} {C + 4})">{tag_group}</g>',
    ]
    return defs, body


def ball(code, colour):
    edge = darken(colour, 0.55, "#1A0C30")
    group = (f'<g transform="scale(0.74)"><g transform="translate(0 1.4)">{mark(code, edge, stroke_width=6)}</g>'
             f'{mark(code, colour, vein=lighten(colour, 0.7))}</g>')
    defs, body = _yarn(colour, group)
    return "y", defs, body


def hidden(colour):
    defs, body = _yarn(colour, f'<g transform="scale(0.72)">{question("#4B4A73")}</g>')
    return "y", defs, body
