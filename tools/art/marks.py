"""The twelve colour marks and the hidden ball's question mark.

Each palette colour carries one mark in every ball set, so that colours are told apart by shape alone (in a
greyscale screenshot, or by a player who does not see some colours). The marks are drawn around (0, 0) to fit
a circle of radius 22 and are scaled by the set that uses them.
"""

from svg import darken, lighten, luminance, num, pts, star_points

# Code -> (name, SVG element text with {fill} and {stroke} left open).
_SHAPES = {
    1: ("heart", '<path d="M0 19C-30 0-21-22-7.5-17.5C-3.5-16-1.2-13 0-10.5C1.2-13 3.5-16 7.5-17.5'
                 'C21-22 30 0 0 19Z"{paint}/>'),
    2: ("triangle", '<polygon points="0,-19 18.5,12 -18.5,12"{paint}/>'),
    3: ("star", '<polygon points="' + pts(star_points(5, 22, 9.5)) + '"{paint}/>'),
    4: ("leaf", '<path d="M-16 17C-21-7-4-18 18-18C19 4 8 20-16 17Z"{paint}/>'
                '<path d="M-11 12L9-9" fill="none" stroke="{vein}" stroke-width="3.2" stroke-linecap="round"/>'),
    5: ("plus", '<path d="M-5.5-18h11v12.5h12.5v11h-12.5v12.5h-11v-12.5h-12.5v-11h12.5z"{paint}/>'),
    6: ("diamond", '<polygon points="0,-21 15.5,0 0,21 -15.5,0"{paint}/>'),
    7: ("drop", '<path d="M0-21C8-9 14.5-2 14.5 6.5A14.5 14.5 0 0 1-14.5 6.5C-14.5-2-8-9 0-21Z"{paint}/>'),
    8: ("ring", '<path fill-rule="evenodd" d="M0-18.5A18.5 18.5 0 1 0 0.01-18.5ZM0-8A8 8 0 1 1-0.01-8Z"{paint}/>'),
    9: ("moon", '<path d="M5-19.5A20 20 0 1 0 18.5 9A16 16 0 0 1 5-19.5Z"{paint}/>'),
    10: ("flower", '<g{paint}>' + "".join(
        f'<circle cx="{num(x)}" cy="{num(y)}" r="7.6"/>' for x, y in
        [(0, -11.5), (10.9, -3.6), (6.8, 9.3), (-6.8, 9.3), (-10.9, -3.6)]) + '<circle r="6"/></g>'),
    11: ("square", '<rect x="-14.5" y="-14.5" width="29" height="29" rx="3.5"{paint}/>'),
    12: ("bolt", '<polygon points="5,-21 -13,3.5 -2,3.5 -5,21 13.5,-4 2.5,-4"{paint}/>'),
}

NAMES = {code: name for code, (name, _) in _SHAPES.items()}


def mark(code, fill, vein=None, stroke_width=3.0, opacity=None):
    """The mark of palette code `code` filled with `fill`; the thin stroke of the same colour rounds its corners."""
    _, template = _SHAPES[code]
    paint = (f' fill="{fill}" stroke="{fill}" stroke-width="{num(stroke_width)}" stroke-linejoin="round"'
             + (f' opacity="{num(opacity)}"' if opacity is not None else ""))
    return template.replace("{paint}", paint).replace("{vein}", vein or fill)


def question(fill, stroke_width=7.5):
    """The hidden ball's question mark, drawn as strokes so it never depends on an installed font."""
    return (f'<g fill="none" stroke="{fill}" stroke-width="{num(stroke_width)}" stroke-linecap="round" '
            f'stroke-linejoin="round"><path d="M-10.5-8.5C-10.5-21 10.5-21 10.5-8.5C10.5 0.5 0 0.5 0 8.5"/></g>'
            f'<circle cy="18.5" r="{num(stroke_width * 0.62)}" fill="{fill}"/>')


def ink_of(colour):
    """The mark's ink on a ball of `colour`: a deep tint on light colours, a pale tint on dark ones."""
    if luminance(colour) > 0.5:
        return darken(colour, 0.66, "#201033")
    return lighten(colour, 0.84)


def inked_mark(code, colour, scale=1.0):
    """The colour's mark in its ink with a soft edge of the opposite tone below it, so it reads as set into
    the surface; drawn around (0, 0)."""
    ink = ink_of(colour)
    edge = lighten(colour, 0.5) if luminance(ink) < 0.5 else darken(colour, 0.72, "#100820")
    return (f'<g transform="scale({num(scale)})"><g transform="translate(0 1.6)" opacity="0.45">'
            f'{mark(code, edge, vein=edge)}</g>{mark(code, ink, vein=colour)}</g>')
