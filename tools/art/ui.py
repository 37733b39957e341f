"""Writes the families of raised controls: the five buttons, the round button, the progress bars and the two
toggle states.

A raised control has a soft shadow, a darker lip below its face, a vertical gradient on the face and a gloss
along its top. The buttons and bars are nine-slice pictures: every corner, lip and shadow edge lies within the
outer 48 units of a button and the outer 28 of a bar, so the middle can stretch.
"""

from svg import blur, document, linear, num

BUTTONS = {
    "green": ("#8BE27F", "#4CC93F", "#2F8A33"),
    "blue": ("#8DB6FF", "#4F8DFF", "#3558B0"),
    "violet": ("#A898F6", "#7A62F0", "#4F3CA6"),
    "grey": ("#A29FBE", "#6C6896", "#47416F"),
    "pink": ("#F892BA", "#F2568F", "#B3306A"),
}
FILLS = {"yellow": ("#FFF08A", "#FFC21E", "#E0960E"), "green": ("#9BEA8F", "#44C63A", "#2E9A2C"),
         "blue": ("#9CC2FF", "#3F7BFF", "#2F5BD0")}


def raised(x, y, width, height, radius, colours, lip=10, shadow=(0, 12, 5, 0.42), gloss=True):
    top, bottom, lip_colour = colours
    dx, dy, spread, opacity = shadow
    defs = [linear("face", [(0, top), (1, bottom)], 0, y, 0, y + height, units="userSpaceOnUse"),
            blur("shade", spread, 0.3)]
    rect = f'x="{num(x)}" width="{num(width)}" height="{num(height)}" rx="{num(radius)}"'
    body = [
        f'<rect {rect} y="{num(y + dy)}" transform="translate({num(dx)} 0)" fill="#0B0830" opacity="{num(opacity)}" '
        f'filter="url(#shade)"/>',
        f'<rect {rect} y="{num(y + lip)}" fill="{lip_colour}"/>',
        f'<rect {rect} y="{num(y)}" fill="url(#face)"/>',
        # A bright edge just inside the top of the face.
        f'<rect x="{num(x + 1.5)}" y="{num(y + 1.5)}" width="{num(width - 3)}" height="{num(height - 3)}" '
        f'rx="{num(radius - 1.5)}" fill="none" stroke="#FFFFFF" stroke-opacity="0.22" stroke-width="3"/>',
    ]
    if gloss:
        body.append(f'<rect x="{num(x + 12)}" y="{num(y + 6)}" width="{num(width - 24)}" height="{num(height * 0.3)}" '
                    f'rx="{num(height * 0.15)}" fill="#FFFFFF" opacity="0.24"/>')
    return defs, body


def button(colours):
    return raised(12, 8, 276, 104, 30, colours)


def round_button():
    return raised(10, 6, 120, 108, 34, BUTTONS["violet"], lip=9)


def bar_back():
    defs = [linear("track", [(0, "#221A55"), (1, "#3A2E80")])]
    body = ['<rect width="600" height="56" rx="28" fill="url(#track)"/>',
            '<rect x="2" y="2" width="596" height="52" rx="26" fill="none" stroke="#8C7CE0" stroke-opacity="0.45" '
            'stroke-width="3"/>',
            # Inner shadow under the top edge: the track is sunk into the panel.
            '<rect x="6" y="5" width="588" height="12" rx="6" fill="#0B0830" opacity="0.35"/>']
    return defs, body


def bar_fill(colours):
    top, middle, bottom = colours
    defs = [linear("fill", [(0, top), (0.55, middle), (1, bottom)])]
    body = ['<rect x="5" y="5" width="590" height="46" rx="23" fill="url(#fill)"/>',
            '<rect x="17" y="10" width="566" height="12" rx="6" fill="#FFFFFF" opacity="0.4"/>',
            f'<rect x="5" y="5" width="590" height="46" rx="23" fill="none" stroke="{bottom}" stroke-width="2"/>']
    return defs, body


def toggle(on):
    track = ("#8BE27F", "#44C63A", "#2F8A33") if on else ("#8E8AB0", "#5E5A88", "#3E3968")
    defs, body = raised(6, 6, 148, 60, 30, track, lip=6, shadow=(0, 8, 3, 0.35), gloss=False)
    defs.append(linear("knob", [(0, "#FFFFFF"), (1, "#E4E0F5")]))
    cx = 124 if on else 36
    body += [f'<circle cx="{cx}" cy="{num(40)}" r="25" fill="#0B0830" opacity="0.3"/>',
             f'<circle cx="{cx}" cy="36" r="25" fill="url(#knob)"/>',
             f'<ellipse cx="{cx - 6}" cy="26" rx="11" ry="6" fill="#FFFFFF"/>']
    return defs, body


def names():
    out = {f"ui/button_{name}": (300, 140) for name in BUTTONS}
    out["ui/round_button"] = (140, 140)
    out["ui/bar_back"] = (600, 56)
    out.update({f"ui/bar_fill_{name}": (600, 56) for name in FILLS})
    out["ui/toggle_on"] = out["ui/toggle_off"] = (160, 80)
    return out


def generate(collector):
    for name, colours in BUTTONS.items():
        collector.add(f"ui/button_{name}", document(300, 140, *button(colours)))
    collector.add("ui/round_button", document(140, 140, *round_button()))
    collector.add("ui/bar_back", document(600, 56, *bar_back()))
    for name, colours in FILLS.items():
        collector.add(f"ui/bar_fill_{name}", document(600, 56, *bar_fill(colours)))
    collector.add("ui/toggle_on", document(160, 80, *toggle(True)))
    collector.add("ui/toggle_off", document(160, 80, *toggle(False)))

