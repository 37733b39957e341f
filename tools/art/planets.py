"""Planets: a lit sphere with its own surface (craters, cloud bands, seas, ice), a night side, a thin glow of
atmosphere, rings round some of them, and the colour's mark over it all."""

import math

from marks import inked_mark, question
from svg import Rng, blur, darken, lighten, num, radial

C = 60


def _craters(rng, colour, count, r_low, r_high, radius):
    out = []
    for _ in range(count):
        a, d = rng.uniform(0, 2 * math.pi), radius * math.sqrt(rng.random()) * 0.95
        x, y, r = C + d * math.cos(a), C + d * math.sin(a), rng.uniform(r_low, r_high)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{darken(colour, 0.28)}" opacity="0.55"/>'
                   f'<circle cx="{num(x + r * 0.18)}" cy="{num(y + r * 0.22)}" r="{num(r * 0.78)}" '
                   f'fill="{lighten(colour, 0.18)}" opacity="0.35"/>')
    return "".join(out)


def _bands(colour, radius, rows, seed):
    rng = Rng(seed)
    out = []
    y = C - radius
    for i in range(rows):
        h = rng.uniform(5, 13)
        tone = lighten(colour, rng.uniform(0.1, 0.35)) if i % 2 else darken(colour, rng.uniform(0.12, 0.3))
        wave = rng.uniform(-4, 4)
        out.append(f'<path d="M{num(C - radius - 4)} {num(y)}Q{num(C)} {num(y + wave)} {num(C + radius + 4)} {num(y)}'
                   f'V{num(y + h)}Q{num(C)} {num(y + h + wave)} {num(C - radius - 4)} {num(y + h)}Z" fill="{tone}" '
                   f'opacity="0.55"/>')
        y += h + rng.uniform(2, 8)
    return "".join(out)


def _blobs(rng, colour, count, radius, size, opacity):
    out = []
    for _ in range(count):
        a, d = rng.uniform(0, 2 * math.pi), radius * math.sqrt(rng.random())
        x, y = C + d * math.cos(a), C + d * math.sin(a)
        rx, ry = rng.uniform(size * 0.5, size), rng.uniform(size * 0.3, size * 0.7)
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" '
                   f'transform="rotate({num(rng.uniform(-40, 40))} {num(x)} {num(y)})" fill="{colour}" '
                   f'opacity="{num(opacity)}"/>')
    return "".join(out)


def _swirls(rng, radius, count):
    out = []
    for _ in range(count):
        y = C + rng.uniform(-radius * 0.8, radius * 0.8)
        x = C + rng.uniform(-radius * 0.6, radius * 0.2)
        w = rng.uniform(22, 40)
        out.append(f'<path d="M{num(x)} {num(y)}q{num(w / 2)} {num(-6)} {num(w)} 0" fill="none" stroke="#FFFFFF" '
                   f'stroke-width="{num(rng.uniform(3, 5))}" stroke-linecap="round" opacity="0.55"/>')
    return "".join(out)


def _cracks(rng, colour, radius):
    out = []
    for _ in range(7):
        x, y = C + rng.uniform(-radius, radius), C + rng.uniform(-radius, radius)
        d = f"M{num(x)} {num(y)}"
        for _ in range(3):
            x, y = x + rng.uniform(-14, 14), y + rng.uniform(-10, 10)
            d += f"L{num(x)} {num(y)}"
        out.append(f'<path d="{d}" fill="none" stroke="{darken(colour, 0.35)}" stroke-width="1.6" '
                   f'stroke-linejoin="round" opacity="0.6"/>')
    return "".join(out)


# code -> (body radius, ring or None, surface maker)
def _surface(code, colour, radius):
    rng = Rng(code * 7 + 1)
    if code == 1:
        return _bands(colour, radius, 6, 1) + _craters(rng, colour, 7, 3, 8, radius) + (
            f'<ellipse cx="{C}" cy="{num(C - radius + 3)}" rx="20" ry="7" fill="#FFFFFF" opacity="0.7"/>')
    if code == 2:
        return _bands(colour, radius, 7, 2) + (
            f'<ellipse cx="{num(C + 18)}" cy="{num(C + 16)}" rx="11" ry="6.5" fill="{darken(colour, 0.35)}" '
            f'opacity="0.8"/><ellipse cx="{num(C + 18)}" cy="{num(C + 16)}" rx="6" ry="3" '
            f'fill="{lighten(colour, 0.3)}" opacity="0.8"/>')
    if code in (3, 6, 9):
        return _bands(colour, radius, 5, code)
    if code == 4:
        return _blobs(rng, darken(colour, 0.45), 6, radius, 20, 0.7) + _swirls(rng, radius, 3)
    if code == 5:
        return _bands(colour, radius, 8, 5) + _blobs(rng, lighten(colour, 0.4), 2, radius * 0.6, 8, 0.6)
    if code == 7:
        return _blobs(rng, darken(colour, 0.4), 4, radius, 18, 0.6) + _swirls(rng, radius, 6)
    if code == 8:
        return _cracks(rng, colour, radius) + (
            f'<ellipse cx="{C}" cy="{num(C - radius + 4)}" rx="26" ry="10" fill="#FFFFFF" opacity="0.75"/>')
    if code == 10:
        return _blobs(rng, lighten(colour, 0.35), 9, radius, 7, 0.6) + _craters(rng, colour, 3, 4, 7, radius)
    if code == 11:
        return _craters(rng, colour, 12, 2.5, 8, radius)
    return _craters(rng, darken(colour, 0.15, "#6E6880"), 10, 3, 9, radius)


RINGED = {3: ("#FFF2B8", "#C9A23A"), 6: ("#D8FFFA", "#6FBDB8"), 9: ("#E4D2FF", "#9C7BD8")}


def _planet(code, colour, ink_group):
    ringed = code in RINGED
    radius = 41 if ringed else 50
    defs = [
        radial("pbody", [(0, lighten(colour, 0.35)), (0.55, colour), (1, darken(colour, 0.3))],
               cx=0.38, cy=0.34, r=0.75),
        radial("pnight", [(0, "#0C0624", 0), (0.5, "#0C0624", 0), (0.8, "#0C0624", 0.35), (1, "#0C0624", 0.8)],
               cx=0.32, cy=0.28, r=0.9),
        f'<clipPath id="pclip"><circle cx="{C}" cy="{C}" r="{radius}"/></clipPath>',
        '<clipPath id="pfront"><rect x="-70" y="0" width="140" height="40"/></clipPath>',
        blur("psoft", 2.5),
    ]
    body = []
    ring = ""
    if ringed:
        light, dark = RINGED[code]
        ring = (f'<ellipse rx="57" ry="13" fill="none" stroke="{dark}" stroke-width="8"/>'
                f'<ellipse rx="57" ry="13" fill="none" stroke="{light}" stroke-width="3.5"/>'
                f'<ellipse rx="47" ry="9.5" fill="none" stroke="{light}" stroke-width="2" opacity="0.7"/>')
        body.append(f'<g transform="translate({C} {C}) rotate(-16)" opacity="0.9">{ring}</g>')
    body += [
        f'<circle cx="{C}" cy="{C}" r="{radius + 2.5}" fill="{lighten(colour, 0.6)}" opacity="0.28" '
        f'filter="url(#psoft)"/>',
        f'<circle cx="{C}" cy="{C}" r="{radius}" fill="url(#pbody)"/>',
        f'<g clip-path="url(#pclip)">{_surface(code, colour, radius)}'
        f'<circle cx="{C}" cy="{C}" r="{radius}" fill="url(#pnight)"/>'
        f'<ellipse cx="{num(C - radius * 0.42)}" cy="{num(C - radius * 0.5)}" rx="{num(radius * 0.32)}" '
        f'ry="{num(radius * 0.18)}" transform="rotate(-35 {num(C - radius * 0.42)} {num(C - radius * 0.5)})" '
        f'fill="#FFFFFF" opacity="0.45" filter="url(#psoft)"/></g>',
        f'<circle cx="{C}" cy="{C}" r="{radius - 0.8}" fill="none" stroke="{lighten(colour, 0.55)}" '
        f'stroke-width="1.6" opacity="0.5"/>',
    ]
    if ringed:
        body.append(f'<g transform="translate({C} {C}) rotate(-16)"><g clip-path="url(#pfront)">{ring}</g></g>')
    body.append(f'<g transform="translate({C} {C})">{ink_group}</g>')
    return "p", defs, body


def ball(code, colour):
    return _planet(code, colour, inked_mark(code, colour, 1.0 if code in RINGED else 1.12))


def hidden(colour):
    group = f'<g transform="translate(0 1.6)" opacity="0.45">{question("#120C30")}</g>{question("#CFCBF5")}'
    return _planet(11, colour, f'<g transform="scale(1.1)">{group}</g>')
