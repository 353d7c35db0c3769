#!/usr/bin/python3
"""Draw the program's pictures and write them into assets/.

  icon.png       72 x 72 application icon: a sailing boat with white sails
                 and a red pennant on blue water, green hills, light blue sky.
  atom.jpg       360 x 360 atom model: three violet electron orbits with
                 electrons around a nucleus, on black.
  glassware.gif  341 x 275 photo-like still life of laboratory glassware
                 (Erlenmeyer and round-bottom flasks, a beaker, test tubes
                 with coloured liquids) on a bench before a light wall.

Everything is drawn from scratch with PIL. All randomness uses fixed seeds,
so running the script again produces the same files.

Usage: /usr/bin/python3 tools/draw_assets.py
"""

import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

ASSETS = Path(__file__).resolve().parent.parent / "assets"


# ---------------------------------------------------------------- helpers

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def vertical_gradient(size, stops):
    """RGB image whose colour runs through stops [(t, colour), ...] top to bottom."""
    w, h = size
    col = Image.new("RGB", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                px[0, y] = mix(c0, c1, (t - t0) / max(1e-9, t1 - t0))
                break
    return col.resize((w, h), Image.NEAREST)


def profile_row(func, n=256):
    """One-row L image with func(t) (0..1 -> 0..1) sampled across it."""
    row = Image.new("L", (n, 1))
    row.putdata([max(0, min(255, int(round(255 * func(i / (n - 1)))))) for i in range(n)])
    return row


def stretch_rows(mask, row):
    """Paint `row` across every row of `mask`, stretched between the row's
    leftmost and rightmost set pixel. Gives cylinder-like shading that
    follows the outline of the shape (cones, spheres, tubes)."""
    out = Image.new("L", mask.size, 0)
    w, h = mask.size
    bbox = mask.getbbox()
    if not bbox:
        return out
    for y in range(bbox[1], bbox[3]):
        rb = mask.crop((0, y, w, y + 1)).getbbox()
        if not rb:
            continue
        x0, _, x1, _ = rb
        out.paste(row.resize((x1 - x0, 1), Image.BILINEAR), (x0, y))
    return ImageChops.multiply(out, mask)


def scale_alpha(mask, factor):
    return mask.point(lambda v: int(v * factor))


def solid(size, colour):
    return Image.new("RGB", size, colour)


def over(base, colour_img, alpha):
    """Composite colour_img onto the RGB base through L alpha, in place."""
    base.paste(colour_img, (0, 0), alpha)


# ------------------------------------------------------------------- icon

def draw_icon():
    S = 8                      # supersampling factor
    N = 72 * S

    def p(*xy):
        return [v * S for v in xy]

    img = vertical_gradient((N, N), [(0.0, (120, 190, 245)), (0.55, (200, 232, 252)), (1.0, (200, 232, 252))])
    d = ImageDraw.Draw(img)
    ink = (22, 34, 70)
    lw = int(1.4 * S)

    # sun
    d.ellipse(p(50, 6, 64, 20), fill=(255, 214, 70), outline=(230, 150, 30), width=lw)

    # hills: far one darker, near one lighter, both outlined
    d.ellipse(p(-14, 26, 40, 70), fill=(52, 135, 58), outline=(24, 80, 34), width=lw)
    d.ellipse(p(26, 30, 92, 74), fill=(90, 180, 70), outline=(30, 95, 38), width=lw)

    # water
    water = vertical_gradient((N, 28 * S), [(0.0, (40, 120, 215)), (1.0, (18, 64, 160))])
    img.paste(water, (0, 44 * S))
    d.line(p(0, 44, 72, 44), fill=(20, 60, 140), width=lw)
    for y, x0, x1 in ((52, 2, 14), (58, 52, 68), (65, 6, 22), (66, 40, 60), (54, 58, 70)):
        d.arc(p(x0, y - 3, (x0 + x1) / 2, y + 3), 200, 340, fill=(170, 215, 250), width=int(1.6 * S))
        d.arc(p((x0 + x1) / 2, y - 3, x1, y + 3), 200, 340, fill=(170, 215, 250), width=int(1.6 * S))

    # reflection under the hull
    d.polygon(p(18, 61, 54, 61, 50, 66, 22, 66), fill=(22, 70, 165))

    # mast
    d.rectangle(p(34.6, 7, 37.4, 55), fill=(90, 55, 30), outline=ink, width=int(0.8 * S))

    # sails
    d.polygon(p(38.5, 10, 38.5, 49, 61, 49), fill=(255, 255, 255), outline=ink, width=lw)
    d.polygon(p(33.5, 14, 33.5, 49, 14, 49), fill=(244, 246, 250), outline=ink, width=lw)
    d.line(p(38.5, 10, 61, 49), fill=ink, width=lw)      # thicker leech

    # pennant
    d.polygon(p(37.2, 3.5, 37.2, 10.5, 50, 7), fill=(225, 30, 35), outline=(120, 10, 15), width=int(1.0 * S))

    # hull
    d.polygon(p(10, 50, 62, 50, 54, 61, 18, 61), fill=(180, 48, 40), outline=ink, width=lw)
    d.line(p(12.5, 53.5, 59.5, 53.5), fill=(250, 240, 225), width=int(1.6 * S))

    # frame keeps the edge readable on light and dark backgrounds
    d.rectangle([0, 0, N - 1, N - 1], outline=(20, 50, 110), width=S)

    icon = img.resize((72, 72), Image.LANCZOS)
    icon.save(ASSETS / "icon.png", optimize=True)


# ------------------------------------------------------------------- atom

def ellipse_points(cx, cy, rx, ry, angle_deg, n=720):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for i in range(n + 1):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def draw_atom():
    S = 4
    N = 360 * S
    c = N / 2
    rx, ry = 160 * S, 56 * S
    angles = (90, 30, 150)

    # glow layer (blurred thick orbits) + sharp layer (thin bright orbits)
    glow = Image.new("RGB", (N, N), (0, 0, 0))
    gd = ImageDraw.Draw(glow)
    sharp = Image.new("RGB", (N, N), (0, 0, 0))
    sd = ImageDraw.Draw(sharp)
    for ang in angles:
        pts = ellipse_points(c, c, rx, ry, ang)
        gd.line(pts, fill=(120, 40, 200), width=14 * S, joint="curve")
        sd.line(pts, fill=(190, 120, 255), width=int(2.6 * S), joint="curve")
    glow = glow.filter(ImageFilter.GaussianBlur(9 * S))
    img = ImageChops.add(glow, sharp)

    # nucleus: a soft violet halo, then a cluster of shaded protons and neutrons
    halo = Image.new("L", (N, N), 0)
    ImageDraw.Draw(halo).ellipse([c - 48 * S, c - 48 * S, c + 48 * S, c + 48 * S], fill=140)
    halo = halo.filter(ImageFilter.GaussianBlur(20 * S))
    over(img, solid((N, N), (150, 70, 230)), halo)

    rnd = random.Random(7)
    balls = []
    r = 11 * S
    # a compact pile: centre ball, rings of six and twelve-ish, jittered
    layout = [(0, 0)]
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        layout.append((1.75 * r * math.cos(a), 1.75 * r * math.sin(a)))
    for k in range(7):
        a = k * 2 * math.pi / 7
        layout.append((1.05 * r * math.cos(a), 1.05 * r * math.sin(a)))
    for i, (x, y) in enumerate(layout):
        balls.append((x + rnd.uniform(-2, 2) * S, y + rnd.uniform(-2, 2) * S, i % 2 == 0))
    # outer ring first so the inner ones sit on top
    balls.sort(key=lambda b: -math.hypot(b[0], b[1]))

    def ball(x, y, proton):
        base = (215, 55, 70) if proton else (120, 130, 165)
        dark = mix(base, (0, 0, 0), 0.65)
        light = mix(base, (255, 255, 255), 0.55)
        m = Image.new("L", (N, N), 0)
        ImageDraw.Draw(m).ellipse([c + x - r, c + y - r, c + x + r, c + y + r], fill=255)
        img.paste(dark, (0, 0), m)
        # shading: concentric circles shifted towards the upper-left light
        steps = 18
        for s in range(1, steps + 1):
            t = s / steps
            rr = r * (1 - 0.82 * t)
            ox, oy = -0.35 * r * t, -0.35 * r * t
            col = mix(dark, base, min(1, t * 1.6)) if t < 0.62 else mix(base, light, (t - 0.62) / 0.38)
            ImageDraw.Draw(img).ellipse([c + x + ox - rr, c + y + oy - rr, c + x + ox + rr, c + y + oy + rr], fill=col)

    for x, y, proton in balls:
        ball(x, y, proton)

    # electrons: glowing dots on the orbits
    eglow = Image.new("L", (N, N), 0)
    ed = ImageDraw.Draw(eglow)
    dots = []
    for ang, t in ((90, 0.35), (30, 2.3), (150, 4.1), (90, 3.9), (30, 5.6), (150, 1.2)):
        a = math.radians(ang)
        x, y = rx * math.cos(t), ry * math.sin(t)
        px = c + x * math.cos(a) - y * math.sin(a)
        py = c + x * math.sin(a) + y * math.cos(a)
        dots.append((px, py))
        ed.ellipse([px - 20 * S, py - 20 * S, px + 20 * S, py + 20 * S], fill=255)
    eglow = eglow.filter(ImageFilter.GaussianBlur(8 * S))
    over(img, solid((N, N), (170, 110, 255)), scale_alpha(eglow, 0.8))
    d = ImageDraw.Draw(img)
    for px, py in dots:
        d.ellipse([px - 8 * S, py - 8 * S, px + 8 * S, py + 8 * S], fill=(205, 160, 255))
        d.ellipse([px - 5.5 * S, py - 5.5 * S, px + 5.5 * S, py + 5.5 * S], fill=(245, 230, 255))
        d.ellipse([px - 4.5 * S, py - 5 * S, px - 1 * S, py - 1.5 * S], fill=(255, 255, 255))

    atom = img.resize((360, 360), Image.LANCZOS)
    atom.save(ASSETS / "atom.jpg", quality=92, optimize=True, progressive=False)


# -------------------------------------------------------------- glassware

class Scene:
    """Supersampled canvas with helpers for glass and liquid."""

    def __init__(self, w, h, s):
        self.s = s
        self.W, self.H = w * s, h * s
        self.img = Image.new("RGB", (self.W, self.H))

    def mask(self):
        return Image.new("L", (self.W, self.H), 0)

    def P(self, *xy):
        return [v * self.s for v in xy]

    def shadow(self, box, strength=120, blur=6):
        m = self.mask()
        ImageDraw.Draw(m).ellipse(self.P(*box), fill=strength)
        m = m.filter(ImageFilter.GaussianBlur(blur * self.s))
        over(self.img, solid(self.img.size, (60, 52, 45)), m)

    def glass(self, m, tint=(215, 230, 232), edge=(70, 85, 90)):
        """Clear glass: see-through in the middle, denser towards the edges,
        a dark rim line, bright streaks where the light hits."""
        body = stretch_rows(m, profile_row(lambda t: 0.10 + 0.75 * abs(2 * t - 1) ** 6))
        over(self.img, solid(self.img.size, tint), body)
        inner = m.filter(ImageFilter.MinFilter(2 * int(self.s * 0.8) + 1))
        rim = ImageChops.subtract(m, inner).filter(ImageFilter.GaussianBlur(self.s * 0.4))
        over(self.img, solid(self.img.size, edge), scale_alpha(rim, 0.75))
        self.highlights(m, 0.22, 0.05, 0.85)
        self.highlights(m, 0.80, 0.025, 0.45)

    def highlights(self, m, pos, width, strength):
        def f(t):
            return strength * math.exp(-((t - pos) / width) ** 2)
        hl = stretch_rows(m, profile_row(f)).filter(ImageFilter.GaussianBlur(self.s * 0.7))
        hl = ImageChops.multiply(hl, m)
        over(self.img, solid(self.img.size, (255, 255, 255)), hl)

    def liquid(self, m, colour, surface=None, alpha=0.88):
        """Coloured liquid shaded like a lit cylinder, optional surface ellipse."""
        dark = mix(colour, (0, 0, 0), 0.55)
        light = mix(colour, (255, 255, 255), 0.35)
        self.img.paste(dark, (0, 0), scale_alpha(m, alpha))
        shade = stretch_rows(m, profile_row(lambda t: math.sin(math.pi * t) ** 0.7))
        over(self.img, solid(self.img.size, colour), scale_alpha(shade, alpha))
        glow = stretch_rows(m, profile_row(lambda t: 0.55 * math.exp(-((t - 0.62) / 0.16) ** 2)))
        over(self.img, solid(self.img.size, light), glow)
        if surface:
            sm = self.mask()
            ImageDraw.Draw(sm).ellipse(self.P(*surface), fill=230)
            over(self.img, solid(self.img.size, mix(colour, (255, 255, 255), 0.45)), sm)
            ImageDraw.Draw(self.img).ellipse(self.P(*surface), outline=mix(colour, (0, 0, 0), 0.3),
                                             width=max(1, self.s // 2))


def erlenmeyer_outline(cx, top, base, neck_w, body_w, neck_h):
    """Polygon of a conical flask (flat bottom with rounded corners)."""
    nw, bw = neck_w / 2, body_w / 2
    shoulder = top + neck_h
    pts = [(cx - nw - 2, top), (cx + nw + 2, top), (cx + nw, top + 3), (cx + nw, shoulder)]
    # right flank with a rounded foot
    pts += [(cx + bw - 6, base - 7)]
    for k in range(7):
        a = math.radians(-30 + 120 * k / 6)
        pts.append((cx + bw - 7 + 6 * math.cos(a) * 0.9, base - 6 + 6 * math.sin(a)))
    for k in range(7):
        a = math.radians(90 + 120 * k / 6)
        pts.append((cx - bw + 7 + 6 * math.cos(a) * 0.9, base - 6 + 6 * math.sin(a)))
    pts += [(cx - bw + 6, base - 7), (cx - nw, shoulder), (cx - nw, top + 3)]
    return pts


def draw_glassware():
    W, H, S = 341, 275, 3
    sc = Scene(W, H, S)
    P = sc.P
    bench_y = 178

    # wall: warm light grey, brighter upper left (window light), soft vignette
    wall = vertical_gradient((sc.W, bench_y * S), [(0, (226, 228, 224)), (1, (196, 198, 194))])
    lightspot = Image.new("L", wall.size, 0)
    ImageDraw.Draw(lightspot).ellipse(P(-60, -80, 200, 170), fill=150)
    lightspot = lightspot.filter(ImageFilter.GaussianBlur(50 * S))
    over(wall, solid(wall.size, (248, 248, 244)), lightspot)
    sc.img.paste(wall, (0, 0))
    # faint tile joints on the wall
    d = ImageDraw.Draw(sc.img)
    for y in range(22, bench_y, 44):
        d.line(P(0, y, W, y), fill=(205, 207, 203), width=S // 2 + 1)
    for row, y in enumerate(range(0, bench_y, 44)):
        for x in range(-30 + (row % 2) * 33, W, 66):
            d.line(P(x, y + 22, x, min(bench_y, y + 66)), fill=(205, 207, 203), width=S // 2 + 1)

    # bench: dark resin top with a brighter back edge, gradient towards the viewer
    bench = vertical_gradient((sc.W, sc.H - bench_y * S), [(0, (92, 86, 80)), (0.12, (120, 112, 104)),
                                                           (1, (72, 66, 60))])
    sc.img.paste(bench, (0, bench_y * S))
    d.line(P(0, bench_y, W, bench_y), fill=(150, 144, 136), width=2 * S)
    # reflection of the wall light on the bench
    refl = Image.new("L", (sc.W, sc.H), 0)
    ImageDraw.Draw(refl).ellipse(P(-40, bench_y + 6, 220, bench_y + 60), fill=60)
    refl = refl.filter(ImageFilter.GaussianBlur(20 * S))
    over(sc.img, solid(sc.img.size, (190, 184, 176)), refl)

    # --- round-bottom flask on a cork ring (back middle)
    fcx, fcy, fr = 152, 166, 36
    sc.shadow((fcx - 30, 200, fcx + 52, 216), 150, 5)
    cork = sc.mask()
    ImageDraw.Draw(cork).ellipse(P(fcx - 24, 195, fcx + 24, 212), fill=255)
    sc.img.paste((128, 86, 52), (0, 0), cork)
    over(sc.img, solid(sc.img.size, (170, 120, 76)),
         stretch_rows(cork, profile_row(lambda t: 0.8 * math.sin(math.pi * t) ** 2)))
    ImageDraw.Draw(sc.img).ellipse(P(fcx - 16, 197, fcx + 16, 203), fill=(96, 62, 36))

    rb = sc.mask()
    rd = ImageDraw.Draw(rb)
    rd.ellipse(P(fcx - fr, fcy - fr, fcx + fr, fcy + fr), fill=255)
    rd.rectangle(P(fcx - 8, fcy - fr - 58, fcx + 8, fcy - fr + 6), fill=255)
    rd.ellipse(P(fcx - 11, fcy - fr - 62, fcx + 11, fcy - fr - 55), fill=255)
    liq = sc.mask()
    ImageDraw.Draw(liq).ellipse(P(fcx - fr + 2, fcy - fr + 2, fcx + fr - 2, fcy + fr - 2), fill=255)
    ImageDraw.Draw(liq).rectangle(P(0, 0, W, fcy - 4), fill=0)
    sc.liquid(liq, (236, 128, 26), surface=(fcx - fr + 3, fcy - 8, fcx + fr - 3, fcy))
    sc.glass(rb)
    # spherical sheen on the bulb
    sheen = sc.mask()
    ImageDraw.Draw(sheen).ellipse(P(fcx - 26, fcy - 28, fcx - 8, fcy - 12), fill=200)
    over(sc.img, solid(sc.img.size, (255, 255, 255)), sheen.filter(ImageFilter.GaussianBlur(3 * S)))
    ImageDraw.Draw(sc.img).ellipse(P(fcx - 11, fcy - fr - 62, fcx + 11, fcy - fr - 55),
                                   outline=(90, 105, 110), width=S)

    # --- Erlenmeyer flask (front left)
    ecx, etop, ebase = 74, 92, 246
    sc.shadow((ecx - 40, ebase - 10, ecx + 62, ebase + 8), 170, 5)
    em = sc.mask()
    ImageDraw.Draw(em).polygon(P(*[v for xy in erlenmeyer_outline(ecx, etop, ebase, 24, 96, 40) for v in xy]),
                               fill=255)
    lm = sc.mask()
    ImageDraw.Draw(lm).polygon(
        P(*[v for xy in erlenmeyer_outline(ecx, etop, ebase - 2, 20, 92, 40) for v in xy]), fill=255)
    ImageDraw.Draw(lm).rectangle(P(0, 0, W, 186), fill=0)
    # surface width at y=186 along the conical flank
    frac = (186 - (etop + 40)) / ((ebase - 7) - (etop + 40))
    half = lerp(12, 42, frac)
    sc.liquid(lm, (40, 170, 70), surface=(ecx - half + 1, 182, ecx + half - 1, 190))
    sc.glass(em)
    d = ImageDraw.Draw(sc.img)
    d.ellipse(P(ecx - 14, etop - 3, ecx + 14, etop + 3), outline=(90, 105, 110), width=S)
    # white printed graduations
    for i, y in enumerate(range(200, 236, 11)):
        d.line(P(ecx + 12, y, ecx + 24 - (i % 2) * 5, y), fill=(245, 245, 245), width=S)

    # --- beaker (front right of centre)
    bx0, bx1, btop, bbase = 196, 262, 150, 250
    sc.shadow((bx0 - 2, bbase - 10, bx1 + 24, bbase + 8), 170, 5)
    bm = sc.mask()
    bd = ImageDraw.Draw(bm)
    bd.rounded_rectangle(P(bx0, btop, bx1, bbase), radius=5 * S, fill=255)
    bd.rectangle(P(bx0, btop, bx1, btop + 10), fill=255)
    bd.polygon(P(bx0 - 6, btop - 3, bx0 + 6, btop - 2, bx0 + 6, btop + 8), fill=255)   # spout
    blm = sc.mask()
    ImageDraw.Draw(blm).rounded_rectangle(P(bx0 + 2, 196, bx1 - 2, bbase - 2), radius=4 * S, fill=255)
    sc.liquid(blm, (40, 95, 210), surface=(bx0 + 2, 192, bx1 - 2, 200))
    sc.glass(bm)
    d = ImageDraw.Draw(sc.img)
    d.ellipse(P(bx0, btop - 4, bx1, btop + 4), outline=(90, 105, 110), width=S)
    for i, y in enumerate(range(170, 240, 12)):
        d.line(P(bx0 + 8, y, bx0 + (22 if i % 2 == 0 else 15), y), fill=(245, 245, 245), width=S)

    # --- test tube rack with three tubes (right, slightly further back)
    rx0, rx1 = 272, 338
    sc.shadow((rx0 - 4, 212, rx1 + 14, 228), 160, 5)
    rack_col = (168, 120, 72)
    d = ImageDraw.Draw(sc.img)
    # back board and legs
    d.rectangle(P(rx0, 168, rx1, 176), fill=mix(rack_col, (0, 0, 0), 0.25))
    d.rectangle(P(rx0, 176, rx0 + 5, 220), fill=mix(rack_col, (0, 0, 0), 0.15))
    d.rectangle(P(rx1 - 5, 176, rx1, 220), fill=mix(rack_col, (0, 0, 0), 0.15))
    d.rectangle(P(rx0, 212, rx1, 220), fill=mix(rack_col, (0, 0, 0), 0.1))

    tubes = ((284, (205, 30, 45), 150), (305, (235, 200, 30), 140), (326, (140, 50, 170), 158))
    for tx, col, level in tubes:
        tm = sc.mask()
        td = ImageDraw.Draw(tm)
        td.rectangle(P(tx - 7, 108, tx + 7, 196), fill=255)
        td.ellipse(P(tx - 7, 189, tx + 7, 203), fill=255)
        tl = sc.mask()
        tld = ImageDraw.Draw(tl)
        tld.rectangle(P(tx - 6, level, tx + 6, 196), fill=255)
        tld.ellipse(P(tx - 6, 190, tx + 6, 202), fill=255)
        sc.liquid(tl, col, surface=(tx - 6, level - 2, tx + 6, level + 2), alpha=0.92)
        sc.glass(tm)
        ImageDraw.Draw(sc.img).ellipse(P(tx - 8, 106, tx + 8, 110), outline=(90, 105, 110), width=S)

    # front rail of the rack over the tubes
    d = ImageDraw.Draw(sc.img)
    d.rectangle(P(rx0 - 2, 176, rx1 + 2, 186), fill=rack_col, outline=mix(rack_col, (0, 0, 0), 0.4), width=S)
    d.line(P(rx0, 178, rx1, 178), fill=mix(rack_col, (255, 255, 255), 0.3), width=S)

    # camera softness, then down to the final size
    img = sc.img.filter(ImageFilter.GaussianBlur(0.6 * S)).resize((W, H), Image.LANCZOS)

    # vignette and a little sensor grain for the photographic look
    vig = Image.new("L", (W, H), 0)
    ImageDraw.Draw(vig).rectangle([0, 0, W, H], fill=90)
    ImageDraw.Draw(vig).ellipse([-60, -50, W + 60, H + 50], fill=0)
    vig = vig.filter(ImageFilter.GaussianBlur(40))
    over(img, solid((W, H), (30, 28, 26)), vig)

    rnd = random.Random(1893)
    grain = Image.new("L", (W, H))
    grain.putdata([max(0, min(255, int(128 + rnd.gauss(0, 5)))) for _ in range(W * H)])
    grain_rgb = Image.merge("RGB", (grain, grain, grain))
    img = ImageChops.add(img, grain_rgb, 1.0, -128)

    pal = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
    pal.info.pop("transparency", None)
    pal.save(ASSETS / "glassware.gif", interlace=True, optimize=False)


# ------------------------------------------------------------ verification

def gif_is_interlaced(path):
    data = Path(path).read_bytes()
    flags = data[10]
    pos = 13 + (3 * (2 << (flags & 7)) if flags & 0x80 else 0)
    while data[pos] == 0x21:                     # skip extension blocks
        pos += 2
        while data[pos]:
            pos += data[pos] + 1
        pos += 1
    assert data[pos] == 0x2C, "image descriptor expected"
    return bool(data[pos + 9] & 0x40)


def verify():
    expect = (
        ("icon.png", "PNG", (72, 72), "RGB"),
        ("atom.jpg", "JPEG", (360, 360), "RGB"),
        ("glassware.gif", "GIF", (341, 275), "P"),
    )
    for name, fmt, size, mode in expect:
        with Image.open(ASSETS / name) as im:
            assert im.format == fmt, (name, im.format)
            assert im.size == size, (name, im.size)
            assert im.mode == mode, (name, im.mode)
            im.load()
            if fmt == "GIF":
                assert im.info.get("version") in (b"GIF87a", b"GIF89a"), im.info.get("version")
                assert len(im.getpalette()) // 3 <= 256
                assert gif_is_interlaced(ASSETS / name), "GIF not interlaced"
            print(f"{name}: {im.format} {im.size[0]}x{im.size[1]} {im.mode} {im.info.get('version', b'').decode()}")


def main():
    ASSETS.mkdir(exist_ok=True)
    draw_icon()
    draw_atom()
    draw_glassware()
    verify()


if __name__ == "__main__":
    main()
