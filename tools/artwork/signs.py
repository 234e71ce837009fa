"""Wooden link signs: a weathered plank hanging from two ropes, with painted gold lettering.

Measures are in units, the pixels of the 100 % picture; `s` is the scale drawn at."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from paint import (fit_font, font, lettering, modulate, rgba, scaled_size, supersampled, tint,
                   value_noise, vertical_gradient, fractal_noise, contrast)
from states import state_frames

PLANK_TOP = 17
MARGIN = 5          # room for the hover glow and the pressed shift
GOLD = [(0.0, rgba("#fff4c2")), (0.45, rgba("#f5c95a")), (1.0, rgba("#b5721c"))]
INK = rgba("#2a1407")


def plank_mask(width, height, seed, s):
    """Rounded board with slightly uneven corners, as cut by hand."""
    left, top, right, bottom = MARGIN, PLANK_TOP, width - MARGIN - 1, height - MARGIN - 1
    wobble = [((seed >> k) & 3) - 1 for k in range(0, 8, 2)]

    def draw(canvas, f):
        ImageDraw.Draw(canvas).rounded_rectangle(
            ((left + wobble[0] * 0.5) * f, (top + wobble[1] * 0.5) * f,
             (right + wobble[2] * 0.5) * f, (bottom + wobble[3] * 0.5) * f),
            radius=6 * f, fill=(255, 255, 255, 255))
    return supersampled((width, height), draw, s=s).getchannel("A")


def wood(size, seed, s):
    """Planks of `size` units."""
    pixels = scaled_size(size, s)
    base = vertical_gradient(pixels, [(0.0, rgba("#a8713c")), (0.5, rgba("#8d5a2c")),
                                      (1.0, rgba("#6a3f1d"))])
    grain = value_noise(pixels, 3 * s, seed, stretch=(9, 0.7))
    base = modulate(base, grain, 0.78, 1.12)
    knots = contrast(fractal_noise(pixels, 10 * s, seed + 7, octaves=2, stretch=(3, 1)), 170, 235)
    return Image.alpha_composite(base, tint(knots, rgba("#4a2a10", 110)))


def bevel(mask, s):
    """Dark rim around the board and a light line along its inner top edge, a unit wide each."""
    unit = round(s)
    inner = mask.filter(ImageFilter.MinFilter(2 * unit + 1))
    rim = ImageChops.subtract(mask, inner)
    lit = ImageChops.subtract(inner, ImageChops.offset(inner, 0, unit))
    shade = ImageChops.subtract(inner, ImageChops.offset(inner, 0, -unit))
    layer = tint(rim, rgba("#2b170a"))
    layer = Image.alpha_composite(layer, tint(lit, rgba("#f0c07a", 160)))
    return Image.alpha_composite(layer, tint(shade, rgba("#2b170a", 140)))


def ropes(width, height, s):
    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        for x in (round(width * 0.22), round(width * 0.78) - 1):
            pen.rectangle(((x - 1.4) * f, 0, (x + 1.4) * f, (PLANK_TOP + 4) * f),
                          fill=rgba("#c99e62"))
            for y in range(0, PLANK_TOP + 4, 3):
                pen.line(((x - 1.4) * f, (y + 2.5) * f, (x + 1.4) * f, y * f),
                         fill=rgba("#6e4a22"), width=f)
            pen.ellipse(((x - 3) * f, (PLANK_TOP - 1) * f, (x + 3) * f, (PLANK_TOP + 5) * f),
                        outline=rgba("#3a3a3a"), width=f + f // 2)
    return supersampled((width, height), draw, s=s)


def nails(width, height, s):
    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        for x in (MARGIN + 6, width - MARGIN - 7):
            for y in (PLANK_TOP + 7, height - MARGIN - 7):
                pen.ellipse(((x - 2) * f, (y - 2) * f, (x + 2) * f, (y + 2) * f),
                            fill=rgba("#3b3430"))
                pen.ellipse(((x - 1.2) * f, (y - 1.6) * f, (x + 0.4) * f, (y) * f),
                            fill=rgba("#b9b0a0"))
    return supersampled((width, height), draw, s=s)


def sign_face(width, height, text, typeface, weight, seed, s):
    mask = plank_mask(width, height, seed, s)
    board = wood((width, height), seed, s)
    board.putalpha(mask)
    face = Image.alpha_composite(ropes(width, height, s), board)
    face = Image.alpha_composite(face, bevel(mask, s))
    face = Image.alpha_composite(face, nails(width, height, s))
    label_box = scaled_size((width - 2 * MARGIN - 16, height - PLANK_TOP - MARGIN - 4), s)
    label = lettering(label_box, text, typeface, GOLD, INK, 2, weight=weight, s=s)
    face.alpha_composite(label, scaled_size((MARGIN + 8, PLANK_TOP + 2), s))
    return face


def chinese_sign(width, frame_height, text, seed, s):
    face = sign_face(width, frame_height, text, font("cjk", 27 * s), 1, seed, s)
    return state_frames(face, rgba("#ffd27a"), 2.5, s)


def vietnamese_sign(width, frame_height, text, seed, s):
    typeface = fit_font("serif-bold", text, width - 2 * MARGIN - 24, 17, 11, s)
    face = sign_face(width, frame_height, text, typeface, 0, seed, s)
    return state_frames(face, rgba("#ffd27a"), 2.5, s)
