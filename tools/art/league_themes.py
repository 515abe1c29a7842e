#!/usr/bin/env python3
"""Draws the pictures of each league's look into assets/art/league/<league>/.

Every league dresses the same parts (the tournament screen's header, title, crown strip and bars, the home screen's
button, the leaderboard's rows and the demotion's glowing crown) in the hue of its crown. Run it again after changing
a hue or a shape; the files it writes are committed.

    tools/art/league_themes.py
"""

import pathlib
import re

ART = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "league"

PAPER = "#fffaf0"
# The foot of the home screen's caption pills: the paper with a sixth of the stitch's tan in it.
CAPTION_PAPER = "#f9f0e0"
INK = "#5b3a2e"
GOLD = ("#ffe97a", "#ffc22e", "#e8920f", "#8a4a08")

# light, base, lip, outline: the hues of docs/art.md, as the crowns wear them.
LEAGUES = {
    "wool": ("#ffffff", "#f4f1ff", "#c5bde6", "#3a2a5c"),
    "cotton": ("#9bea8c", "#4cc463", "#2c9a4c", "#175a30"),
    "linen": ("#8cc8ff", "#3d8bf2", "#2563cc", "#173a80"),
    "silk": ("#ffb0d2", "#f76fa8", "#d44688", "#7d1f52"),
    "cashmere": ("#bda4ff", "#8662e6", "#603fc0", "#35207a"),
    "velvet": ("#ff8a80", "#ee4b4b", "#c22c3c", "#741528"),
}
# Only the last league's board stands on a picture of its own; the others take the theme's colour.
LAST = "velvet"


def mix(one, other, share):
    """`share` of `other` in `one`."""
    a = [int(one[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in zip(a, b))


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>\n{defs}</defs>\n{body}</svg>\n')


def gradient(name, top, bottom, stop=0.65):
    return (f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="{stop}" stop-color="{bottom}"/></linearGradient>\n')


def num(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def rounded(x, y, w, h, r, **attrs):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    x, y, w, h, r = map(num, (x, y, w, h, r))
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" {extra}/>\n'


def stitch(x, y, w, h, r, color, opacity=1.0, width=6):
    return rounded(x, y, w, h, r, fill="none", stroke=color, stroke_width=width, stroke_dasharray="21 15",
                   stroke_linecap="round", stroke_opacity=opacity)


def plate(w, h, r, fill_top, fill_bottom, outline, lip, stitch_color, stitch_opacity=0.9):
    """A raised, stitched patch: an outline, a lip below, a gradient face, a highlight and a dashed seam."""
    defs = gradient("face", fill_top, fill_bottom)
    o = 5
    body = rounded(o, o, w - 2 * o, h - 2 * o, r, fill=outline)
    body += rounded(o + 5, o + 5, w - 2 * o - 10, h - 2 * o - 10, r - 5, fill=lip)
    body += rounded(o + 5, o + 5, w - 2 * o - 10, h - 2 * o - 20, r - 5, fill="url(#face)")
    inset = 18
    body += stitch(inset, inset, w - 2 * inset, h - 2 * inset - 8, max(r - inset, 4), stitch_color, stitch_opacity)
    body += (f'<path d="M{o + r * 0.8:.0f} {o + 14} L{min(w * 0.3, o + r * 0.8 + 120):.0f} {o + 14}" '
             f'stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.55"/>\n')
    return svg(w, h, body, defs)


def sparkle(x, y, size, opacity):
    s, t = size, size * 0.28
    return (f'<path d="M{x} {y - s}Q{x + t} {y - t} {x + s} {y}Q{x + t} {y + t} {x} {y + s}'
            f'Q{x - t} {y + t} {x - s} {y}Q{x - t} {y - t} {x} {y - s}Z" fill="#ffffff" fill-opacity="{opacity}"/>\n')


def knit(x0, y0, x1, y1, color, opacity, step=36):
    """Rows of knitted stitches: a V for each loop."""
    out = []
    row = 0
    y = y0
    while y < y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1:
            out.append(f"M{x:.0f} {y:.0f}L{x + step / 4:.0f} {y + step / 2.4:.0f}L{x + step / 2:.0f} {y:.0f}")
            x += step
        y += step / 2
        row += 1
    return (f'<path d="{" ".join(out)}" fill="none" stroke="{color}" stroke-width="5" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke-opacity="{opacity}"/>\n')


def top_background(light, base, lip, outline):
    """The header's face: the league's felt under a knit and a few sparkles."""
    w, h = 1000, 400
    defs = gradient("face", mix(light, base, 0.55), mix(base, lip, 0.6), 1)
    body = rounded(0, 0, w, h, 44, fill="url(#face)")
    body += knit(36, 30, w - 36, h - 30, "#ffffff", 0.18)
    for x, y, s in ((90, 70, 18), (930, 90, 22), (470, 48, 12), (60, 330, 14), (950, 320, 16), (560, 360, 10)):
        body += sparkle(x, y, s, 0.7)
    body += stitch(16, 16, w - 32, h - 32, 30, "#ffffff", 0.6)
    return svg(w, h, body, defs)


def ribbon(w, h, top, bottom, lip, outline, tails):
    """A stitched ribbon; with tails, folded ends stand out behind it."""
    defs = gradient("face", top, bottom)
    body = ""
    band_x = 70 if tails else 6
    if tails:
        tail_h = h * 0.62
        ty = h * 0.3
        for side in (0, 1):
            x_out = 6 if side == 0 else w - 6
            x_in = band_x + 40 if side == 0 else w - band_x - 40
            notch = 30 if side == 0 else -30
            d = (f"M{x_in} {num(ty)}L{x_out} {num(ty)}L{x_out + notch} {num(ty + tail_h / 2)}"
                 f"L{x_out} {num(ty + tail_h)}L{x_in} {num(ty + tail_h)}Z")
            body += f'<path d="{d}" fill="{lip}" stroke="{outline}" stroke-width="9" stroke-linejoin="round"/>\n'
    bw = w - 2 * band_x
    bh = h * 0.78 if tails else h - 12
    r = bh * 0.42
    body += rounded(band_x, 6, bw, bh, r, fill=outline)
    body += rounded(band_x + 6, 12, bw - 12, bh - 12, r - 6, fill=lip)
    body += rounded(band_x + 6, 12, bw - 12, bh - 24, r - 6, fill="url(#face)")
    body += stitch(band_x + 20, 24, bw - 40, bh - 48, max(r - 20, 4), "#ffffff", 0.75)
    body += (f'<path d="M{band_x + r:.0f} 26L{band_x + r + bw * 0.22:.0f} 26" stroke="#ffffff" stroke-width="9" '
             f'stroke-linecap="round" stroke-opacity="0.55"/>\n')
    return svg(w, h, body, defs)


def progress_fill(light, base, lip, outline):
    """The fill of the points bar: round ends that keep their shape while the middle stretches."""
    w, h = 240, 70
    defs = gradient("face", light, base, 0.6)
    body = rounded(0, 0, w, h, h / 2, fill=lip)
    body += rounded(0, 0, w, h - 9, (h - 9) / 2, fill="url(#face)")
    body += f'<path d="M30 15L{w - 30} 15" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.5"/>\n'
    return svg(w, h, body, defs)


def rosette(light, base, lip, outline):
    """The face of the home screen's button: a stitched rosette behind the crown."""
    size, c = 256, 128
    import math
    points = []
    bumps = 16
    for i in range(bumps * 2):
        angle = math.pi * i / bumps
        radius = 122 if i % 2 == 0 else 108
        points.append(f"{c + radius * math.cos(angle):.1f} {c + radius * math.sin(angle):.1f}")
    # A pale heart, so that the crown of the same hue stands out on it, the deep red of velvet too.
    defs = gradient("face", PAPER, mix(PAPER, light, 0.3), 0.8) + gradient("petal", light, base, 0.7)
    body = f'<path d="M{"L".join(points)}Z" fill="url(#petal)" stroke="{outline}" stroke-width="8" stroke-linejoin="round"/>\n'
    body += f'<circle cx="{c}" cy="{c}" r="100" fill="{lip}"/>\n'
    body += f'<circle cx="{c}" cy="{c - 5}" r="95" fill="url(#face)"/>\n'
    body += (f'<circle cx="{c}" cy="{c - 5}" r="82" fill="none" stroke="{lip}" stroke-width="6" '
             f'stroke-dasharray="19 13" stroke-linecap="round" stroke-opacity="0.9"/>\n')
    body += '<path d="M70 82Q84 62 106 54" stroke="#ffffff" stroke-width="9" stroke-linecap="round" fill="none" stroke-opacity="0.6"/>\n'
    return svg(size, size, body, defs)


def frame(edge):
    """A row's rim in the league's hue, open in the middle so that the tile's paper and seam show; it nine-slices by
    40, so it has no dashes to stretch."""
    w, h = 300, 150
    body = rounded(4, 4, w - 8, h - 8, 30, fill="none", stroke=edge, stroke_width=7)
    body += f'<path d="M30 6Q6 6 6 30L6 120Q6 144 30 144L30 6Z" fill="{edge}"/>\n'
    return svg(w, h, body)


def tag(w, h, r, top, bottom, edge):
    """A flat plate for ink: the paper in the league's tint within a thin rim of its hue. Its corners lie within the
    margins by which it nine-slices."""
    defs = gradient("face", top, bottom, 1)
    body = rounded(3, 3, w - 6, h - 6, r - 3, fill="url(#face)", stroke=edge, stroke_width=6)
    body += (f'<path d="M{num(r)} 16L{num(min(w * 0.4, r + 70))} 16" stroke="#ffffff" stroke-width="7" '
             f'stroke-linecap="round" stroke-opacity="0.7"/>\n')
    return svg(w, h, body, defs)


def glow_crown(key, light, base, lip, outline):
    """The crown of a league that the player leaves, glowing in its light."""
    crown = (ART / f"crown_{key}.svg").read_text()
    inner_defs = re.search(r"<defs>\n(.*?)</defs>", crown, re.S).group(1)
    inner = re.search(r"</defs>\n(.*)</svg>", crown, re.S).group(1)
    inner_defs = inner_defs.replace('id="g"', 'id="crown"').replace('id="gold"', 'id="crowngold"')
    inner = inner.replace("url(#g)", "url(#crown)").replace("url(#gold)", "url(#crowngold)")
    defs = inner_defs + (
        '<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff6c2" stop-opacity="0.95"/>'
        f'<stop offset="0.55" stop-color="{light}" stop-opacity="0.55"/>'
        f'<stop offset="1" stop-color="{base}" stop-opacity="0"/></radialGradient>\n')
    body = '<circle cx="128" cy="128" r="128" fill="url(#glow)"/>\n'
    for x, y, s in ((40, 46, 14), (220, 60, 12), (214, 214, 10), (36, 200, 9)):
        body += sparkle(x, y, s, 0.9)
    body += f'<g transform="translate(128 132) scale(0.9 0.9) translate(-128 -128)">\n{inner}</g>\n'
    return svg(256, 256, body, defs)


def bottom_background(light, base, lip, outline):
    """The last league's board: velvet in wales that keep their look however tall the board grows."""
    w, h = 940, 1400
    defs = gradient("face", mix(base, lip, 0.3), mix(lip, outline, 0.35), 1)
    body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#face)"/>\n'
    wales = " ".join(f"M{x} 0L{x} {h}" for x in range(18, w, 36))
    body += f'<path d="{wales}" stroke="#ffffff" stroke-width="10" stroke-opacity="0.07"/>\n'
    for x, y, s in ((70, 120, 14), (870, 300, 12), (120, 900, 12), (820, 1200, 14), (480, 640, 9)):
        body += sparkle(x, y, s, 0.35)
    return svg(w, h, body, defs)


def parts(key, hue):
    light, base, lip, outline = hue
    pale = mix(PAPER, light, 0.35)
    # The wool's white needs its lavender to show against the paper.
    edge = lip if key == "wool" else base
    ribbon_top, ribbon_bottom = (base, lip) if key == "wool" else (light, base)
    yield "crown_glow", glow_crown(key, light, base, lip, outline)
    yield "top", top_background(light, base, lip, outline)
    yield "icons_back", plate(860, 230, 64, PAPER, pale, edge, mix(edge, outline, 0.3), lip)
    yield "title_plate", ribbon(760, 200, ribbon_top, ribbon_bottom, lip, outline, True)
    yield "title_label", ribbon(520, 120, ribbon_top, ribbon_bottom, lip, outline, False)
    yield "progress_fill", progress_fill(light, base, lip, outline)
    yield "upgrade_back", plate(860, 120, 56, pale, mix(pale, light, 0.3), edge, mix(edge, outline, 0.3), lip)
    yield "button_back", rosette(light, base, lip, outline)
    # The home screen's caption under the crown: the paper of the other captions beside it, in a rim of the league's
    # hue; the wool's white rim would read as grey, so it takes its lavender, deepened as the others' rims are.
    label_edge, label_seam = edge, lip
    if key == "wool":
        label_edge = mix(mix(lip, outline, 0.15), "#7a5ce0", 0.35)
        label_seam = mix(label_edge, outline, 0.35)
    yield "button_label", plate(380, 116, 56, PAPER, CAPTION_PAPER, label_edge, mix(label_edge, outline, 0.3),
                                label_seam, 0.7)
    yield "button_rank", plate(168, 112, 40, ribbon_top, ribbon_bottom, outline, lip, "#ffffff", 0.7)
    yield "board_league", tag(240, 88, 44, PAPER, pale, edge)
    yield "board_rank", tag(280, 192, 56, PAPER, pale, edge)
    yield "board_row", frame(edge)
    if key == LAST:
        yield "bottom", bottom_background(light, base, lip, outline)


def main():
    for key, hue in LEAGUES.items():
        folder = ART / key
        folder.mkdir(exist_ok=True)
        for name, text in parts(key, hue):
            (folder / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
