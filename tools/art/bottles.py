"""Writes the eight bottle themes (flask, jar, vase, bamboo, potion, cylinder, lantern, milk) and their geometry.

Each theme is three pictures of one canvas that are drawn at one place: `shadow` under everything, `back` (the
far wall of the bottle) behind the balls and `front` (outline, highlights and rim) over them. Where the balls sit
is worked out here from the shape of each bottle, checked so that no ball pokes through a wall, and written to
bottles/shapes.yaml for the game and bottles/README.md for people.
"""

import math

from svg import blur, document, lighten, linear, num, path_of

BALL = 110          # drawn diameter of a ball
BALL_SPRITE = 120   # side of a ball picture (the ball and its soft edge)
PITCH = 112         # distance between the centres of two stacked balls
SHADOW_ROOM = 36    # canvas below the bottle, for its shadow
WALL = 5


class Glass:
    """A glass bottle described by its half-width (to the middle of the wall) at each height from the canvas
    bottom, from the closed bottom up to the mouth."""

    def __init__(self, name, width, bottom, mouth, top_room, half_width, tint, line, rim):
        self.name, self.width, self.bottom, self.mouth = name, width, bottom, mouth
        self.height = mouth + top_room
        self.half_width = half_width
        self.tint, self.line, self.rim = tint, line, rim
        self.cx = width / 2
        self.slots = [bottom + WALL / 2 + BALL / 2 + 1 + PITCH * k for k in range(4)]

    def y(self, h):
        return self.height - h

    def outline(self, inset=0.0, fraction=1.0):
        """Points down the left side and up the right side, as canvas coordinates."""
        heights = [self.mouth - i * 2 for i in range(int((self.mouth - self.bottom) / 2) + 1)]
        if heights[-1] != self.bottom:
            heights.append(self.bottom)
        left = [(self.cx - max(self.half_width(h) * fraction - inset, 0), self.y(h)) for h in heights]
        right = [(self.cx + max(self.half_width(h) * fraction - inset, 0), self.y(h)) for h in reversed(heights)]
        return left + right

    def inner_half_width(self, h):
        return self.half_width(h) - WALL / 2

    def check(self):
        for centre in self.slots:
            for step in range(-54, 55, 2):
                h = centre + step
                need = math.sqrt((BALL / 2) ** 2 - step ** 2)
                if h < self.bottom + WALL / 2 or self.inner_half_width(h) < need:
                    raise ValueError(f"{self.name}: a ball at {centre} touches the glass at height {h}")
        if self.slots[-1] + BALL / 2 > self.mouth:
            raise ValueError(f"{self.name}: the top ball sticks out of the mouth")


def _round_bottom(radius, straight):
    """Half-width of a tube with a round end of `radius` at the bottom."""
    def half(h, bottom):
        if h < bottom + radius:
            d = bottom + radius - h
            return math.sqrt(max(radius * radius - d * d, 0))
        return straight
    return half


def _rounded_corner(h, bottom, width, radius):
    if h < bottom + radius:
        d = bottom + radius - h
        return width - radius + math.sqrt(max(radius * radius - d * d, 0))
    return width


def _smooth(h, points):
    """Half-width through (height, half-width) points, eased between each pair."""
    for (h1, w1), (h2, w2) in zip(points, points[1:]):
        if h1 <= h <= h2:
            t = (h - h1) / (h2 - h1)
            t = t * t * (3 - 2 * t)
            return w1 + (w2 - w1) * t
    return points[-1][1] if h > points[-1][0] else points[0][1]


def flask():
    bottom = SHADOW_ROOM
    shape = _round_bottom(66, 66)
    return Glass("flask", 180, bottom, 512, 18, lambda h: shape(h, bottom), "#FFFFFF", "#DCE4FF",
                 ("#F1F4FF", "#A9B2E8"))


def jar():
    bottom = SHADOW_ROOM
    profile = [(0, 78), (462, 78), (500, 66), (600, 66)]
    return Glass("jar", 200, bottom, 548, 16,
                 lambda h: min(_rounded_corner(h, bottom, 78, 30), _smooth(h, profile)),
                 "#CFF7EF", "#BDEDE3", ("#E2FBF6", "#86C7BA"))


def vase():
    bottom = SHADOW_ROOM + 16
    profile = [(bottom, 44), (bottom + 30, 80), (bottom + 110, 94), (bottom + 250, 84), (bottom + 390, 66),
               (bottom + 452, 63), (bottom + 500, 84)]
    return Glass("vase", 220, bottom, bottom + 500, 16,
                 lambda h: min(_rounded_corner(h, bottom, 94, 44), _smooth(h, profile)),
                 "#FFD9EA", "#FFD2E6", ("#FFE49A", "#C9902E"))


def potion():
    bottom = SHADOW_ROOM + 8
    profile = [(bottom, 42), (bottom + 34, 86), (bottom + 120, 96), (bottom + 215, 86), (bottom + 300, 66),
               (bottom + 470, 62), (bottom + 500, 72)]
    return Glass("potion", 220, bottom, bottom + 500, 16,
                 lambda h: min(_rounded_corner(h, bottom, 96, 46), _smooth(h, profile)),
                 "#E7D2FF", "#D9C2FF", ("#F3E6FF", "#8E67C9"))


def cylinder():
    bottom = SHADOW_ROOM + 24
    return Glass("cylinder", 190, bottom, bottom + 466, 16, lambda h: _rounded_corner(h, bottom, 68, 12),
                 "#DFF3FF", "#CBE6FA", ("#EAF6FF", "#7FA8C8"))


def lantern():
    bottom = SHADOW_ROOM + 26
    return Glass("lantern", 214, bottom, bottom + 478, 20, lambda h: _rounded_corner(h, bottom, 82, 18),
                 "#FFE7B8", "#FFD99A", ("#E9C27A", "#7A5424"))


def milk():
    bottom = SHADOW_ROOM
    profile = [(0, 80), (bottom + 300, 80), (bottom + 392, 64), (bottom + 520, 62)]
    return Glass("milk", 200, bottom, bottom + 520, 16,
                 lambda h: min(_rounded_corner(h, bottom, 80, 34), _smooth(h, profile)),
                 "#FFFFFF", "#E8EEFF", ("#FFFFFF", "#AEB9DA"))


THEMES = [flask, jar, vase]
LATER_THEMES = [potion, cylinder, lantern, milk]


def _glass_back(g):
    left, right = g.cx - 90, g.cx + 90
    defs = [
        linear("body", [(0, g.tint, 0.32), (0.3, g.tint, 0.08), (0.72, g.tint, 0.05), (1, g.tint, 0.22)],
               left, 0, right, 0, units="userSpaceOnUse"),
        linear("depth", [(0, "#0A0626", 0), (0.7, "#0A0626", 0), (1, "#0A0626", 0.28)],
               0, g.y(g.mouth), 0, g.y(g.bottom), units="userSpaceOnUse"),
    ]
    outline = path_of(g.outline())
    mouth_half = g.half_width(g.mouth)
    body = [
        f'<path d="{outline}" fill="url(#body)"/>',
        f'<path d="{outline}" fill="url(#depth)"/>',
        # The far half of the mouth, seen through the opening.
        f'<ellipse cx="{num(g.cx)}" cy="{num(g.y(g.mouth))}" rx="{num(mouth_half)}" ry="9" fill="#0A0626" '
        f'fill-opacity="0.3" stroke="{g.line}" stroke-opacity="0.55" stroke-width="3"/>',
    ]
    return defs, body


def _highlight(g, fraction, width, opacity, low=40, high=36):
    heights = [h for h in range(int(g.bottom + low), int(g.mouth - high), 4)]
    points = [(g.cx + fraction * g.half_width(h), g.y(h)) for h in heights]
    return (f'<path d="{path_of(points, close=False)}" fill="none" stroke="#FFFFFF" stroke-opacity="{num(opacity)}" '
            f'stroke-width="{num(width)}" stroke-linecap="round" stroke-linejoin="round"/>')


def _lip(g, half, height, extra=""):
    top = g.y(g.mouth) - height * 0.4
    light, dark = g.rim
    return (f'<rect x="{num(g.cx - half)}" y="{num(top)}" width="{num(2 * half)}" height="{num(height)}" '
            f'rx="{num(height / 2)}" fill="url(#rim)"/>'
            f'<rect x="{num(g.cx - half + 4)}" y="{num(top + height - 7)}" width="{num(2 * half - 8)}" height="5" '
            f'rx="2.5" fill="{dark}" opacity="0.7"/>'
            f'<rect x="{num(g.cx - half + 10)}" y="{num(top + 3)}" width="{num(half * 0.9)}" height="4" rx="2" '
            f'fill="#FFFFFF" opacity="0.8"/>' + extra)


def _glass_front(g):
    light, dark = g.rim
    defs = [linear("rim", [(0, lighten(light, 0.5)), (0.5, light), (1, dark)])]
    side = path_of(g.outline(), close=False)
    body = [
        f'<path d="{side}" fill="none" stroke="{g.line}" stroke-opacity="0.8" stroke-width="{WALL}" '
        f'stroke-linejoin="round"/>',
        _highlight(g, -0.7, 9, 0.3),
        _highlight(g, -0.7, 3, 0.55, 70, 60),
        _highlight(g, 0.78, 4, 0.2, 60, 50),
        # Light caught in the bottom of the glass.
        f'<path d="M{num(g.cx - g.half_width(g.bottom + 24) * 0.6)} {num(g.y(g.bottom + 14))}'
        f'Q{num(g.cx)} {num(g.y(g.bottom + 2))} {num(g.cx + g.half_width(g.bottom + 24) * 0.6)} '
        f'{num(g.y(g.bottom + 14))}" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="4" '
        f'stroke-linecap="round"/>',
    ]
    body += THEME_DETAILS[g.name](g)
    return defs, body


def _flask_details(g):
    return [_lip(g, 77, 22)]


def _jar_details(g):
    threads = []
    for h in (g.mouth - 40, g.mouth - 24):
        half = g.half_width(h) + 3
        threads.append(f'<path d="M{num(g.cx - half)} {num(g.y(h))}Q{num(g.cx)} {num(g.y(h) + 9)} {num(g.cx + half)} '
                       f'{num(g.y(h))}" fill="none" stroke="{g.line}" stroke-opacity="0.75" stroke-width="4.5" '
                       f'stroke-linecap="round"/>')
    # The shoulder catches the light where the jar narrows to its neck.
    shoulder = [(g.cx + g.half_width(h) * 0.82, g.y(h)) for h in range(int(g.mouth - 90), int(g.mouth - 46), 3)]
    shine = (f'<path d="{path_of([(2 * g.cx - x, y) for x, y in shoulder], close=False)}" fill="none" '
             f'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>')
    return threads + [shine, _lip(g, 72, 20)]


def _vase_details(g):
    flutes = []
    for fraction in (-0.45, 0, 0.45):
        heights = list(range(int(g.bottom + 40), int(g.mouth - 70), 4))
        points = [(g.cx + fraction * g.half_width(h), g.y(h)) for h in heights]
        flutes.append(f'<path d="{path_of(points, close=False)}" fill="none" stroke="#FFFFFF" stroke-opacity="0.12" '
                      f'stroke-width="3"/>')
    light, dark = g.rim
    foot = (f'<path d="M{num(g.cx - 46)} {num(g.y(g.bottom - 14))}Q{num(g.cx)} {num(g.y(g.bottom - 20))} '
            f'{num(g.cx + 46)} {num(g.y(g.bottom - 14))}L{num(g.cx + 30)} {num(g.y(g.bottom + 2))}'
            f'L{num(g.cx - 30)} {num(g.y(g.bottom + 2))}Z" fill="url(#rim)" stroke="{dark}" stroke-width="2"/>')
    band = (f'<path d="M{num(g.cx - g.half_width(g.mouth - 62))} {num(g.y(g.mouth - 62))}Q{num(g.cx)} '
            f'{num(g.y(g.mouth - 62) + 10)} {num(g.cx + g.half_width(g.mouth - 62))} {num(g.y(g.mouth - 62))}" '
            f'fill="none" stroke="{light}" stroke-opacity="0.8" stroke-width="4"/>')
    return flutes + [foot, band, _lip(g, g.half_width(g.mouth) + 6, 18)]


def _potion_details(g):
    neck = g.mouth - 60
    half = g.half_width(neck) + 4
    rope = (f'<path d="M{num(g.cx - half)} {num(g.y(neck))}Q{num(g.cx)} {num(g.y(neck) + 12)} {num(g.cx + half)} '
            f'{num(g.y(neck))}" fill="none" stroke="#C48A3A" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{num(g.cx - half)} {num(g.y(neck))}Q{num(g.cx)} {num(g.y(neck) + 12)} {num(g.cx + half)} '
            f'{num(g.y(neck))}" fill="none" stroke="#F2C879" stroke-width="2.5" stroke-dasharray="5 6"/>')
    tag_x, tag_y = g.cx + half - 6, g.y(neck) + 4
    tag = (f'<path d="M{num(tag_x)} {num(tag_y)}L{num(tag_x + 16)} {num(tag_y + 40)}" stroke="#C48A3A" stroke-width="3"/>'
           f'<g transform="rotate(-14 {num(tag_x + 16)} {num(tag_y + 40)})"><rect x="{num(tag_x + 4)}" y="{num(tag_y + 38)}" '
           f'width="30" height="40" rx="5" fill="#FFF1D2" stroke="#B07A34" stroke-width="2.5"/>'
           f'<path d="M{num(tag_x + 12)} {num(tag_y + 58)}h14" stroke="#B07A34" stroke-width="3" stroke-linecap="round"/></g>')
    sparkles = "".join(f'<circle cx="{num(g.cx + dx)}" cy="{num(g.y(g.bottom + dy))}" r="{num(r)}" fill="#FFFFFF" '
                       f'opacity="0.55"/>' for dx, dy, r in ((-58, 90, 4), (54, 160, 3), (-40, 250, 2.5)))
    return [rope, tag, sparkles, _lip(g, g.half_width(g.mouth) + 6, 20)]


def _cylinder_details(g):
    marks = []
    for k in range(1, 9):
        h = g.bottom + k * 52
        length = 26 if k % 2 == 0 else 15
        x0 = g.cx - g.half_width(h) + 8
        marks.append(f'<path d="M{num(x0)} {num(g.y(h))}h{length}" stroke="#4B7FA8" stroke-width="3" '
                     f'stroke-linecap="round" opacity="0.7"/>')
    foot_top, foot_low = g.y(g.bottom - 2), g.y(g.bottom - 24)
    foot = (f'<path d="M{num(g.cx - 58)} {num(foot_top)}L{num(g.cx + 58)} {num(foot_top)}L{num(g.cx + 88)} '
            f'{num(foot_low)}L{num(g.cx - 88)} {num(foot_low)}Z" fill="url(#rim)" stroke="#5E86A6" stroke-width="2.5" '
            f'stroke-linejoin="round"/>')
    spout = (f'<path d="M{num(g.cx + g.half_width(g.mouth) - 6)} {num(g.y(g.mouth) - 4)}q16 -4 22 -14" fill="none" '
             f'stroke="{g.line}" stroke-width="6" stroke-linecap="round"/>')
    return marks + [foot, spout, _lip(g, g.half_width(g.mouth) + 5, 16)]


def _lantern_details(g):
    frame, light = "#6B4A22", "#C8954A"
    top, low = g.y(g.mouth), g.y(g.bottom)
    bars = []
    for fraction in (-1.02, -0.5, 0.5, 1.02):
        x = g.cx + fraction * g.half_width(g.bottom + 200)
        bars.append(f'<path d="M{num(x)} {num(top + 18)}V{num(low - 6)}" stroke="{frame}" stroke-width="7" '
                    f'stroke-linecap="round"/><path d="M{num(x - 1.5)} {num(top + 22)}V{num(low - 10)}" '
                    f'stroke="{light}" stroke-width="2" stroke-linecap="round" opacity="0.8"/>')
    base = (f'<rect x="{num(g.cx - 98)}" y="{num(low - 8)}" width="196" height="26" rx="8" fill="url(#rim)" '
            f'stroke="{frame}" stroke-width="3"/>')
    band = (f'<rect x="{num(g.cx - 96)}" y="{num(top + 10)}" width="192" height="16" rx="6" fill="url(#rim)" '
            f'stroke="{frame}" stroke-width="3"/>')
    ring = (f'<circle cx="{num(g.cx + 100)}" cy="{num(top + 40)}" r="12" fill="none" stroke="{frame}" stroke-width="5"/>')
    glow = (f'<ellipse cx="{num(g.cx)}" cy="{num(g.y(g.bottom + 40))}" rx="60" ry="16" fill="#FFD27A" opacity="0.35"/>')
    return [glow] + bars + [base, band, ring, _lip(g, g.half_width(g.mouth) + 8, 18)]


def _milk_details(g):
    label_low, label_high = g.bottom + 110, g.bottom + 230
    half = g.half_width(label_low) + 3
    label = (f'<rect x="{num(g.cx - half)}" y="{num(g.y(label_high))}" width="{num(2 * half)}" '
             f'height="{num(label_high - label_low)}" rx="10" fill="#5B8CFF" opacity="0.9"/>'
             f'<rect x="{num(g.cx - half)}" y="{num(g.y(label_high) + 10)}" width="{num(2 * half)}" height="8" '
             f'fill="#FFFFFF" opacity="0.7"/>'
             f'<rect x="{num(g.cx - half)}" y="{num(g.y(label_low) - 18)}" width="{num(2 * half)}" height="8" '
             f'fill="#FFFFFF" opacity="0.7"/>'
             f'<path d="{path_of([(g.cx + x, g.y(label_low + 60) + y) for x, y in ((-18, 4), (-6, -14), (6, 2), (18, -16))], close=False)}" '
             f'fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    shoulder = [(g.cx + g.half_width(h) * 0.8, g.y(h)) for h in range(int(g.bottom + 300), int(g.bottom + 392), 3)]
    shine = (f'<path d="{path_of([(2 * g.cx - x, y) for x, y in shoulder], close=False)}" fill="none" '
             f'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>')
    return [label, shine, _lip(g, g.half_width(g.mouth) + 6, 20)]


THEME_DETAILS = {"flask": _flask_details, "jar": _jar_details, "vase": _vase_details, "potion": _potion_details,
                 "cylinder": _cylinder_details, "lantern": _lantern_details, "milk": _milk_details}


def _shadow(width, height, cx, half):
    defs = [blur("soft", 7)]
    body = [f'<ellipse cx="{num(cx)}" cy="{num(height - SHADOW_ROOM + 4)}" rx="{num(half)}" ry="13" fill="#08052A" '
            f'opacity="0.55" filter="url(#soft)"/>']
    return defs, body


class Bamboo:
    """A length of bamboo cut open down its front: the hollow inside is the back, the two walls, the node at the
    bottom and the cut rim are the front, and the balls show between the walls."""

    name = "bamboo"
    width, cx, half, wall = 190, 95, 74, 12
    bottom = SHADOW_ROOM + 10     # top of the node that closes the stalk
    mouth = 524
    height = 540
    nodes = (190, 372)
    skin_light, skin, skin_dark, line = "#9CCB62", "#5E9A34", "#34681E", "#1F4414"
    wood, wood_dark, hollow = "#F5E6B8", "#CDB57A", "#2E4514"

    def __init__(self):
        self.slots = [self.bottom + BALL / 2 + 1 + PITCH * k for k in range(4)]

    def y(self, h):
        return self.height - h

    def check(self):
        inner = self.half - self.wall
        if inner < BALL / 2 + 2:
            raise ValueError("bamboo: the hollow is narrower than a ball")
        if self.slots[-1] + BALL / 2 > self.mouth:
            raise ValueError("bamboo: the top ball sticks out of the mouth")

    def back(self):
        inner = self.half - self.wall
        x0, x1 = self.cx - inner, self.cx + inner
        defs = [linear("hollow", [(0, "#241C0E"), (0.22, "#4A3E20"), (0.5, "#66562C"), (0.8, "#463A1E"),
                                  (1, "#1F180B")], x0, 0, x1, 0, units="userSpaceOnUse")]
        top, low = self.y(self.mouth), self.y(self.bottom)
        body = [f'<rect x="{num(x0)}" y="{num(top)}" width="{num(2 * inner)}" height="{num(low - top)}" '
                f'fill="url(#hollow)"/>']
        for i, fraction in enumerate((-0.75, -0.45, -0.2, 0.1, 0.38, 0.66, 0.86)):
            x = self.cx + fraction * inner
            body.append(f'<path d="M{num(x)} {num(top + 14)}V{num(low - 6)}" stroke="#141F08" stroke-opacity="0.3" '
                        f'stroke-width="{2 if i % 2 else 1.4}"/>')
        for h in self.nodes:
            body.append(f'<path d="M{num(x0)} {num(self.y(h))}Q{num(self.cx)} {num(self.y(h) - 12)} {num(x1)} '
                        f'{num(self.y(h))}" fill="none" stroke="#8C7A44" stroke-opacity="0.45" stroke-width="4"/>')
        body.append(f'<path d="M{num(x0)} {num(low)}Q{num(self.cx)} {num(low - 16)} {num(x1)} {num(low)}" '
                    f'fill="none" stroke="#3E5A17" stroke-opacity="0.5" stroke-width="5"/>')
        # The far half of the cut rim: the opening and the pale wood of the wall.
        body.append(f'<ellipse cx="{num(self.cx)}" cy="{num(top)}" rx="{num(self.half - self.wall / 2)}" ry="11" '
                    f'fill="{self.hollow}" fill-opacity="0.6" stroke="{self.wood}" stroke-width="{self.wall}"/>')
        return defs, body

    def _wall(self, x0):
        top, low = self.y(self.mouth), self.y(self.bottom - 10)
        return (f'<rect x="{num(x0)}" y="{num(top)}" width="{self.wall}" height="{num(low - top)}" '
                f'fill="url(#skin)" stroke="{self.line}" stroke-width="2.5"/>')

    def front(self):
        inner = self.half - self.wall
        defs = [
            linear("skin", [(0, self.skin_dark), (0.35, self.skin_light), (1, self.skin)]),
            linear("skinband", [(0, self.skin_light), (0.5, self.skin), (1, self.skin_dark)], 0, 0, 0, 1),
            linear("leaf", [(0, "#9BE06A"), (1, "#3C8F36")], 0, 0, 1, 1),
        ]
        top = self.y(self.mouth)
        body = [self._wall(self.cx - self.half), self._wall(self.cx + inner)]
        for h in self.nodes:
            y = self.y(h)
            for x0 in (self.cx - self.half - 3, self.cx + inner - 1):
                body.append(f'<rect x="{num(x0)}" y="{num(y - 5)}" width="{self.wall + 4}" height="10" rx="4" '
                            f'fill="url(#skinband)" stroke="{self.line}" stroke-width="2"/>')
        # The node that closes the bottom, seen from the front.
        low = self.y(self.bottom)
        body.append(f'<path d="M{num(self.cx - self.half)} {num(low - 2)}Q{num(self.cx)} {num(low + 12)} '
                    f'{num(self.cx + self.half)} {num(low - 2)}V{num(low + 8)}Q{num(self.cx)} {num(low + 24)} '
                    f'{num(self.cx - self.half)} {num(low + 8)}Z" fill="url(#skinband)" stroke="{self.line}" '
                    f'stroke-width="2.5" stroke-linejoin="round"/>')
        # The near half of the cut rim.
        rx = self.half - self.wall / 2
        body.append(f'<path d="M{num(self.cx - rx)} {num(top)}A{num(rx)} 11 0 0 0 {num(self.cx + rx)} {num(top)}" '
                    f'fill="none" stroke="{self.wood}" stroke-width="{self.wall}"/>')
        body.append(f'<path d="M{num(self.cx - self.half)} {num(top)}A{num(self.half)} 17 0 0 0 '
                    f'{num(self.cx + self.half)} {num(top)}" fill="none" stroke="{self.line}" stroke-width="2.5"/>')
        body.append(f'<path d="M{num(self.cx - self.half + self.wall)} {num(top)}A{num(inner)} 5 0 0 0 '
                    f'{num(self.cx + inner)} {num(top)}" fill="none" stroke="{self.wood_dark}" stroke-width="2"/>')
        # A sprig of leaves tied to the right wall.
        tie_x, tie_y = self.cx + self.half - 4, self.y(self.mouth - 70)
        for angle, length in ((-58, 58), (-22, 66), (18, 50)):
            body.append(f'<g transform="translate({num(tie_x)} {num(tie_y)}) rotate({angle})">'
                        f'<path d="M0 0C9-14 9-{length - 16} 0-{length}C-9-{length - 16}-9-14 0 0Z" fill="url(#leaf)" '
                        f'stroke="{self.line}" stroke-width="2"/><path d="M0-4V-{length - 8}" stroke="{self.line}" '
                        f'stroke-opacity="0.5" stroke-width="1.4"/></g>')
        body.append(f'<rect x="{num(tie_x - 10)}" y="{num(tie_y - 4)}" width="18" height="9" rx="4" fill="#D9B56A" '
                    f'stroke="#8A6A2C" stroke-width="2"/>')
        return defs, body


def themes():
    out = [make() for make in THEMES] + [Bamboo()] + [make() for make in LATER_THEMES]
    for theme in out:
        theme.check()
    return out


def _half_extent(theme):
    return theme.half if isinstance(theme, Bamboo) else max(theme.half_width(h) for h in range(
        int(theme.bottom), int(theme.mouth)))


def names():
    return {f"bottles/{t.name}/{part}": (t.width, t.height) for t in themes() for part in ("back", "front", "shadow")}


def shapes_yaml(all_themes):
    lines = ["# Bottle geometry, in design units; heights are measured up from the bottom edge of the canvas.",
             "# Written by tools/art/bottles.py together with the pictures: change it there.", ""]
    for t in all_themes:
        lines += [f"{t.name}:", f"  width: {num(t.width)}", f"  height: {num(t.height)}",
                  "  slots: [" + ", ".join(num(s) for s in t.slots) + "]", f"  mouth: {num(t.mouth)}",
                  f"  ballSize: {BALL}", ""]
    return "\n".join(lines).rstrip() + "\n"


def readme(all_themes):
    rows = "\n".join(f"| {t.name} | {num(t.width)} x {num(t.height)} | " + ", ".join(num(s) for s in t.slots)
                     + f" | {num(t.mouth)} |" for t in all_themes)
    return f"""# Bottles

Each theme is three pictures of one canvas, drawn at the same place: `shadow` first, then `back` (the far wall),
then the balls, then `front` (outline, highlights, rim). The bottle is centred left to right.

Heights are in design units up from the bottom edge of the canvas. A slot is the centre of a ball; slot 0 is the
bottom one. The mouth is the top of the opening. Balls are drawn {BALL} units across (a ball picture is a
{BALL_SPRITE}-unit square with the ball in its middle) and stack {PITCH} units apart.

| theme | canvas | slots 0..3 | mouth |
|---|---|---|---|
{rows}

The same numbers are in `shapes.yaml` for the game to read. Both files and the pictures come from
`tools/art/bottles.py`; change the shapes there and run it again.
"""


def generate(collector):
    all_themes = themes()
    for t in all_themes:
        back = t.back() if isinstance(t, Bamboo) else _glass_back(t)
        front = t.front() if isinstance(t, Bamboo) else _glass_front(t)
        shadow = _shadow(t.width, t.height, t.cx, _half_extent(t) * 0.95)
        for part, (defs, body) in (("back", back), ("front", front), ("shadow", shadow)):
            collector.add(f"bottles/{t.name}/{part}", document(t.width, t.height, defs, body))
    collector.extra("bottles/shapes.yaml", shapes_yaml(all_themes))
    collector.extra("bottles/README.md", readme(all_themes))

