"""Fruit: each palette colour is its own fruit (strawberry, orange, lemon, pear, watermelon, apple, blueberry,
plum, grapes, peach, coconut, lychee) with a cartoon outline, a soft matte shine, a stem or leaf where it grows
one, and the colour's mark on its side."""

import math

from marks import inked_mark, question
from svg import Rng, blur, darken, lighten, num, path_of, radial, star_points

LEAF_LIGHT, LEAF_DARK, LEAF_LINE = "#8EE05F", "#3C9A3E", "#23602A"
STEM, STEM_LINE = "#8A5A2E", "#4A2C16"


def _leaf(x, y, angle, length=26, width=10):
    """A leaf whose stalk end is at (x, y), pointing `angle` degrees clockwise from up."""
    l, w = length, width
    shape = (f"M0 0C{num(w)} {num(-l * 0.25)} {num(w)} {num(-l * 0.75)} 0 {num(-l)}"
             f"C{num(-w)} {num(-l * 0.75)} {num(-w)} {num(-l * 0.25)} 0 0Z")
    return (f'<g transform="translate({num(x)} {num(y)}) rotate({num(angle)})">'
            f'<path d="{shape}" fill="url(#fleaf)" stroke="{LEAF_LINE}" stroke-width="2.2" stroke-linejoin="round"/>'
            f'<path d="M0 -3L0 {num(-l * 0.8)}" stroke="{LEAF_LINE}" stroke-width="1.6" stroke-linecap="round" '
            f'opacity="0.55"/></g>')


def _stem(x1, y1, x2, y2, bend=4):
    return (f'<path d="M{num(x1)} {num(y1)}Q{num((x1 + x2) / 2 + bend)} {num((y1 + y2) / 2)} {num(x2)} {num(y2)}" '
            f'fill="none" stroke="{STEM_LINE}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{num(x1)} {num(y1)}Q{num((x1 + x2) / 2 + bend)} {num((y1 + y2) / 2)} {num(x2)} {num(y2)}" '
            f'fill="none" stroke="{STEM}" stroke-width="3.6" stroke-linecap="round"/>')


def _circle(cx, cy, r):
    return (f"M{num(cx - r)} {num(cy)}A{num(r)} {num(r)} 0 1 0 {num(cx + r)} {num(cy)}"
            f"A{num(r)} {num(r)} 0 1 0 {num(cx - r)} {num(cy)}Z")


def _scalloped(cx, cy, r, bumps, depth, samples=112):
    points = []
    for i in range(samples):
        a = 2 * math.pi * i / samples
        rr = r + depth * math.cos(bumps * a)
        points.append((cx + rr * math.sin(a), cy - rr * math.cos(a)))
    return path_of(points)


def _dots(rng, count, colour, opacity, radius=1.3):
    out = []
    for _ in range(count):
        out.append(f'<circle cx="{num(rng.uniform(8, 112))}" cy="{num(rng.uniform(10, 114))}" '
                   f'r="{num(radius)}" fill="{colour}" opacity="{num(opacity)}"/>')
    return "".join(out)


# Each fruit: body outline, centre of its mark, texture drawn inside the outline, and what grows on top.
def _strawberry(c):
    body = ("M60 110C36 100 13 72 14 50C15 32 31 24 46 27C52 28 56 30 60 30C64 30 68 28 74 27"
            "C89 24 105 32 106 50C107 72 84 100 60 110Z")
    seeds = []
    for row in range(7):
        for col in range(8):
            x = 16 + col * 13 + (6.5 if row % 2 else 0)
            y = 40 + row * 11
            seeds.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="1.7" ry="2.7" fill="#FFE58A" opacity="0.9"/>')
    calyx = star_points(6, 20, 6, 0, 60, 31)
    top = (f'<g transform="translate(0 9.3) scale(1 0.7)"><path d="{path_of(calyx)}" fill="url(#fleaf)" '
           f'stroke="{LEAF_LINE}" stroke-width="2.4" stroke-linejoin="round"/></g>' + _stem(60, 28, 63, 10, 3))
    return body, (60, 67), "".join(seeds), top


def _orange(c):
    rng = Rng(2)
    return (_circle(60, 64, 48), (60, 66), _dots(rng, 70, darken(c, 0.4), 0.22),
            f'<circle cx="60" cy="17.5" r="4" fill="{LEAF_DARK}" stroke="{LEAF_LINE}" stroke-width="2"/>'
            + _leaf(63, 17, 58, 24, 9))


def _lemon(c):
    body = ("M4 63C10 57 12 51 18 45C30 29 46 23 60 23C74 23 90 29 102 45C108 51 110 57 116 63"
            "C110 69 108 75 102 81C90 97 74 103 60 103C46 103 30 97 18 81C12 75 10 69 4 63Z")
    rng = Rng(3)
    return body, (60, 63), _dots(rng, 50, darken(c, 0.35), 0.2), _leaf(60, 25, 25, 22, 8)


def _pear(c):
    body = ("M60 16C68 16 72 24 74 34C76 44 80 50 90 60C103 72 104 94 90 105C80 113 40 113 30 105"
            "C16 94 17 72 30 60C40 50 44 44 46 34C48 24 52 16 60 16Z")
    rng = Rng(4)
    return body, (60, 80), _dots(rng, 26, darken(c, 0.45), 0.25, 1.1), _stem(60, 18, 66, 4, 5) + _leaf(64, 12, 62, 20, 8)


def _watermelon(c):
    rng = Rng(5)
    stripes = []
    for rx in (0, 17, 33, 47):
        for side in ((1,) if rx == 0 else (-1, 1)):
            points = []
            for i in range(27):
                t = i / 26
                wobble = rng.uniform(-2.2, 2.2) if 0 < i < 26 else 0
                points.append((60 + side * rx * math.sin(math.pi * t) + wobble, 10 + 104 * t))
            stripes.append(f'<path d="{path_of(points, close=False)}" fill="none" stroke="{darken(c, 0.5)}" '
                           f'stroke-width="7.5" stroke-linejoin="round" opacity="0.7"/>')
    stripes = "".join(stripes)
    return _circle(60, 62, 51), (60, 62), stripes, (
        f'<path d="M60 11C62 7 66 6 68 4" fill="none" stroke="{LEAF_LINE}" stroke-width="3.5" stroke-linecap="round"/>')


def _apple(c):
    body = ("M60 32C70 23 93 21 103 39C113 57 105 85 93 99C85 108 73 109 60 103C47 109 35 108 27 99"
            "C15 85 7 57 17 39C27 21 50 23 60 32Z")
    return body, (60, 67), "", _stem(60, 34, 62, 10, -4) + _leaf(63, 20, 70, 26, 9)


def _blueberry(c):
    crown = star_points(5, 11, 4.5, 36, 60, 27)
    bloom = f'<circle cx="60" cy="64" r="48" fill="url(#fbloom)"/>'
    return _circle(60, 64, 49), (60, 68), bloom, (
        f'<g transform="translate(0 13) scale(1 0.5)"><path d="{path_of(crown)}" fill="{darken(c, 0.55)}" '
        f'stroke="{darken(c, 0.7)}" stroke-width="2.5" stroke-linejoin="round"/></g>')


def _plum(c):
    crease = (f'<path d="M62 15C44 38 44 86 60 111" fill="none" stroke="{darken(c, 0.45)}" stroke-width="3.2" '
              f'stroke-linecap="round" opacity="0.45"/>')
    bloom = f'<circle cx="60" cy="62" r="50" fill="url(#fbloom)"/>'
    return ("M60 13C88 13 108 36 108 64C108 92 86 112 60 112C34 112 12 92 12 64C12 36 32 13 60 13Z", (62, 65),
            bloom + crease, _stem(61, 15, 58, 4, 3))


def _grapes(c):
    grapes = [(38, 36), (60, 34), (82, 36), (27, 58), (49, 58), (71, 58), (93, 58), (38, 80), (60, 80), (82, 80),
              (49, 100), (71, 100)]
    outline = "".join(f'<circle cx="{x}" cy="{y}" r="16"/>' for x, y in grapes)
    return ("grapes", outline), (60, 62), "", _stem(60, 24, 58, 6, 3) + _leaf(62, 18, 68, 28, 11)


def _peach(c):
    body = ("M60 27C66 19 84 17 96 29C110 43 110 71 100 89C90 105 76 111 60 111C44 111 30 105 20 89"
            "C10 71 10 43 24 29C36 17 54 19 60 27Z")
    blush = f'<ellipse cx="84" cy="80" rx="30" ry="26" fill="#FFB36B" opacity="0.35" filter="url(#fsoft)"/>'
    crease = (f'<path d="M60 29C49 52 51 82 60 108" fill="none" stroke="{darken(c, 0.4)}" stroke-width="3" '
              f'stroke-linecap="round" opacity="0.4"/>')
    return body, (64, 68), blush + crease, _leaf(60, 27, -40, 26, 10)


def _coconut(c):
    rng = Rng(11)
    fibres = []
    for _ in range(90):
        x, y = rng.uniform(10, 110), rng.uniform(12, 114)
        a = rng.uniform(-0.6, 0.6) + math.atan2(y - 62, x - 60)
        l = rng.uniform(4, 8)
        colour = lighten(c, 0.35) if rng.random() < 0.5 else darken(c, 0.4)
        fibres.append(f'<path d="M{num(x)} {num(y)}l{num(l * math.cos(a + 1.57))} {num(l * math.sin(a + 1.57))}" '
                      f'stroke="{colour}" stroke-width="1.6" stroke-linecap="round" opacity="0.55"/>')
    eyes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="3.2" fill="{darken(c, 0.7)}"/>'
                   for x, y in ((52, 24), (68, 24), (60, 33)))
    return _circle(60, 63, 50), (60, 70), "".join(fibres) + eyes, ""


def _lychee(c):
    bumps = []
    for row in range(10):
        for col in range(10):
            x = 10 + col * 11 + (5.5 if row % 2 else 0)
            y = 14 + row * 10.5
            bumps.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="3.6" fill="none" stroke="{darken(c, 0.3)}" '
                         f'stroke-width="1.5" opacity="0.35"/>')
    return _scalloped(60, 64, 48, 18, 1.8), (60, 66), "".join(bumps), _stem(60, 18, 61, 6, 2)


FRUIT = {1: _strawberry, 2: _orange, 3: _lemon, 4: _pear, 5: _watermelon, 6: _apple, 7: _blueberry, 8: _plum,
         9: _grapes, 10: _peach, 11: _coconut, 12: _lychee}


def _defs(colour):
    return [
        radial("fbody", [(0, lighten(colour, 0.42)), (0.45, colour), (1, darken(colour, 0.36))],
               cx=0.4, cy=0.34, r=0.72, fx=0.34, fy=0.26),
        radial("fleaf", [(0, LEAF_LIGHT), (1, LEAF_DARK)], cx=0.35, cy=0.3, r=0.9),
        radial("fbloom", [(0, "#FFFFFF", 0), (0.7, "#FFFFFF", 0.06), (1, "#FFFFFF", 0.28)]),
        blur("fsoft", 3),
    ]


def _fruit(colour, body, centre, texture, top, ink_group):
    line = darken(colour, 0.62, "#1A0C24")
    if isinstance(body, tuple):
        # A cluster of round parts: every part is shaded on its own, the outline goes round each.
        _, parts = body
        shape = f'<g fill="url(#fbody)" stroke="{line}" stroke-width="2.6">{parts}</g>'
        clip = f'<clipPath id="fclip">{parts}</clipPath>'
        shine = "".join(f'<ellipse cx="{num(float(x) - 5)}" cy="{num(float(y) - 6)}" rx="5" ry="3" fill="#FFFFFF" '
                        f'opacity="0.55" filter="url(#fsoft)"/>'
                        for x, y in _circles(parts))
    else:
        shape = (f'<path d="{body}" fill="url(#fbody)"/>')
        clip = f'<clipPath id="fclip"><path d="{body}"/></clipPath>'
        shine = (f'<ellipse cx="40" cy="40" rx="15" ry="9" transform="rotate(-35 40 40)" fill="#FFFFFF" '
                 f'opacity="0.6" filter="url(#fsoft)"/>')
    outline = "" if isinstance(body, tuple) else (
        f'<path d="{body}" fill="none" stroke="{line}" stroke-width="2.6" stroke-linejoin="round"/>')
    cx, cy = centre
    return clip, [
        shape,
        f'<g clip-path="url(#fclip)">{texture}{shine}</g>',
        outline,
        top,
        f'<g transform="translate({num(cx)} {num(cy)})">{ink_group}</g>',
    ]


def _circles(parts):
    import re
    return re.findall(r'cx="([\d.]+)" cy="([\d.]+)"', parts)


def ball(code, colour):
    body, centre, texture, top = FRUIT[code](colour)
    clip, elements = _fruit(colour, body, centre, texture, top, inked_mark(code, colour, 1.05))
    return "f", _defs(colour) + [clip], [e for e in elements if e]


def hidden(colour):
    ink = "#CFCBF5"
    group = f'<g transform="translate(0 1.6)" opacity="0.45">{question("#120C30")}</g>{question(ink)}'
    body, _, _, top = _apple(colour)
    clip, elements = _fruit(colour, body, (60, 67), "", top, group)
    return "f", _defs(colour) + [clip], [e for e in elements if e]
