"""Soap bubbles: a clear film whose rim takes the colour, a rainbow sheen sliding over it, a bright window
reflection, and inside it the colour's mark, solid, as if the bubble carried it."""

from marks import mark, question
from svg import blur, darken, lighten, num, radial, linear

C = 60
R = 54


def _bubble(colour, inside):
    defs = [
        radial("bfilm", [(0, colour, 0.08), (0.7, colour, 0.2), (0.93, lighten(colour, 0.2), 0.75), (1, colour, 0.95)],
               cx=0.5, cy=0.5, r=0.5),
        linear("bsheen", [(0, "#FF7AC6", 0), (0.35, "#FF7AC6", 0.35), (0.55, "#35E0D0", 0.35), (0.8, "#FFDD33", 0.3),
                          (1, "#FFDD33", 0)], 0, 0, 1, 1),
        blur("bsoft", 1.6),
    ]
    body = [
        f'<circle cx="{C}" cy="{C}" r="{R}" fill="#FFFFFF" opacity="0.12"/>',
        f'<circle cx="{C}" cy="{C}" r="{R}" fill="url(#bfilm)"/>',
        f'<path d="M{C - 44} {C + 24}A50 50 0 0 0 {C + 26} {C + 44}" fill="none" stroke="url(#bsheen)" '
        f'stroke-width="10" stroke-linecap="round"/>',
        f'<g transform="translate({C} {C + 2}) scale(1.3)">{inside}</g>',
        f'<circle cx="{C}" cy="{C}" r="{R - 1}" fill="none" stroke="{darken(colour, 0.35)}" stroke-width="3" '
        f'opacity="0.85"/>',
        # A window's reflection and a pin of light.
        f'<path d="M{C - 30} {C - 20}A34 34 0 0 1 {C - 8} {C - 38}L{C - 4} {C - 30}A26 26 0 0 0 {C - 22} {C - 16}Z" '
        f'fill="#FFFFFF" opacity="0.85" filter="url(#bsoft)"/>',
        f'<circle cx="{C + 28}" cy="{C - 30}" r="4.5" fill="#FFFFFF" opacity="0.9"/>',
    ]
    return defs, body


def ball(code, colour):
    inside = (f'<g transform="translate(0 1.4)" opacity="0.5">{mark(code, darken(colour, 0.7, "#140A30"))}</g>'
              + mark(code, colour, vein=lighten(colour, 0.7)))
    defs, body = _bubble(colour, inside)
    return "b", defs, body


def hidden(colour):
    defs, body = _bubble(colour, question("#D8D2FF"))
    return "b", defs, body
