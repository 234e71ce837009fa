"""Login backgrounds 173 (867 x 556) and 174 (895 x 571): a harbour at sunset seen through a
soft-edged vignette, with a framed panel where the login page sits.

Fixed places, in background coordinates (the window shows them 50 rows lower):
- the panel for the login page, 53,114 to 726,527, the same in both sizes;
- the beam the link signs hang from, level with their rope tops at y 46;
- the plate behind the close and minimize studs at (760, 30) and (760, 50);
- open sky above the panel between the second and third sign, where the logo goes.
The larger picture gains sea and cliff on the right and below; the panel does not move.

All of these are units, the pixels of the 100 % picture: drawn at scale s, every measure, blur,
offset and noise cell is s times as many pixels, and the seeded noise and placement stay the same.
"""
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import emblems
from paint import (brighten, contrast, fractal_noise, horizontal_gradient, modulate, pixel_box,
                   radial_mask, rgba, scaled_size, shape_mask, supersampled, tint, value_noise,
                   vertical_gradient)
from signs import wood

PANEL = (53, 114, 726, 527)
HORIZON = 102
SUN = (372, 98)
BEAM = (0, 36, 752, 47)
STUD_PLATE = (752, 23, 783, 74)


def sky(size, s):
    width, height = scaled_size(size, s)
    stops = [(0.0, rgba("#1c2c44")), (0.35, rgba("#4a4263")), (0.7, rgba("#b8675a")),
             (0.9, rgba("#f0a05a")), (1.0, rgba("#ffd08a"))]
    band = (width, round(HORIZON * s))
    image = vertical_gradient(band, stops)
    canvas = Image.new("RGBA", (width, height))
    canvas.paste(image, (0, 0))
    glow = radial_mask(band, scaled_size(SUN, s), 420 * s, falloff=2.2)
    canvas.alpha_composite(tint(glow, rgba("#ffcf7a", 210)))
    return canvas


def clouds(size, seed, s):
    """Long evening clouds, dusky above and lit gold along their undersides."""
    width = size[0]
    band = scaled_size((width, HORIZON), s)
    body = contrast(fractal_noise(band, 70 * s, seed, octaves=4, stretch=(5, 1)), 135, 205)
    fade = vertical_gradient(band, [(0.0, (0, 0, 0, 90)), (0.3, (0, 0, 0, 255)),
                                    (0.75, (0, 0, 0, 200)), (1.0, (0, 0, 0, 0))]).getchannel("A")
    body = ImageChops.multiply(body, fade).filter(ImageFilter.GaussianBlur(1 * s))
    underside = ImageChops.subtract(body, ImageChops.offset(body, 0, round(4 * s)))
    layer = Image.new("RGBA", scaled_size(size, s), (0, 0, 0, 0))
    layer.paste(tint(body.point(lambda v: v * 200 // 255), rgba("#6b4a63")), (0, 0))
    lit = horizontal_gradient(band, [(0.0, rgba("#e89a7a")), (SUN[0] / width, rgba("#ffe0a0")),
                                     (1.0, rgba("#d98a86"))])
    lit.putalpha(underside.filter(ImageFilter.GaussianBlur(1.5 * s)))
    layer.alpha_composite(lit)
    return layer


def islands(size, seed, s):
    rng = random.Random(seed)

    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        x = 0.0
        points = [(0, HORIZON * f)]
        while x < size[0]:
            rise = rng.choice([0, 0, 2, 5, 9, 14])
            points.append((x * f, (HORIZON - rise) * f))
            x += rng.uniform(14, 40)
        points += [(size[0] * f, HORIZON * f)]
        pen.polygon(points, fill=rgba("#6a4c5c"))
    return supersampled((size[0], HORIZON + 2), draw, 2, s)


def sea(size, seed, s):
    width, height = size
    water = vertical_gradient(scaled_size((width, height - HORIZON), s), [
        (0.0, rgba("#6b6570")), (0.06, rgba("#2f5460")), (0.4, rgba("#163a44")),
        (1.0, rgba("#0a1e25"))])
    ripples = contrast(value_noise(water.size, 6 * s, seed, stretch=(6, 0.4)), 150, 240)
    column = horizontal_gradient(water.size, [(0.0, (0, 0, 0, 0)), (SUN[0] / width - 0.12,
                                 (0, 0, 0, 0)), (SUN[0] / width, (0, 0, 0, 255)),
                                 (SUN[0] / width + 0.12, (0, 0, 0, 0)), (1.0, (0, 0, 0, 0))])
    depth = vertical_gradient(water.size, [(0.0, (0, 0, 0, 255)), (0.5, (0, 0, 0, 60)),
                                           (1.0, (0, 0, 0, 30))])
    sparkle = ImageChops.multiply(ripples, ImageChops.multiply(column.getchannel("A"),
                                                               depth.getchannel("A")))
    water.alpha_composite(tint(sparkle, rgba("#ffc778")))
    crests = contrast(value_noise(water.size, 5 * s, seed + 1, stretch=(5, 0.5)), 200, 250)
    water.alpha_composite(tint(crests, rgba("#8fb8b0", 60)))
    canvas = Image.new("RGBA", scaled_size(size, s))
    canvas.paste(water, (0, round(HORIZON * s)))
    return canvas


def sun(size, s):
    disc = shape_mask(size, lambda pen, f: pen.ellipse(
        ((SUN[0] - 20) * f, (SUN[1] - 20) * f, (SUN[0] + 20) * f, (SUN[1] + 20) * f), fill=255),
        s=s)
    below = Image.new("L", disc.size, 0)
    below.paste(255, scaled_size((0, 0, size[0], HORIZON), s))
    return tint(ImageChops.multiply(disc, below), rgba("#fff0c4"))


def cliff(size, seed, s):
    """A headland filling the right of the picture, with a lighthouse on its brow."""
    width, height = size
    pixels = scaled_size(size, s)
    rng = random.Random(seed)
    left = PANEL[2] + 12
    brow = 214

    def outline(f):
        points = [((left + 44) * f, height * f)]
        for k in range(1, 12):
            t = k / 12
            x = left + 44 - 34 * t + rng.uniform(-4, 4)
            points.append((x * f, (height - (height - brow - 40) * t) * f))
        points += [((left + 8) * f, (brow + 40) * f), ((left + 26) * f, (brow + 6) * f)]
        x = left + 26
        while x < width:
            x += rng.uniform(5, 11)
            points.append((x * f, (brow + rng.uniform(-4, 3)) * f))
        return points + [(width * f, height * f)]

    shape = outline(round(4 * s))
    rock = shape_mask(size, lambda pen, f: pen.polygon(shape, fill=255), s=s)
    texture = vertical_gradient(pixels, [(0.0, rgba("#6e4c3b")), (0.35, rgba("#46302a")),
                                         (1.0, rgba("#1c1416"))])
    strata = contrast(value_noise(pixels, 5 * s, seed, stretch=(7, 0.6)), 100, 230)
    texture = modulate(texture, strata, 0.68, 1.18)
    cracks = contrast(value_noise(pixels, 4 * s, seed + 1, stretch=(0.5, 6)), 200, 250)
    texture.alpha_composite(tint(cracks, rgba("#120b0b", 150)))
    sunlit = horizontal_gradient(pixels, [(0.0, (0, 0, 0, 0)), (left / width, (0, 0, 0, 0)),
                                          ((left + 10) / width, (0, 0, 0, 150)),
                                          ((left + 60) / width, (0, 0, 0, 0)), (1.0, (0, 0, 0, 0))])
    texture.alpha_composite(tint(sunlit.getchannel("A"), rgba("#e0864a")))
    texture.putalpha(rock)
    rim = ImageChops.subtract(rock, ImageChops.offset(rock, round(2 * s), round(2 * s)))
    texture.alpha_composite(tint(rim.filter(ImageFilter.GaussianBlur(1 * s)), rgba("#f09a55", 210)))
    grass = ImageChops.subtract(rock, ImageChops.offset(rock, 0, round(5 * s)))
    texture.alpha_composite(tint(grass.filter(ImageFilter.GaussianBlur(0.7 * s)),
                                 rgba("#6f7a38", 200)))
    return texture, brow


def lighthouse(size, base, s):
    width, height = size
    cx = (PANEL[2] + width) / 2 + 12
    top = base - 96

    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        body = [((cx - 15) * f, base * f), ((cx + 15) * f, base * f),
                ((cx + 10) * f, (top + 26) * f), ((cx - 10) * f, (top + 26) * f)]
        pen.polygon(body, fill=rgba("#e2cfa8"))
        for k, band in enumerate((0.25, 0.6)):
            y0, y1 = base - (base - top - 26) * band, base - (base - top - 26) * (band + 0.16)
            half0, half1 = 15 - 5 * band, 15 - 5 * (band + 0.16)
            pen.polygon([((cx - half0) * f, y0 * f), ((cx + half0) * f, y0 * f),
                         ((cx + half1) * f, y1 * f), ((cx - half1) * f, y1 * f)],
                        fill=rgba("#9a3327"))
        pen.polygon([(cx * f, base * f), ((cx + 15) * f, base * f), ((cx + 10) * f,
                     (top + 26) * f), (cx * f, (top + 26) * f)], fill=(40, 20, 30, 90))
        pen.rectangle(((cx - 14) * f, (top + 22) * f, (cx + 14) * f, (top + 27) * f),
                      fill=rgba("#2a1a18"))
        pen.rectangle(((cx - 8) * f, (top + 9) * f, (cx + 8) * f, (top + 22) * f),
                      fill=rgba("#ffe28a"))
        for x in (cx - 3, cx + 3):
            pen.line((x * f, (top + 9) * f, x * f, (top + 22) * f), fill=rgba("#3a2418"),
                     width=f)
        pen.pieslice(((cx - 10) * f, (top - 2) * f, (cx + 10) * f, (top + 18) * f), 180, 360,
                     fill=rgba("#7a231a"))
        pen.rectangle(((cx - 1) * f, (top - 6) * f, (cx + 1) * f, (top + 1) * f),
                      fill=rgba("#2a1a18"))
        pen.rounded_rectangle(((cx - 5) * f, (base - 22) * f, (cx + 5) * f, base * f),
                              radius=5 * f, fill=rgba("#3a2418"))
    tower = supersampled(size, draw, 2, s)
    light = (round(cx), top + 15)
    beam = shape_mask(size, lambda pen, f: pen.polygon(
        [(light[0] * f, (light[1] - 3) * f), ((light[0] - 190) * f, (light[1] - 44) * f),
         ((light[0] - 200) * f, (light[1] + 12) * f), (light[0] * f, (light[1] + 3) * f)],
        fill=255), 2, s)
    beam = ImageChops.multiply(beam, horizontal_gradient(beam.size, [
        (0.0, (0, 0, 0, 0)), ((light[0] - 200) / width, (0, 0, 0, 0)),
        (light[0] / width, (0, 0, 0, 120)), (1.0, (0, 0, 0, 120))]).getchannel("A"))
    layer = tint(beam.filter(ImageFilter.GaussianBlur(3 * s)), rgba("#ffe6a0"))
    layer.alpha_composite(tint(radial_mask(beam.size, scaled_size(light, s), 40 * s, falloff=2.0),
                               rgba("#ffe08a", 230)))
    layer.alpha_composite(tower)
    return layer


def rocks(size, seed, s):
    """A few boulders in the surf on the left and along the bottom."""
    rng = random.Random(seed)
    width, height = size
    boulders = [(18, height - 60, 34), (40, height - 30, 26), (10, height - 150, 18)]
    boulders += [(rng.uniform(80, PANEL[2] - 40), height - rng.uniform(6, 14), rng.uniform(10, 22))
                 for _ in range(5)]

    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        for x, y, r in boulders:
            pen.ellipse(((x - r) * f, (y - r * 0.7) * f, (x + r) * f, (y + r * 0.7) * f),
                        fill=rgba("#2a1d20"))
            pen.ellipse(((x - r * 0.8) * f, (y - r * 0.66) * f, (x + r * 0.3) * f,
                         (y - r * 0.1) * f), fill=rgba("#4c3530"))
            pen.arc(((x - r * 1.3) * f, (y - r * 0.2) * f, (x + r * 1.3) * f,
                     (y + r * 0.6) * f), 200, 340, fill=(200, 225, 215, 110), width=f)
    return supersampled(size, draw, 2, s)


def beam(size, seed, s):
    """The rail the link signs hang from, with iron bands at the rope points."""
    left, top, right, bottom = BEAM
    timber = wood((right - left, bottom - top), seed, s)
    layer = Image.new("RGBA", scaled_size(size, s), (0, 0, 0, 0))
    layer.paste(timber, scaled_size((left, top), s))
    pen = ImageDraw.Draw(layer)
    pen.rectangle(pixel_box((left, top, right, top), s), fill=rgba("#e6b877"))
    pen.rectangle(pixel_box((left, bottom, right, bottom), s), fill=rgba("#24130a"))
    pen.rectangle(pixel_box((left, bottom - 1, right, bottom - 1), s), fill=rgba("#4a2a14"))
    shadow = Image.new("L", layer.size, 0)
    ImageDraw.Draw(shadow).rectangle(pixel_box((left, bottom + 1, right, bottom + 5), s), fill=140)
    shadow = shadow.filter(ImageFilter.GaussianBlur(2 * s))
    return Image.alpha_composite(tint(shadow, rgba("#000000")), layer)


def stud_plate(size, s):
    left, top, right, bottom = STUD_PLATE
    plate_size = (right - left + 1, bottom - top + 1)
    plate = brighten(wood(plate_size, 77, s), 0.7)
    mask = shape_mask(plate_size, lambda pen, f: pen.rounded_rectangle(
        (0, 0, (plate_size[0] - 1) * f, (plate_size[1] - 1) * f), radius=7 * f, fill=255), s=s)
    rim = shape_mask(plate_size, lambda pen, f: pen.rounded_rectangle(
        (0.5 * f, 0.5 * f, (plate_size[0] - 1.5) * f, (plate_size[1] - 1.5) * f), radius=7 * f,
        outline=255, width=round(1.5 * f)), s=s)
    plate.putalpha(mask)
    plate.alpha_composite(tint(rim, emblems.GOLD))
    layer = Image.new("RGBA", scaled_size(size, s), (0, 0, 0, 0))
    layer.paste(plate, scaled_size((left, top), s))
    shadow = layer.getchannel("A").filter(ImageFilter.GaussianBlur(3 * s))
    return Image.alpha_composite(tint(ImageChops.offset(shadow, *scaled_size((1, 2), s)),
                                      rgba("#000000", 160)), layer)


def panel(size, seed, s):
    """Recessed panel for the login page: gold bevel, dark parchment, faint compass rose."""
    left, top, right, bottom = PANEL
    inner = (right - left, bottom - top)
    paper = vertical_gradient(scaled_size(inner, s), [(0.0, rgba("#3a2718")),
                                                      (1.0, rgba("#20150d"))])
    grain = fractal_noise(paper.size, 40 * s, seed, octaves=4)
    paper = Image.composite(brighten(paper, 1.15), brighten(paper, 0.9), grain)
    edge_shade = ImageChops.invert(radial_mask(paper.size, (inner[0] / 2 * s, inner[1] / 2 * s),
                                               430 * s, 0.6))
    paper.alpha_composite(tint(edge_shade, rgba("#0c0704", 200)))

    def rose(canvas, f):
        emblems.compass_star(ImageDraw.Draw(canvas), inner[0] / 2 * f, 150 * f, 96 * f)
    watermark = supersampled(inner, rose, 2, s)
    watermark.putalpha(watermark.getchannel("A").point(lambda v: v * 26 // 255))
    paper.alpha_composite(watermark)
    pen = ImageDraw.Draw(paper)
    pen.rectangle(pixel_box((9, 9, inner[0] - 10, inner[1] - 10), s), outline=rgba("#c99a45", 70),
                  width=round(s))
    for x, y in ((9, 9), (inner[0] - 10, 9), (9, inner[1] - 10), (inner[0] - 10, inner[1] - 10)):
        pen.polygon([centre_of_unit(point, s) for point in
                     ((x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y))], fill=rgba("#c99a45", 110))

    layer = Image.new("RGBA", scaled_size(size, s), (0, 0, 0, 0))
    shadow = Image.new("L", layer.size, 0)
    ImageDraw.Draw(shadow).rectangle(pixel_box((left - 6, top - 2, right + 6, bottom + 9), s),
                                     fill=200)
    layer.alpha_composite(tint(shadow.filter(ImageFilter.GaussianBlur(6 * s)), rgba("#000000")))
    bevel = vertical_gradient(scaled_size((right - left + 10, bottom - top + 10), s),
                              [(0.0, rgba("#ffe39a")), (0.5, rgba("#c99a45")),
                               (1.0, rgba("#7a5218"))])
    unit = round(s)
    layer.paste(tint(Image.new("L", bevel.size, 255), emblems.INK),
                scaled_size((left - 5, top - 5), s))
    layer.paste(bevel.crop((unit, unit, bevel.width - unit, bevel.height - unit)),
                scaled_size((left - 4, top - 4), s))
    layer.paste(tint(Image.new("L", scaled_size((inner[0] + 2, inner[1] + 2), s), 255), emblems.INK),
                scaled_size((left - 1, top - 1), s))
    layer.paste(paper, scaled_size((left, top), s))
    return layer


def centre_of_unit(point, s):
    """Where the centre of unit `point` lies in the pixels of scale s."""
    return tuple((v + 0.5) * s - 0.5 for v in point)


def soft_edges(size, seed, s):
    """Opaque middle, misty edges that fade to nothing, a fully transparent outer rim."""
    width, height = size
    pixels = scaled_size(size, s)
    hard = Image.new("L", pixels, 0)
    ImageDraw.Draw(hard).rounded_rectangle(pixel_box((14, 18, width - 15, height - 14), s),
                                           radius=30 * s, fill=255)
    soft = hard.filter(ImageFilter.GaussianBlur(9 * s))
    mist = contrast(fractal_noise(pixels, 22 * s, seed, octaves=3), 40, 230)
    wisps = ImageChops.multiply(soft, mist.point(lambda v: 110 + v * 145 // 255))
    core = hard.filter(ImageFilter.MinFilter(2 * round(10 * s) + 1))
    core = core.filter(ImageFilter.GaussianBlur(6 * s))
    alpha = Image.composite(soft, wisps, core)
    rim = Image.new("L", pixels, 0)
    ImageDraw.Draw(rim).rectangle(pixel_box((3, 3, width - 4, height - 4), s), fill=255)
    return ImageChops.multiply(alpha, rim)


def scene(size, seed, s=1):
    """The harbour alone, opaque: sky, sea, the headland with its lighthouse, the rocks."""
    picture = sky(size, s)
    picture.alpha_composite(clouds(size, seed, s))
    picture.alpha_composite(sun(size, s))
    picture.alpha_composite(sea(size, seed + 1, s))
    picture.alpha_composite(islands(size, seed + 2, s))
    headland, brow = cliff(size, seed + 3, s)
    picture.alpha_composite(lighthouse(size, brow + 4, s))
    picture.alpha_composite(headland)
    picture.alpha_composite(rocks(size, seed + 4, s))
    return picture


def background(size, seed, s):
    picture = scene(size, seed, s)
    picture.alpha_composite(panel(size, seed + 5, s))
    picture.alpha_composite(beam(size, seed + 6, s))
    picture.alpha_composite(stud_plate(size, s))
    # the login page's panel and its gold frame stay solid however close the fade comes
    solid = Image.new("L", picture.size, 0)
    left, top, right, bottom = PANEL
    ImageDraw.Draw(solid).rectangle(pixel_box((left - 5, top - 5, right + 4, bottom + 4), s),
                                    fill=255)
    picture.putalpha(ImageChops.lighter(soft_edges(size, seed + 7, s), solid))
    return picture


def login_background(s):
    return background((867, 556), 1730, s)


def large_login_background(s):
    return background((895, 571), 1740, s)
