"""Small helpers shared by the picture generators: numbers, colours, shapes and the SVG document itself.

Every generator builds its pictures as SVG text through these helpers, so that one style of output (rounded
numbers, one attribute order, a trailing newline) comes out of all of them and the committed files only change
when a picture does.
"""

import math
import pathlib

ART_ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"

# The puzzle's palette, codes 1 to 12, and the hidden ball.
PALETTE = [
    "#E8333F", "#FF8A1F", "#FFDD33", "#A6E22E", "#14974A", "#35E0D0",
    "#2F6BFF", "#9CCBFF", "#8A3FE0", "#FF7AC6", "#94562B", "#F4F1E8",
]
HIDDEN = "#4B4A73"


def num(value):
    """A number as short SVG text: at most two decimals, no trailing zeros, no negative zero."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def path_of(points, close=True):
    """A polygon as path data."""
    head, *rest = points
    text = f"M{num(head[0])} {num(head[1])}" + "".join(f"L{num(x)} {num(y)}" for x, y in rest)
    return text + ("Z" if close else "")


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hexof(r, g, b):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in (r, g, b))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = rgb(a), rgb(b)
    return hexof(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(colour, t):
    return mix(colour, "#FFFFFF", t)


def darken(colour, t, towards="#1A1040"):
    """Darker towards a deep violet rather than black, so that shade keeps the game's warm night tone."""
    return mix(colour, towards, t)


def luminance(colour):
    r, g, b = (c / 255 for c in rgb(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def polar(radius, degrees, cx=0.0, cy=0.0):
    """A point on a circle; 0 degrees is straight up, angles turn clockwise on screen."""
    a = math.radians(degrees)
    return cx + radius * math.sin(a), cy - radius * math.cos(a)


def star_points(n, outer, inner, rotation=0.0, cx=0.0, cy=0.0):
    out = []
    for i in range(2 * n):
        out.append(polar(outer if i % 2 == 0 else inner, rotation + i * 180 / n, cx, cy))
    return out


def regular_points(n, radius, rotation=0.0, cx=0.0, cy=0.0):
    return [polar(radius, rotation + i * 360 / n, cx, cy) for i in range(n)]


class Rng:
    """A tiny linear congruential generator, so scattered details come out the same on every Python."""

    def __init__(self, seed):
        self._state = seed & 0xFFFFFFFF

    def random(self):
        self._state = (self._state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self._state / 2 ** 32

    def uniform(self, low, high):
        return low + (high - low) * self.random()

    def choice(self, items):
        return items[int(self.random() * len(items)) % len(items)]


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None, transform=None):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    extra = f' gradientUnits="{units}"' if units else ""
    extra += f' gradientTransform="{transform}"' if transform else ""
    return (f'<linearGradient id="{id_}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"{extra}>'
            + _stops(stops) + "</linearGradient>")


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None, transform=None):
    extra = f' fx="{num(fx)}"' if fx is not None else ""
    extra += f' fy="{num(fy)}"' if fy is not None else ""
    extra += f' gradientUnits="{units}"' if units else ""
    extra += f' gradientTransform="{transform}"' if transform else ""
    return (f'<radialGradient id="{id_}" cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{extra}>'
            + _stops(stops) + "</radialGradient>")


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{num(stop[2])}"' if len(stop) > 2 and stop[2] != 1 else ""
        out.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{opacity}/>')
    return "".join(out)


def blur(id_, deviation, margin=0.5):
    """A Gaussian blur filter whose region leaves room for the blur to spread."""
    low, size = -margin, 1 + 2 * margin
    return (f'<filter id="{id_}" x="{num(low)}" y="{num(low)}" width="{num(size)}" height="{num(size)}" '
            f'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{num(deviation)}"/></filter>')


def document(width, height, defs, body):
    """A whole picture: one SVG user unit is one screen design unit, so the PNG is width x height pixels."""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="0 0 {num(width)} {num(height)}">\n')
    defs_text = "<defs>\n" + "\n".join(defs) + "\n</defs>\n" if defs else ""
    return head + defs_text + "\n".join(body) + "\n</svg>\n"


class Collector:
    """Gathers the pictures that a generator makes, by path under assets/art without the .svg ending."""

    def __init__(self):
        self.pictures = {}

    def add(self, name, svg_text):
        if name in self.pictures:
            raise ValueError(f"picture {name} made twice")
        self.pictures[name] = svg_text

    def extra(self, relative_path, text):
        """A file beside the pictures that is not a picture (geometry data, its notes)."""
        self.pictures[relative_path] = text


def write_all(pictures, root=ART_ROOT):
    """Writes each picture (and extra file) under root, leaving a file alone when its text is unchanged."""
    written = 0
    for name, text in sorted(pictures.items()):
        target = root / (name if "." in pathlib.PurePath(name).name else name + ".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_text() != text:
            target.write_text(text)
            written += 1
    return written
