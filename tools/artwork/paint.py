"""Painting primitives shared by every picture: noise, gradients, fonts, text and layer tricks.

Everything here is deterministic: randomness comes only from random.Random with a caller's seed,
never from the clock or from Python's salted string hashing.

Every picture is drawn at a scale `s` (1 for 100 % displays, 2 for 200 %): its drawing works in
the pixels of the 100 % picture, its "units", and each length becomes `s` times as many pixels.
The primitives here take pixel measures, except where a draw callback works in units
(supersampled, shape_mask) and where text is fitted (fit_font, lettering).
"""
import math
import random

from PIL import Image, ImageDraw, ImageEnhance, ImageFilter, ImageFont, ImageOps

SUPERSAMPLE = 4

FONT_FILES = {
    "cjk": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "serif-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "sans-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}


def font(name, size):
    return ImageFont.truetype(FONT_FILES[name], round(size))


def scaled_size(size, s):
    """A size in units as pixels at scale s."""
    return tuple(round(v * s) for v in size)


def pixel_box(box, s):
    """The inclusive pixel box at scale s that covers the inclusive box of units `box`."""
    left, top, right, bottom = box
    return (round(left * s), round(top * s), round((right + 1) * s) - 1, round((bottom + 1) * s) - 1)


def rgba(hex_colour, alpha=255):
    value = hex_colour.lstrip("#")
    return (int(value[0:2], 16), int(value[2:4], 16), int(value[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def ramp(stops, t):
    """Colour at t in [0, 1] along (position, colour) stops sorted by position."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0.0)
    return stops[-1][1]


def vertical_gradient(size, stops):
    width, height = size
    column = Image.new("RGBA", (1, height))
    column.putdata([ramp(stops, y / max(1, height - 1)) for y in range(height)])
    return column.resize(size, Image.NEAREST)


def horizontal_gradient(size, stops):
    width, height = size
    row = Image.new("RGBA", (width, 1))
    row.putdata([ramp(stops, x / max(1, width - 1)) for x in range(width)])
    return row.resize(size, Image.NEAREST)


def radial_mask(size, centre, radius, falloff=1.0):
    """'L' mask: 255 at centre fading to 0 at radius, shaped by the falloff exponent."""
    width, height = size
    cx, cy = centre
    step = 4
    small = Image.new("L", (width // step + 2, height // step + 2))
    values = []
    for y in range(small.height):
        for x in range(small.width):
            d = math.hypot(x * step - cx, y * step - cy) / radius
            values.append(round(255 * max(0.0, 1.0 - d) ** falloff))
    small.putdata(values)
    return small.resize((small.width * step, small.height * step), Image.BILINEAR).crop(
        (0, 0, width, height))


def value_noise(size, cell, seed, stretch=(1, 1)):
    """Smooth 'L' noise with features about `cell` pixels large (times stretch per axis)."""
    width, height = size
    rng = random.Random(seed)
    cw, ch = max(1.0, cell * stretch[0]), max(1.0, cell * stretch[1])
    gw, gh = int(width / cw) + 3, int(height / ch) + 3
    grid = Image.frombytes("L", (gw, gh), bytes(rng.randrange(256) for _ in range(gw * gh)))
    big = grid.resize((round(gw * cw), round(gh * ch)), Image.BICUBIC)
    return big.crop((round(cw), round(ch), round(cw) + width, round(ch) + height))


def fractal_noise(size, cell, seed, octaves=4, stretch=(1, 1)):
    result = value_noise(size, cell, seed, stretch)
    weight = 0.5
    for octave in range(1, octaves):
        layer = value_noise(size, cell / (2 ** octave), seed * 31 + octave, stretch)
        result = Image.blend(result, layer, weight)
        weight *= 0.5
    return ImageOps.autocontrast(result)


def contrast(mask, low, high):
    """Stretch the 'L' range [low, high] to [0, 255] and clamp the rest."""
    span = max(1, high - low)
    return mask.point(lambda v: max(0, min(255, (v - low) * 255 // span)))


def tint(mask, colour):
    """An RGBA layer of one colour whose alpha is `mask` scaled by the colour's alpha."""
    layer = Image.new("RGBA", mask.size, colour[:3] + (0,))
    alpha = mask if colour[3] == 255 else mask.point(lambda v: v * colour[3] // 255)
    layer.putalpha(alpha)
    return layer


def modulate(image, mask, dark, light):
    """Shade an RGBA image by an 'L' mask: 0 multiplies by `dark`, 255 by `light`."""
    result = Image.composite(brighten(image, light), brighten(image, dark), mask)
    result.putalpha(image.getchannel("A"))
    return result


def brighten(image, factor):
    result = ImageEnhance.Brightness(image.convert("RGB")).enhance(factor).convert("RGBA")
    result.putalpha(image.getchannel("A"))
    return result


def shifted(image, dx, dy):
    result = Image.new("RGBA", image.size, (0, 0, 0, 0))
    result.paste(image, (dx, dy))
    return result


def glow(image, colour, radius, strength=1.0):
    """A soft halo of `colour` following the image's alpha, placed beneath the image."""
    halo = image.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    halo = halo.point(lambda v: min(255, round(v * strength)))
    return Image.alpha_composite(tint(halo, colour), image)


def drop_shadow(image, offset, radius, opacity):
    shadow = image.getchannel("A").filter(ImageFilter.GaussianBlur(radius))
    shadow = shadow.point(lambda v: v * opacity // 255)
    layer = shifted(tint(shadow, (0, 0, 0, 255)), *offset)
    return Image.alpha_composite(layer, image)


def supersampled(size, draw, factor=SUPERSAMPLE, s=1):
    """A picture of `size` units at scale s: draw(image, f) paints a canvas of f pixels per unit,
    f = factor * s (a whole number), which is then scaled down to s pixels per unit."""
    f = round(factor * s)
    big = Image.new("RGBA", scaled_size(size, f), (0, 0, 0, 0))
    draw(big, f)
    return big.resize(scaled_size(size, s), Image.LANCZOS)


def shape_mask(size, draw, factor=SUPERSAMPLE, s=1):
    """Anti-aliased 'L' mask of `size` units at scale s of whatever draw(pen, f) fills, f pixels
    per unit (a whole number), on a canvas `factor` times finer."""
    f = round(factor * s)
    big = Image.new("L", scaled_size(size, f), 0)
    draw(ImageDraw.Draw(big), f)
    return big.resize(scaled_size(size, s), Image.LANCZOS)


def centred_origin(size, text, typeface):
    """Where to put `text` so that its inked box is centred in `size`."""
    box = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), text, font=typeface)
    return (round((size[0] - (box[2] - box[0])) / 2 - box[0]),
            round((size[1] - (box[3] - box[1])) / 2 - box[1]))


def text_mask(size, text, typeface, origin, stroke=0):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).text(origin, text, font=typeface, fill=255, stroke_width=stroke,
                              stroke_fill=255)
    return mask


def lettering(size, text, typeface, fill_stops, outline, stroke, origin=None, shadow=True, weight=0,
              s=1):
    """Painted letters in a box of `size` pixels: a gradient fill over a darker outline, with a
    soft drop shadow. `typeface` and `origin` are the scale's own.

    `weight` thickens the strokes of thin faces; `stroke` is the outline width beyond that, both in
    units."""
    origin = origin or centred_origin(size, text, typeface)
    weight, stroke = round(weight * s), round(stroke * s)
    body = text_mask(size, text, typeface, origin, weight)
    rim = text_mask(size, text, typeface, origin, weight + stroke) if stroke else body
    box = body.getbbox() or (0, 0, size[0], size[1])
    fill = Image.new("RGBA", size, (0, 0, 0, 0))
    gradient = vertical_gradient((size[0], max(1, box[3] - box[1])), fill_stops)
    fill.paste(gradient, (0, box[1]))
    fill.putalpha(body)
    layer = Image.alpha_composite(tint(rim, outline), fill)
    return drop_shadow(layer, (round(s), round(s)), s, 150) if shadow else layer


def fit_font(name, text, max_width, start, minimum, s=1):
    """The typeface at scale s of the largest size from `start` down whose rendering of `text`
    fits `max_width` at 100 %, so every scale letters the text at the same size."""
    for size in range(start, minimum - 1, -1):
        box = font(name, size).getbbox(text)
        if box[2] - box[0] <= max_width:
            return font(name, size * s)
    return font(name, minimum * s)


def stack(frames):
    width = frames[0].width
    result = Image.new("RGBA", (width, sum(f.height for f in frames)), (0, 0, 0, 0))
    y = 0
    for frame in frames:
        result.paste(frame, (0, y))
        y += frame.height
    return result
