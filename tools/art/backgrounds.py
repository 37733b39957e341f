"""Writes the ten backgrounds (night hills, sea floor, forest, aurora, desert dunes, night city, snowy peaks,
outer space, flower meadow, still lake), each as `play` (dark and quiet, behind
the board), `home` (its bright twin, behind the menus) and `thumb` (the home picture, small, for the collection).

The middle of every picture is kept empty so the board and the menus carry the screen; the scenery stays at the
top and the bottom.
"""

import math

from svg import Rng, blur, document, linear, mix, num, path_of, radial, star_points

W, H = 1080, 1920
THUMB_W, THUMB_H = 200, 300


def _sky(stops):
    return linear("sky", stops), f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'


def _stars(seed, count, top, bottom, opacity, radius=(1.4, 3.6)):
    rng = Rng(seed)
    out = []
    for i in range(count):
        x, y = rng.uniform(0, W), rng.uniform(top, bottom)
        r = rng.uniform(*radius)
        o = rng.uniform(*opacity)
        if i % 11 == 0:
            out.append(f'<path d="{path_of(star_points(4, r * 3.2, r * 0.7, 0, x, y))}" fill="#FFFFFF" '
                       f'opacity="{num(o)}"/>')
        else:
            out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="#FFFFFF" opacity="{num(o)}"/>')
    return "".join(out)


def _wave(base, amplitude, seed, waves=3, bottom=H, closed=True):
    """A hill line across the screen: the sum of a few slow waves, closed along the bottom unless asked not to."""
    rng = Rng(seed)
    phases = [(rng.uniform(0.6, 1.6) * (i + 1), rng.uniform(0, 6.3), amplitude / (i + 1)) for i in range(waves)]
    points = []
    for i in range(0, 55):
        x = -20 + i * (W + 40) / 54
        y = base + sum(a * math.sin(f * x / W * math.pi + p) for f, p, a in phases)
        points.append((x, y))
    if not closed:
        return path_of(points, close=False)
    return path_of(points + [(W + 20, bottom), (-20, bottom)])


def _pines(seed, base, count, low, high, colour, jitter=30):
    rng = Rng(seed)
    out = []
    step = (W + 160) / count
    for i in range(count):
        x = -80 + i * step + rng.uniform(-step * 0.3, step * 0.3)
        h = rng.uniform(low, high)
        w = h * rng.uniform(0.34, 0.42)
        y = base + rng.uniform(-jitter, jitter)
        tiers = 4
        points = [(x, y - h)]
        for t in range(1, tiers + 1):
            ty = y - h + h * t / tiers
            tw = w * (0.35 + 0.65 * t / tiers)
            points.append((x + tw / 2, ty))
            if t < tiers:
                points.append((x + tw / 4, ty))
        right = points[1:]
        left = [(2 * x - px, py) for px, py in reversed(right)]
        out.append(f'<path d="{path_of([points[0]] + right + [(x + w * 0.06, y), (x + w * 0.06, y + 60), (x - w * 0.06, y + 60), (x - w * 0.06, y)] + left)}" '
                   f'fill="{colour}"/>')
    return "".join(out)


def _mountains(seed, base, peaks, low, high, colour, snow=None):
    rng = Rng(seed)
    points = [(-40, base)]
    caps = []
    step = (W + 80) / peaks
    for i in range(peaks):
        px = -40 + step * (i + 0.5) + rng.uniform(-step * 0.2, step * 0.2)
        py = base - rng.uniform(low, high)
        vx = -40 + step * (i + 1)
        vy = base - rng.uniform(low * 0.2, low * 0.55)
        points += [(px, py), (vx, vy)]
        if snow:
            depth = (base - py) * 0.28
            caps.append(path_of([(px, py), (px + depth * 0.75, py + depth), (px + depth * 0.25, py + depth * 0.8),
                                 (px - depth * 0.15, py + depth * 1.05), (px - depth * 0.55, py + depth * 0.78),
                                 (px - depth * 0.8, py + depth)]))
    points += [(W + 40, H), (-40, H)]
    out = f'<path d="{path_of(points)}" fill="{colour}"/>'
    if snow:
        out += "".join(f'<path d="{cap}" fill="{snow}"/>' for cap in caps)
    return out


def hills(bright):
    if bright:
        defs, sky = _sky([(0, "#3B3FB5"), (0.33, "#9A62D6"), (0.62, "#FF9E9E"), (0.8, "#FFD59A")])
        layers = ["#B070D0", "#8A5AC6", "#6A45B0", "#54389F"]
        body = [sky, _stars(11, 50, 0, 620, (0.2, 0.6)),
                '<circle cx="540" cy="1180" r="620" fill="url(#glow)"/>',
                '<circle cx="540" cy="1230" r="120" fill="#FFF1C4" opacity="0.9" filter="url(#haze)"/>']
        defs = [defs, radial("glow", [(0, "#FFE9A8", 0.8), (1, "#FFE9A8", 0)]), blur("haze", 30)]
        clouds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.35" '
                         f'filter="url(#haze)"/>' for x, y, rx, ry in
                         ((210, 820, 170, 34), (860, 700, 200, 40), (700, 960, 140, 26)))
        body.append(clouds)
    else:
        defs, sky = _sky([(0, "#120F3D"), (0.5, "#241C62"), (1, "#43308A")])
        layers = ["#3A2A7C", "#2E226C", "#251B5C", "#1B1550"]
        body = [sky, _stars(11, 110, 0, 1500, (0.12, 0.5)),
                '<circle cx="850" cy="250" r="150" fill="url(#moonglow)"/>',
                '<path d="M872 192A62 62 0 1 0 912 300A52 52 0 0 1 872 192Z" fill="#F3EBFF" opacity="0.75"/>']
        defs = [defs, radial("moonglow", [(0, "#C9B8FF", 0.35), (1, "#C9B8FF", 0)]), blur("haze", 30)]
    for i, colour in enumerate(layers):
        body.append(f'<path d="{_wave(1440 + i * 110, 60 - i * 8, 20 + i)}" fill="{colour}"/>')
    # A lit edge on the far hill.
    body.append(f'<path d="{_wave(1440, 60, 20, closed=False)}" fill="none" stroke="#FFFFFF" stroke-opacity="'
                f'{"0.25" if bright else "0.08"}" stroke-width="4"/>')
    return defs, body


def _seaweed(seed, x, base, height, colour, sway=26):
    rng = Rng(seed)
    out = []
    for blade in range(3):
        bx = x + blade * 22 - 22
        h = height * rng.uniform(0.7, 1.0)
        points = []
        for i in range(13):
            t = i / 12
            points.append((bx + sway * math.sin(t * 5 + blade) * t, base - h * t))
        left = [(px - 9 * (1 - i / 12) - 2, py) for i, (px, py) in enumerate(points)]
        right = [(px + 9 * (1 - i / 12) + 2, py) for i, (px, py) in reversed(list(enumerate(points)))]
        out.append(f'<path d="{path_of(left + right)}" fill="{colour}"/>')
    return "".join(out)


def _coral(x, base, size, colour):
    branches = []
    for angle, length in ((-38, 0.8), (-12, 1.0), (14, 0.9), (40, 0.7)):
        tx, ty = x + math.sin(math.radians(angle)) * size * length, base - math.cos(math.radians(angle)) * size * length
        branches.append(f'<path d="M{num(x)} {num(base)}Q{num((x + tx) / 2 + angle * 0.4)} {num((base + ty) / 2)} '
                        f'{num(tx)} {num(ty)}" fill="none" stroke="{colour}" stroke-width="{num(size * 0.16)}" '
                        f'stroke-linecap="round"/>')
        branches.append(f'<circle cx="{num(tx)}" cy="{num(ty)}" r="{num(size * 0.11)}" fill="{colour}"/>')
    return "".join(branches)


def sea(bright):
    rng = Rng(31)
    if bright:
        defs, sky = _sky([(0, "#5FE0F0"), (0.4, "#22A6D8"), (1, "#0D5C9E")])
        rays, ray_opacity, bubble = "#FFFFFF", 0.14, 0.45
        sand = ["#F6DCA0", "#E9C27E"]
        weed, coral = ["#2FB37A", "#1F8F63"], ["#FF7AA8", "#FF9F5A", "#FFD36E"]
    else:
        defs, sky = _sky([(0, "#0C3A5E"), (0.45, "#0A2A4D"), (1, "#081C38")])
        rays, ray_opacity, bubble = "#9FE8FF", 0.045, 0.16
        sand = ["#15334F", "#0F2843"]
        weed, coral = ["#0F3F4A", "#0C323D"], ["#3A2F5E", "#31305A", "#2A3A5E"]
    defs = [defs, blur("haze", 24), radial("shine", [(0, "#FFFFFF", 0.35 if bright else 0.1), (1, "#FFFFFF", 0)])]
    body = [sky, '<ellipse cx="540" cy="-60" rx="700" ry="420" fill="url(#shine)"/>']
    for i in range(7):
        x = 60 + i * 160 + rng.uniform(-40, 40)
        spread = rng.uniform(60, 130)
        body.append(f'<path d="M{num(x - 30)} -20L{num(x + 30)} -20L{num(x + spread + 180)} 1500L{num(x + 120)} 1500Z" '
                    f'fill="{rays}" opacity="{num(ray_opacity * rng.uniform(0.6, 1.2))}" filter="url(#haze)"/>')
    for i in range(26):
        x, y, r = rng.uniform(30, 1050), rng.uniform(200, 1650), rng.uniform(5, 16)
        body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="none" stroke="#FFFFFF" '
                    f'stroke-opacity="{num(bubble)}" stroke-width="2.5"/><circle cx="{num(x - r * 0.35)}" '
                    f'cy="{num(y - r * 0.35)}" r="{num(r * 0.22)}" fill="#FFFFFF" opacity="{num(bubble)}"/>')
    body.append(_seaweed(40, 90, 1760, 420, weed[0]))
    body.append(_seaweed(41, 990, 1740, 360, weed[0]))
    body.append(f'<path d="{_wave(1690, 30, 45)}" fill="{sand[0]}"/>')
    body.append(_coral(250, 1770, 150, coral[0]) + _coral(820, 1760, 130, coral[1]) + _coral(560, 1800, 90, coral[2]))
    body.append(_seaweed(42, 400, 1820, 200, weed[1], 16) + _seaweed(43, 690, 1830, 240, weed[1], 18))
    body.append(f'<path d="{_wave(1800, 24, 46)}" fill="{sand[1]}"/>')
    for x, y, r in ((160, 1830, 30), (930, 1850, 40), (470, 1870, 22)):
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{num(r * 0.6)}" fill="{mix(sand[1], "#000000", 0.18)}"/>')
    return defs, body


def forest(bright):
    if bright:
        defs, sky = _sky([(0, "#62C2FF"), (0.45, "#BDEBFF"), (0.75, "#EEFAD6")])
        layers = ["#96D4A2", "#5FBA76", "#379A56", "#1F763E"]
        defs = [defs, radial("sun", [(0, "#FFFBE0", 0.95), (0.25, "#FFF3B0", 0.6), (1, "#FFF3B0", 0)]),
                blur("haze", 30)]
        body = [sky, '<circle cx="800" cy="330" r="420" fill="url(#sun)"/>']
        body += [f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.6" filter="url(#haze)"/>'
                 for x, y, rx, ry in ((240, 420, 180, 40), (620, 640, 150, 30))]
        motes = "#FFFFFF"
    else:
        defs, sky = _sky([(0, "#081426"), (0.55, "#0E2A36"), (1, "#123A3C")])
        layers = ["#15403F", "#113534", "#0C2A2A", "#082020"]
        defs = [defs, radial("moon", [(0, "#DFFFF0", 0.3), (1, "#DFFFF0", 0)]), blur("haze", 30),
                radial("fly", [(0, "#FFF59A", 0.9), (0.3, "#FFE45C", 0.4), (1, "#FFE45C", 0)])]
        body = [sky, _stars(5, 70, 0, 1100, (0.1, 0.45)), '<circle cx="260" cy="300" r="240" fill="url(#moon)"/>',
                '<circle cx="260" cy="300" r="54" fill="#E8FFF4" opacity="0.7"/>']
        motes = None
    bases = [1500, 1620, 1730, 1850]
    for i, colour in enumerate(layers):
        body.append(f'<path d="{_wave(bases[i] + 30, 20, 60 + i)}" fill="{colour}"/>')
        body.append(_pines(70 + i, bases[i] + 40, 10 + i * 2, 170 - i * 14, 290 - i * 30, colour, 20))
    if motes:
        rng = Rng(77)
        for _ in range(18):
            x, y = rng.uniform(60, 1020), rng.uniform(500, 1500)
            body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rng.uniform(3, 6))}" fill="{motes}" '
                        f'opacity="0.55"/>')
    else:
        rng = Rng(78)
        for _ in range(24):
            x, y = rng.uniform(40, 1040), rng.uniform(1150, 1850)
            body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(rng.uniform(12, 22))}" fill="url(#fly)" '
                        f'opacity="{num(rng.uniform(0.35, 0.8))}"/>')
    return defs, body


def _curtain(seed, top, height, colour, opacity):
    """An aurora curtain: narrow upright streaks hung along a slow wave, each fading out at both ends."""
    rng = Rng(seed)
    phase, phase2 = rng.uniform(0, 6), rng.uniform(0, 6)
    out = []
    x = -40.0
    while x < W + 40:
        wave = 110 * math.sin(x / W * 3.0 + phase) + 45 * math.sin(x / W * 7.5 + phase2)
        length = height * (0.55 + 0.45 * abs(math.sin(x / W * 4.2 + phase2))) * rng.uniform(0.8, 1.1)
        width = rng.uniform(10, 22)
        out.append(f'<rect x="{num(x)}" y="{num(top + wave)}" width="{num(width)}" height="{num(length)}" '
                   f'fill="url(#{colour})" opacity="{num(opacity * rng.uniform(0.45, 1.0))}"/>')
        x += width * 0.7
    return f'<g filter="url(#aurora)">' + "".join(out) + "</g>"


def aurora(bright):
    if bright:
        defs, sky = _sky([(0, "#1E2F78"), (0.45, "#4256B4"), (0.75, "#9A86E0"), (1, "#C7B8F2")])
        opacity, star_opacity = 0.85, (0.25, 0.7)
        far, near, snow, field = "#7587D6", "#5567BE", "#F4F7FF", "#E6EEFF"
    else:
        defs, sky = _sky([(0, "#040A22"), (0.55, "#0A1A40"), (1, "#12264E")])
        opacity, star_opacity = 0.32, (0.12, 0.5)
        far, near, snow, field = "#16264A", "#101D3B", "#2C416B", "#0C1830"
    defs = [defs, blur("aurora", 7, 0.2),
            linear("green", [(0, "#3DFFB0", 0), (0.35, "#3DFFB0", 0.9), (1, "#2BC6FF", 0)]),
            linear("violet", [(0, "#C07BFF", 0), (0.4, "#B070FF", 0.8), (1, "#FF7AC6", 0)])]
    body = [sky, _stars(9, 110, 0, 1300, star_opacity),
            _curtain(91, 170, 480, "green", opacity), _curtain(92, 470, 320, "violet", opacity * 0.7),
            _curtain(93, 700, 260, "green", opacity * 0.5),
            _mountains(94, 1560, 5, 220, 420, far, snow),
            _mountains(95, 1700, 4, 160, 300, near, snow),
            f'<path d="{_wave(1790, 18, 96)}" fill="{field}"/>']
    return defs, body


def desert(bright):
    if bright:
        defs, sky = _sky([(0, "#F4A25A"), (0.35, "#FFC98A"), (0.7, "#FFE3B0"), (1, "#FFF0CF")])
        dunes = ["#F1B36B", "#E49A55", "#CF8243", "#B86B35"]
        sun = '<circle cx="300" cy="560" r="110" fill="#FFF6D8" opacity="0.95"/>'
        stars = ""
    else:
        defs, sky = _sky([(0, "#1B1236"), (0.5, "#33204F"), (1, "#5A3355")])
        dunes = ["#4A2B4E", "#3E2444", "#321C39", "#27152E"]
        sun = '<circle cx="300" cy="300" r="70" fill="#F6E9FF" opacity="0.6"/>'
        stars = _stars(31, 100, 0, 1300, (0.12, 0.5))
    body = [sky, stars, sun]
    for i, colour in enumerate(dunes):
        body.append(f'<path d="{_wave(1380 + i * 125, 80 - i * 12, 40 + i, waves=2)}" fill="{colour}"/>')
    # Cacti on the nearest dune.
    ink = "#2F6B3A" if bright else "#1E1330"
    for x, h in ((160, 190), (880, 150)):
        y = 1600
        body.append(f'<path d="M{x - 14} {y}V{y - h}a14 14 0 0 1 28 0V{y}Z" fill="{ink}"/>'
                    f'<path d="M{x - 14} {y - h * 0.45}h-26a12 12 0 0 1-12-12V{y - h * 0.75}a10 10 0 0 1 20 0v{h * 0.14}h18Z" '
                    f'fill="{ink}"/>')
    return [defs], body


def city(bright):
    if bright:
        defs, sky = _sky([(0, "#4B6BE0"), (0.45, "#8FA8FF"), (0.8, "#FFC2D8"), (1, "#FFE0C0")])
        far, near, window, window_opacity = "#8C96D8", "#6470B8", "#FFF6C8", 0.5
        stars = ""
    else:
        defs, sky = _sky([(0, "#090B26"), (0.6, "#1A1A48"), (1, "#2E2460")])
        far, near, window, window_opacity = "#1F2150", "#15163C", "#FFD66B", 0.75
        stars = _stars(41, 80, 0, 900, (0.1, 0.45))
    rng = Rng(42)
    body = [sky, stars]
    for layer, (colour, base, low, high) in enumerate(((far, 1500, 260, 520), (near, 1620, 160, 380))):
        x = -20
        while x < W + 20:
            w = rng.uniform(70, 150)
            h = rng.uniform(low, high)
            body.append(f'<rect x="{num(x)}" y="{num(base - h)}" width="{num(w)}" height="{num(H - base + h)}" fill="{colour}"/>')
            if layer == 1 or rng.random() < 0.5:
                for wy in range(int(base - h + 24), int(base) - 10, 38):
                    for wx in range(int(x + 14), int(x + w - 16), 26):
                        if rng.random() < 0.45:
                            body.append(f'<rect x="{wx}" y="{wy}" width="12" height="18" rx="2" fill="{window}" '
                                        f'opacity="{num(window_opacity * rng.uniform(0.5, 1))}"/>')
            x += w + rng.uniform(4, 16)
    body.append(f'<rect y="1610" width="{W}" height="{H - 1610}" fill="{near}"/>')
    return [defs], body


def mountains(bright):
    if bright:
        defs, sky = _sky([(0, "#5FA8F0"), (0.5, "#A9D4FF"), (1, "#E6F4FF")])
        layers = [("#8FA7D8", "#FFFFFF"), ("#6F86C2", "#F4F8FF"), ("#566BAA", None)]
        stars = ""
    else:
        defs, sky = _sky([(0, "#07102C"), (0.55, "#142454"), (1, "#24366E")])
        layers = [("#1E2C5A", "#5A6A9A"), ("#17234C", "#46567F"), ("#111A3C", None)]
        stars = _stars(51, 120, 0, 1200, (0.12, 0.55))
    body = [sky, stars]
    for i, (colour, snow) in enumerate(layers):
        body.append(_mountains(52 + i, 1380 + i * 150, 4 + i, 260 - i * 40, 520 - i * 90, colour, snow))
    body.append(f'<path d="{_wave(1760, 20, 58)}" fill="{layers[-1][0]}"/>')
    body.append(_pines(59, 1780, 14, 90, 150, "#0C1430" if not bright else "#3C5A8C"))
    return [defs], body


def space(bright):
    if bright:
        defs, sky = _sky([(0, "#3A2A9A"), (0.5, "#6A4AD0"), (1, "#B27AE8")])
        nebula, planet, ring = 0.55, "#FFB35A", "#FFE0A8"
    else:
        defs, sky = _sky([(0, "#04031A"), (0.5, "#0D0A30"), (1, "#1A1248")])
        nebula, planet, ring = 0.25, "#7A4A9A", "#B090D0"
    defs = [defs, radial("neb", [(0, "#FF7AC6", 0.9), (1, "#FF7AC6", 0)]), radial("neb2", [(0, "#35E0D0", 0.8), (1, "#35E0D0", 0)]),
            blur("haze", 40)]
    body = [sky, _stars(61, 220, 0, H, (0.2, 0.8)),
            f'<ellipse cx="260" cy="520" rx="420" ry="220" fill="url(#neb)" opacity="{num(nebula)}" filter="url(#haze)"/>',
            f'<ellipse cx="860" cy="1500" rx="380" ry="200" fill="url(#neb2)" opacity="{num(nebula)}" filter="url(#haze)"/>',
            f'<circle cx="820" cy="330" r="120" fill="{planet}"/>',
            f'<ellipse cx="820" cy="330" rx="200" ry="42" fill="none" stroke="{ring}" stroke-width="14" opacity="0.8" '
            f'transform="rotate(-18 820 330)"/>',
            f'<circle cx="170" cy="1650" r="60" fill="#9CCBFF" opacity="0.85"/>',
            f'<circle cx="150" cy="1632" r="14" fill="#FFFFFF" opacity="0.35"/>']
    return defs, body


def meadow(bright):
    if bright:
        defs, sky = _sky([(0, "#6FB8FF"), (0.55, "#BFE3FF"), (1, "#FFF3D6")])
        hills_colours = ["#9BDB7A", "#79C65E", "#5CAF48"]
        flowers = ["#FF7AC6", "#FFDD33", "#FFFFFF", "#8A3FE0"]
        stars = ""
    else:
        defs, sky = _sky([(0, "#14103A"), (0.55, "#2A2360"), (1, "#3E3574")])
        hills_colours = ["#2E3A5A", "#26304E", "#1E2742"]
        flowers = ["#7A4C8A", "#8A7A48", "#8A8AA8", "#5A3E8A"]
        stars = _stars(71, 90, 0, 1100, (0.12, 0.5))
    rng = Rng(72)
    body = [sky, stars, f'<circle cx="260" cy="{620 if bright else 320}" r="{100 if bright else 60}" '
                        f'fill="{"#FFF6C8" if bright else "#EDE6FF"}" opacity="0.85"/>']
    if bright:
        body += [f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.7"/>'
                 for x, y, rx, ry in ((760, 520, 150, 36), (860, 500, 90, 30), (300, 860, 120, 26))]
    for i, colour in enumerate(hills_colours):
        body.append(f'<path d="{_wave(1420 + i * 150, 60 - i * 10, 73 + i)}" fill="{colour}"/>')
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(1560, H - 20)
        r = rng.uniform(6, 12) * (y - 1400) / 500
        colour = flowers[int(rng.uniform(0, len(flowers) - 0.01))]
        body.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{colour}" opacity="0.9"/>'
                    f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r * 0.35)}" fill="#FFE9A0" opacity="0.9"/>')
    return [defs], body


def lake(bright):
    if bright:
        defs, sky = _sky([(0, "#FF9E7A"), (0.45, "#FFC9A0"), (1, "#FFE8D0")])
        far, water_top, water_low, glint = "#B07AA8", "#9AB8F0", "#6E8FD8", 0.6
        stars = ""
    else:
        defs, sky = _sky([(0, "#0A0E30"), (0.5, "#1A2056"), (1, "#2A3070")])
        far, water_top, water_low, glint = "#1A1F4A", "#1C2A5A", "#101A40", 0.3
        stars = _stars(81, 100, 0, 1000, (0.12, 0.55))
    defs = [defs, linear("water", [(0, water_top), (1, water_low)])]
    light = "#FFF1D0" if bright else "#EDE6FF"
    body = [sky, stars, f'<circle cx="720" cy="{900 if bright else 420}" r="{110 if bright else 70}" fill="{light}" opacity="0.9"/>',
            _mountains(82, 1260, 4, 140, 300, far),
            f'<rect y="1260" width="{W}" height="{H - 1260}" fill="url(#water)"/>',
            # The light's reflection, broken by the water.
            "".join(f'<rect x="{num(720 - w / 2)}" y="{y}" width="{num(w)}" height="6" rx="3" fill="{light}" opacity="0.45"/>'
                    for y, w in ((1300, 200), (1340, 150), (1385, 170), (1430, 110), (1480, 130), (1540, 80)))]
    rng = Rng(83)
    for _ in range(26):
        x, y = rng.uniform(40, W - 40), rng.uniform(1290, H - 40)
        w = rng.uniform(40, 160)
        body.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="4" rx="2" fill="#FFFFFF" '
                    f'opacity="{num(glint * rng.uniform(0.3, 1))}"/>')
    body.append(_pines(84, 1280, 10, 70, 130, far))
    return defs, body


SCENES = {"hills": hills, "sea": sea, "forest": forest, "aurora": aurora, "desert": desert, "city": city,
          "mountains": mountains, "space": space, "meadow": meadow, "lake": lake}


def names():
    out = {}
    for name in SCENES:
        out[f"backgrounds/{name}/play"] = (W, H)
        out[f"backgrounds/{name}/home"] = (W, H)
        out[f"backgrounds/{name}/thumb"] = (THUMB_W, THUMB_H)
    return out


def thumb(defs, body):
    """The home picture cut to the collection's 2:3 card, with rounded corners and a pale edge."""
    view_h = W * THUMB_H / THUMB_W
    top = H - view_h - 120
    corner = 24 * W / THUMB_W
    clip = (f'<clipPath id="card"><rect y="{num(top)}" width="{W}" height="{num(view_h)}" rx="{num(corner)}"/>'
            f'</clipPath>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{THUMB_W}" height="{THUMB_H}" '
            f'viewBox="0 {num(top)} {W} {num(view_h)}">\n<defs>\n' + "\n".join(defs + [clip]) + "\n</defs>\n"
            + '<g clip-path="url(#card)">\n' + "\n".join(body) + "\n</g>\n"
            + f'<rect x="8" y="{num(top + 8)}" width="{W - 16}" height="{num(view_h - 16)}" rx="{num(corner - 8)}" '
            f'fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="14"/>\n</svg>\n')


def generate(collector):
    for name, scene in SCENES.items():
        for part, bright in (("play", False), ("home", True)):
            defs, body = scene(bright)
            collector.add(f"backgrounds/{name}/{part}", document(W, H, defs, body))
        defs, body = scene(True)
        collector.add(f"backgrounds/{name}/thumb", thumb(defs, body))

