"""Cut gems: the outline of each gem is the colour's mark itself (heart, trillion, star, marquise, cross,
rhombus, pear, round brilliant, crescent, flower, emerald cut, bolt), so the shape tells the colour. Facets are
worked out from the outline: two rings of bevels lit from the top left, then a crown fanning to the centre."""

import math

from marks import question
from svg import darken, lighten, mix, path_of, radial, regular_points, star_points

C = 60
LIGHT = (-0.55, -0.83)


def _arc(cx, cy, r, start, end, steps):
    return [(cx + r * math.cos(start + (end - start) * i / steps), cy + r * math.sin(start + (end - start) * i / steps))
            for i in range(steps + 1)]


def _heart():
    r, cx, cy, tip = 25, 22, -17, 54
    # Each lobe is a circle; the sides run from the tip as tangents to the lobes and meet at the cusp.
    towards_tip = math.atan2(tip - cy, -cx)
    touch = towards_tip - math.acos(r / math.hypot(cx, tip - cy))
    cusp = math.atan2(-math.sqrt(r * r - cx * cx), -cx)
    right = _arc(cx, cy, r, touch, cusp, 10)
    left = [(-x, y) for x, y in reversed(right)]
    return [(0, tip)] + right + left[1:]


def _trillion():
    corners = regular_points(3, 60, 0, 0, 8)
    out = []
    for i in range(3):
        a, b = corners[i], corners[(i + 1) % 3]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        length = math.hypot(mx, my - 8)
        bulge = 6 / length
        out += [a, (a[0] * 0.62 + b[0] * 0.38 + (mx) * bulge, a[1] * 0.62 + b[1] * 0.38 + (my - 8) * bulge),
                (a[0] * 0.38 + b[0] * 0.62 + (mx) * bulge, a[1] * 0.38 + b[1] * 0.62 + (my - 8) * bulge)]
    return out


def _marquise():
    half = 58
    r = (half ** 2 + 27 ** 2) / (2 * 27)
    a = math.asin(half / r)
    right = _arc(27 - r, 0, r, -a, a, 7)
    left = _arc(r - 27, 0, r, math.pi - a, math.pi + a, 7)
    points = right[:-1] + left[:-1]
    rot = math.radians(40)
    return [(x * math.cos(rot) - y * math.sin(rot), x * math.sin(rot) + y * math.cos(rot)) for x, y in points]


def _cross():
    a, b = 17, 53
    return [(-a, -b), (a, -b), (a, -a), (b, -a), (b, a), (a, a), (a, b), (-a, b), (-a, a), (-b, a), (-b, -a), (-a, -a)]


def _pear():
    r, cy, tip = 38, 16, -57
    # The sides leave the tip as tangents to the round bottom.
    a = math.asin(r / (cy - tip))
    return [(0, tip)] + _arc(0, cy, r, -a, math.pi + a, 12)


def _crescent():
    outer_r, inner_c, inner_r = 54, (24, -18), 45
    # Where the two circles meet.
    dx, dy = inner_c
    dist = math.hypot(dx, dy)
    along = (outer_r ** 2 - inner_r ** 2 + dist ** 2) / (2 * dist)
    h = math.sqrt(outer_r ** 2 - along ** 2)
    ux, uy = dx / dist, dy / dist
    p1 = (along * ux - h * uy, along * uy + h * ux)
    p2 = (along * ux + h * uy, along * uy - h * ux)
    a1, a2 = math.atan2(p1[1], p1[0]), math.atan2(p2[1], p2[0])
    if a2 < a1:
        a2 += 2 * math.pi
    outer = _arc(0, 0, outer_r, a1, a2, 14)
    b1 = math.atan2(p2[1] - dy, p2[0] - dx)
    b2 = math.atan2(p1[1] - dy, p1[0] - dx)
    if b2 > b1:
        b2 -= 2 * math.pi
    inner = _arc(dx, dy, inner_r, b1, b2, 9)
    return [(x - 6, y + 4) for x, y in outer[:-1] + inner[:-1]]


def _flower():
    out = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        r = 30 + 26 * abs(math.cos(2.5 * a)) ** 0.55
        out.append((r * math.sin(a), -r * math.cos(a)))
    return out


def _emerald():
    s, cut = 46, 14
    return [(-s + cut, -s), (s - cut, -s), (s, -s + cut), (s, s - cut), (s - cut, s), (-s + cut, s), (-s, s - cut),
            (-s, -s + cut)]


def _bolt():
    return [(x * 2.55, y * 2.6) for x, y in [(5, -21), (-13, 3.5), (-2, 3.5), (-5, 21), (13.5, -4), (2.5, -4)]]


# code -> (outline, facet depths of the two bevel rings, whether the crown fans to the centre)
CUTS = {
    1: (_heart, (8, 17), True),
    2: (_trillion, (9, 19), True),
    3: (lambda: star_points(5, 58, 27), (6, 12), True),
    4: (_marquise, (8, 16), True),
    5: (_cross, (6, 11), False),
    6: (lambda: [(0, -57), (41, 0), (0, 57), (-41, 0)], (10, 20), True),
    7: (_pear, (8, 17), True),
    8: (lambda: regular_points(16, 53, 11.25), (9, 19), True),
    9: (_crescent, (5, 10), False),
    10: (_flower, (7, 15), True),
    11: (_emerald, (8, 16), False),
    12: (_bolt, (5, 9.5), False),
}


def _orientation(points):
    area = sum(points[i][0] * points[(i + 1) % len(points)][1] - points[(i + 1) % len(points)][0] * points[i][1]
               for i in range(len(points)))
    return 1 if area > 0 else -1


def _normals(points):
    """Outward unit normal of each edge i (from point i to point i + 1)."""
    sign = _orientation(points)
    out = []
    for i, (x1, y1) in enumerate(points):
        x2, y2 = points[(i + 1) % len(points)]
        length = math.hypot(x2 - x1, y2 - y1) or 1
        out.append((sign * (y2 - y1) / length, -sign * (x2 - x1) / length))
    return out


def blunt(points, sharpest=55, cut=3.5):
    """Sharp tips split into two close corners, so that the bevels inside them never cross."""
    out = []
    for i, (x, y) in enumerate(points):
        px, py = points[i - 1]
        nx, ny = points[(i + 1) % len(points)]
        a1, a2 = math.atan2(py - y, px - x), math.atan2(ny - y, nx - x)
        angle = abs(math.degrees((a1 - a2 + math.pi) % (2 * math.pi) - math.pi))
        convex = _turn(points[i - 1], (x, y), points[(i + 1) % len(points)]) * _orientation(points) > 0
        if angle < sharpest and convex:
            out.append((x + cut * math.cos(a1), y + cut * math.sin(a1)))
            out.append((x + cut * math.cos(a2), y + cut * math.sin(a2)))
        else:
            out.append((x, y))
    return out


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0])


def inset(points, depth):
    """The outline moved inwards by `depth`, corner by corner (mitred, with long mitres cut short)."""
    normals = _normals(points)
    out = []
    for i, (x, y) in enumerate(points):
        n1, n2 = normals[i - 1], normals[i]
        dot = n1[0] * n2[0] + n1[1] * n2[1]
        scale = depth / max(1 + dot, 0.25)
        mx, my = (n1[0] + n2[0]) * scale, (n1[1] + n2[1]) * scale
        length = math.hypot(mx, my)
        if length > depth * 2.2:
            mx, my = mx * depth * 2.2 / length, my * depth * 2.2 / length
        out.append((x - mx, y - my))
    return out


def _shade(colour, normal, strength, flip=False, jitter=0.0):
    light = sum(a * b for a, b in zip(normal, LIGHT)) * (-1 if flip else 1)
    t = max(-1.0, min(1.0, light * strength + jitter))
    if t < 0:
        return mix(colour, darken(colour, 0.55, "#140A2A"), -t)
    return mix(colour, lighten(colour, 0.6), t)


def _ring(colour, outer, inner, strength, flip):
    normals = _normals(outer)
    out = []
    for i in range(len(outer)):
        j = (i + 1) % len(outer)
        fill = _shade(colour, normals[i], strength, flip, 0.12 if i % 2 else -0.08)
        quad = [outer[i], outer[j], inner[j], inner[i]]
        out.append(f'<path d="{path_of(quad)}" fill="{fill}" stroke="{fill}" stroke-width="0.6" '
                   f'stroke-linejoin="round"/>')
    return out


def gem(colour, outline, depths, fan):
    points = blunt([(C + x, C + y) for x, y in outline])
    first, second = inset(points, depths[0]), inset(points, depths[1])
    line = darken(colour, 0.65, "#120826")
    body = [f'<path d="{path_of(points)}" fill="{darken(colour, 0.3)}"/>', '<g clip-path="url(#gclip)">']
    body += _ring(colour, points, first, 1.0, False)
    body += _ring(colour, first, second, 0.7, True)
    if fan:
        cx = sum(p[0] for p in second) / len(second)
        cy = sum(p[1] for p in second) / len(second)
        normals = _normals(second)
        for i in range(len(second)):
            fill = _shade(lighten(colour, 0.12), normals[i], 0.55, False, 0.1 if i % 2 else -0.1)
            tri = [second[i], second[(i + 1) % len(second)], (cx, cy)]
            body.append(f'<path d="{path_of(tri)}" fill="{fill}" stroke="{fill}" stroke-width="0.6" '
                        f'stroke-linejoin="round"/>')
    else:
        body.append(f'<path d="{path_of(second)}" fill="url(#gtable)"/>')
    body.append(f'<path d="{path_of(second)}" fill="none" stroke="{lighten(colour, 0.7)}" stroke-width="1.2" '
                f'stroke-linejoin="round" opacity="0.55"/>')
    body.append("</g>")
    body.append(f'<path d="{path_of(points)}" fill="none" stroke="{line}" stroke-width="2.4" '
                f'stroke-linejoin="round"/>')
    # A glint on the lit shoulder.
    top = min(points, key=lambda p: p[0] * 0.55 + p[1] * 0.83)
    gx, gy = (top[0] * 0.65 + C * 0.35), (top[1] * 0.65 + C * 0.35)
    body.append(f'<path d="{path_of(star_points(4, 10, 2.2, 0, gx, gy))}" fill="#FFFFFF" opacity="0.95"/>')
    defs = [radial("gtable", [(0, lighten(colour, 0.5)), (0.6, lighten(colour, 0.15)), (1, colour)],
                   cx=0.35, cy=0.3, r=0.85),
            f'<clipPath id="gclip"><path d="{path_of(points)}"/></clipPath>']
    return defs, body


def ball(code, colour):
    maker, depths, fan = CUTS[code]
    defs, body = gem(colour, maker(), depths, fan)
    return "g", defs, body


def hidden(colour):
    defs, body = gem(colour, regular_points(8, 55, 22.5), (9, 18), False)
    group = f'<g transform="translate(0 1.6)" opacity="0.5">{question("#120C30")}</g>{question("#CFCBF5")}'
    body.append(f'<g transform="translate({C} {C}) scale(1.1)">{group}</g>')
    return "g", defs, body
