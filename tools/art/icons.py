"""Writes the icon family: white glyphs on a 96-unit square (so the game can tint them), the gold coin in two
sizes and the three level circles of the map.

Glyphs share one pen: round ends and joins, 10 units wide, drawn around the middle of the square inside a
radius of about 38.
"""

from svg import blur, document, linear, num, path_of, star_points

SIZE = 96
PEN = ('fill="none" stroke="#FFFFFF" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"')


def _pen(d, width=10):
    return f'<path d="{d}" {PEN.format(w=width)}/>'


def _fill(d, extra=""):
    return f'<path d="{d}" fill="#FFFFFF"{extra}/>'


def _gear():
    teeth = []
    import math
    for i in range(8):
        a = math.radians(i * 45)
        for da, r in ((-0.2, 30), (-0.14, 38), (0.14, 38), (0.2, 30)):
            teeth.append((r * math.sin(a + da), -r * math.cos(a + da)))
        for step in (0.32, 0.45, 0.58):
            teeth.append((30 * math.sin(a + step * 1.3), -30 * math.cos(a + step * 1.3)))
    hole = "M0-11A11 11 0 1 0 0.01-11Z"
    return f'<path d="{path_of(teeth)}{hole}" fill="#FFFFFF" fill-rule="evenodd" stroke="#FFFFFF" ' \
           f'stroke-width="3" stroke-linejoin="round"/>'


def _slashed(glyph):
    """A glyph crossed out: the stroke cuts a gap through the glyph so it reads on any button colour."""
    return ('<mask id="cut"><rect x="-48" y="-48" width="96" height="96" fill="#FFFFFF"/>'
            '<path d="M-36-36L36 36" stroke="#000000" stroke-width="24" stroke-linecap="round"/></mask>'
            f'<g mask="url(#cut)">{glyph}</g>' + _pen("M-34-34L34 34", 10))


SPEAKER = _fill("M-34-12H-20L-2-28V28L-20 12H-34Z", ' stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"')
NOTE = (_pen("M-12 22V-24L26-32V14", 9) + '<ellipse cx="-21" cy="22" rx="12" ry="10" fill="#FFFFFF"/>'
        '<ellipse cx="17" cy="14" rx="12" ry="10" fill="#FFFFFF"/>')
PHONE = ('<rect x="-15" y="-28" width="30" height="56" rx="7" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
         '<rect x="-6" y="16" width="12" height="5" rx="2.5" fill="#FFFFFF"/>')
WIGGLE = _pen("M-28-18L-36-10L-28-2L-36 6L-28 14", 6) + _pen("M28-18L36-10L28-2L36 6L28 14", 6)

GLYPHS = {
    "home": _pen("M-34 0L0-32L34 0M-24-8V32H24V-8") + _pen("M-8 32V12H8V32", 8),
    "settings": _gear(),
    "shop": _pen("M-28-10H28L32 34H-32ZM-14-10V-18A14 14 0 0 1 14-18V-10"),
    "map": _pen("M0 36C-15 18-27 5-27-9A27 27 0 0 1 27-9C27 5 15 18 0 36Z") + '<circle cy="-9" r="8" fill="#FFFFFF"/>',
    "star": f'<path d="{path_of(star_points(5, 38, 17))}" {PEN.format(w=9)}/>',
    "undo": _pen("M-28-10H8A22 22 0 0 1 8 34H-14M-10-30L-30-10L-10 10"),
    "restart": _pen("M28-12A32 32 0 1 0 32 8M32-36V-12H8"),
    "hint": _pen("M-11 14C-11 4-25 0-25-15A25 25 0 0 1 25-15C25 0 11 4 11 14ZM-9 26H9M-5 36H5"),
    "extra_bottle": _pen("M-32-34H2M-28-34V18A13 13 0 0 0-2 18V-34M26-14V18M10 2H42"),
    "invert": _pen("M-16 32V-30M-32-14L-16-30L0-14") + _pen("M16-32V30M0 14L16 30L32 14"),
    "lock": '<rect x="-27" y="-6" width="54" height="42" rx="9" fill="#FFFFFF"/>' + _pen("M-16-6V-16A16 16 0 0 1 16-16V-6")
            + '<rect x="-4" y="8" width="8" height="14" rx="4" fill="#6C6896" opacity="0.85"/>',
    "close": _pen("M-24-24L24 24M24-24L-24 24", 12),
    "sound_on": SPEAKER + _pen("M10-14A20 20 0 0 1 10 14", 8) + _pen("M20-26A36 36 0 0 1 20 26", 8),
    "sound_off": SPEAKER + _pen("M12-12L34 10M34-12L12 10", 8),
    "music_on": NOTE,
    "music_off": _slashed(NOTE),
    "vibrate_on": PHONE + WIGGLE,
    "vibrate_off": _slashed(PHONE + WIGGLE),
    "play": _fill("M-18-30L30 0L-18 30Z", ' stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"'),
    "check": _pen("M-30 2L-9 23L30-20", 12),
    "gift": ('<rect x="-30" y="-8" width="60" height="42" rx="5" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
             '<rect x="-36" y="-22" width="72" height="16" rx="5" fill="#FFFFFF"/>' + _pen("M0-22V34", 9)
             + _pen("M0-22C-8-40-30-38-22-26C-18-21-8-22 0-22C8-22 18-21 22-26C30-38 8-40 0-22Z", 7)),
    "no_ads": ('<circle r="38" fill="none" stroke="#FFFFFF" stroke-width="8"/>'
               + _pen("M-24 14L-14-14L-4 14M-20 4H-8", 7) + _pen("M6-14V14H11A14 14 0 0 0 11-14Z", 7)
               + _pen("M-27-27L27 27", 8)),
}


def glyph(name):
    return document(SIZE, SIZE, [], [f'<g transform="translate(48 48)">{GLYPHS[name]}</g>'])


def coin(size):
    """The gold coin: a rim, a pressed ring and a star, with its edge showing below."""
    s = size / 96
    defs = [linear("gold", [(0, "#FFF08A"), (0.5, "#FFD23C"), (1, "#FFAE1A")]),
            linear("edge", [(0, "#E08A00"), (1, "#B36400")])]
    thin = 1 if size >= 64 else 1.6
    body = [f'<g transform="scale({num(s)})">',
            '<circle cx="48" cy="52" r="40" fill="url(#edge)"/>',
            '<circle cx="48" cy="46" r="40" fill="url(#gold)"/>',
            f'<circle cx="48" cy="46" r="30" fill="none" stroke="#E59400" stroke-width="{num(4 * thin)}"/>',
            f'<path d="{path_of(star_points(5, 20, 8.5, 0, 48, 47))}" fill="#E59400" stroke="#E59400" '
            f'stroke-width="{num(2 * thin)}" stroke-linejoin="round"/>',
            '<path d="M20 30A32 32 0 0 1 52 14" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" '
            'opacity="0.7"/>',
            "</g>"]
    return document(size, size, defs, body)


NODES = {
    "map_node": ("#A898F6", "#7A62F0", "#4F3CA6"),
    "map_node_done": ("#8BE27F", "#4CC93F", "#2F8A33"),
    "map_node_current": ("#FFE36A", "#FFB21E", "#C77700"),
    "map_node_locked": ("#B4B1CC", "#8C89A8", "#5E5B78"),
}


def map_node(colours, current=False):
    """A level on the map: a raised disc; the game writes the number on it."""
    top, bottom, lip = colours
    defs = [linear("face", [(0, top), (1, bottom)]), blur("shade", 4), blur("halo", 3.5)]
    body = []
    if current:
        body.append('<circle cx="70" cy="68" r="54" fill="none" stroke="#FFF3B0" stroke-width="7" opacity="0.85" '
                    'filter="url(#halo)"/>')
    body += ['<circle cx="70" cy="80" r="48" fill="#0B0830" opacity="0.4" filter="url(#shade)"/>',
             f'<circle cx="70" cy="73" r="48" fill="{lip}"/>',
             '<circle cx="70" cy="66" r="48" fill="url(#face)"/>',
             '<circle cx="70" cy="66" r="45.5" fill="none" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="4"/>',
             '<ellipse cx="70" cy="38" rx="29" ry="12" fill="#FFFFFF" opacity="0.25"/>']
    return document(140, 140, defs, body)


def names():
    out = {f"icons/{name}": (SIZE, SIZE) for name in GLYPHS}
    out["icons/coin"] = (96, 96)
    out["icons/coin_small"] = (48, 48)
    out.update({f"icons/{name}": (140, 140) for name in NODES})
    return out


def generate(collector):
    for name in GLYPHS:
        collector.add(f"icons/{name}", glyph(name))
    collector.add("icons/coin", coin(96))
    collector.add("icons/coin_small", coin(48))
    for name, colours in NODES.items():
        collector.add(f"icons/{name}", map_node(colours, name.endswith("current")))

