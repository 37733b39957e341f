"""Glossy glass marbles: a deep radial body, light gathering at the bottom as it passes through the glass,
a faint swirl inside, a crisp highlight and the colour's mark pressed into the surface."""

from marks import inked_mark, question
from svg import blur, darken, lighten, num, radial

SIZE = 120
CENTRE = SIZE / 2
RADIUS = 55
MARK_SCALE = 1.22


def body_defs(prefix, colour):
    return [
        radial(f"{prefix}body", [(0, lighten(colour, 0.5)), (0.42, colour), (0.82, darken(colour, 0.28)),
                                 (1, darken(colour, 0.5))], cx=0.4, cy=0.32, r=0.72, fx=0.36, fy=0.26),
        radial(f"{prefix}glow", [(0, lighten(colour, 0.55), 0.85), (1, lighten(colour, 0.4), 0)],
               cx=0.5, cy=0.5, r=0.5),
        blur(f"{prefix}soft", 2.4),
        f'<clipPath id="{prefix}clip"><circle cx="{num(CENTRE)}" cy="{num(CENTRE)}" r="{num(RADIUS)}"/></clipPath>',
    ]


def sphere(prefix, colour, ink_group):
    """The marble body with `ink_group` (mark text around 0, 0) set into it."""
    c, r = CENTRE, RADIUS
    return [
        f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(r)}" fill="url(#{prefix}body)"/>',
        f'<g clip-path="url(#{prefix}clip)">',
        # Light that passed through the glass gathers opposite the highlight.
        f'<ellipse cx="{num(c + 6)}" cy="{num(c + 30)}" rx="38" ry="22" fill="url(#{prefix}glow)"/>',
        # A faint ribbon of colour turning inside the glass.
        f'<path d="M{num(c - 50)} {num(c + 14)}C{num(c - 24)} {num(c - 22)} {num(c + 14)} {num(c + 34)} '
        f'{num(c + 52)} {num(c - 6)}" fill="none" stroke="{lighten(colour, 0.6)}" stroke-width="9" '
        f'stroke-linecap="round" opacity="0.16"/>',
        "</g>",
        f'<g transform="translate({num(c)} {num(c + 2)}) scale({num(MARK_SCALE)})">',
        ink_group,
        "</g>",
        f'<circle cx="{num(c)}" cy="{num(c)}" r="{num(r - 1)}" fill="none" stroke="{darken(colour, 0.6)}" '
        f'stroke-width="2" opacity="0.45"/>',
        # Rim light along the lower right edge.
        f'<path d="M{num(c + 44)} {num(c + 24)}A{num(r - 5)} {num(r - 5)} 0 0 1 {num(c + 16)} {num(c + 47)}" '
        f'fill="none" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" opacity="0.3"/>',
        f'<ellipse cx="{num(c - 20)}" cy="{num(c - 27)}" rx="17" ry="9.5" transform="rotate(-35 '
        f'{num(c - 20)} {num(c - 27)})" fill="#FFFFFF" opacity="0.85" filter="url(#{prefix}soft)"/>',
        f'<circle cx="{num(c - 25)}" cy="{num(c - 30)}" r="4" fill="#FFFFFF" opacity="0.95"/>',
    ]


def ball(code, colour):
    prefix = "m"
    group = inked_mark(code, colour)
    return prefix, body_defs(prefix, colour), sphere(prefix, colour, group)


def hidden(colour):
    prefix = "m"
    ink = "#CFCBF5"
    group = f'<g transform="translate(0 1.6)" opacity="0.4">{question("#120C30")}</g>{question(ink)}'
    return prefix, body_defs(prefix, colour), sphere(prefix, colour, group)
