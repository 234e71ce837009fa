"""Game logos, 176 x 150: a heraldic emblem over a red ribbon that carries the game's name.

The login window draws the logo half over its transparent top band, so the logo keeps a fully
transparent surround and brings its own soft halo. Measures are in units, the pixels of the
100 % picture; `s` is the scale drawn at.
"""
from PIL import Image, ImageDraw

import emblems
from paint import (fit_font, lettering, modulate, radial_mask, rgba, scaled_size, supersampled,
                   tint, vertical_gradient)

SIZE = (176, 150)
RIBBON_TOP, RIBBON_BOTTOM = 96, 128
NAME_FILL = [(0.0, rgba("#fff6c8")), (0.5, rgba("#f7cd5e")), (1.0, rgba("#c07a1e"))]


def halo(centre, radius, s):
    return tint(radial_mask(scaled_size(SIZE, s), scaled_size(centre, s), radius * s, falloff=1.6),
                rgba("#ffc765", 150))


def ribbon(pen, f):
    left, right = 6, SIZE[0] - 6
    top, bottom = RIBBON_TOP, RIBBON_BOTTOM
    drop, tail = 7, 20
    for side in (-1, 1):
        outer = left if side < 0 else right
        inner = outer - side * tail
        pen.polygon([(inner * f, (top + drop) * f), (outer * f, (top + drop) * f),
                     ((outer - side * 7) * f, ((top + bottom) / 2 + drop) * f),
                     (outer * f, (bottom + drop) * f), (inner * f, (bottom + drop) * f)],
                    fill=rgba("#4f120c"))
        fold = left + tail - 4 if side < 0 else right - tail + 4
        pen.polygon([(fold * f, (bottom + drop) * f), ((fold - side * 8) * f, bottom * f),
                     ((fold - side * 8) * f, (bottom + drop) * f)], fill=rgba("#2a0805"))
    body = (left + tail - 8, top, right - tail + 8, bottom)
    pen.rectangle([c * f for c in body], fill=emblems.INK)
    pen.rectangle([(body[0] + 1) * f, (top + 1) * f, (body[2] - 1) * f, (bottom - 1) * f],
                  fill=emblems.GOLD)
    pen.rectangle([(body[0] + 2) * f, (top + 2.2) * f, (body[2] - 2) * f, (bottom - 2.2) * f],
                  fill=rgba("#8e2417"))
    pen.rectangle([(body[0] + 2) * f, (top + 2.2) * f, (body[2] - 2) * f, (top + 9) * f],
                  fill=rgba("#a83422"))


def name_plate(name, s):
    plate = supersampled(SIZE, lambda canvas, f: ribbon(ImageDraw.Draw(canvas), f), s=s)
    typeface = fit_font("serif-bold", name, 128, 26, 14, s)
    band = scaled_size((SIZE[0], RIBBON_BOTTOM - RIBBON_TOP), s)
    letters = lettering(band, name, typeface, NAME_FILL, emblems.INK, 2, s=s)
    plate.alpha_composite(letters, (0, round(RIBBON_TOP * s)))
    return plate


def brinehold_emblem(canvas, f):
    """Shield with a sea tower rising from the waves."""
    pen = ImageDraw.Draw(canvas)
    cx = SIZE[0] / 2
    emblems.shield(pen, (cx - 34) * f, 6 * f, 68 * f, 86 * f, 5 * f)
    emblems.tower(pen, cx * f, 72 * f, 50 * f, emblems.GOLD)
    emblems.waves(pen, (cx - 24) * f, (cx + 24) * f, 73 * f, 1.6 * f, 2, round(2.2 * f),
                  emblems.GOLD_LIGHT)


def saltreach_emblem(canvas, f):
    """Compass medallion: the far shores a sailor reaches."""
    pen = ImageDraw.Draw(canvas)
    cx, cy, r = SIZE[0] / 2 * f, 50 * f, 44 * f
    pen.ellipse((cx - r, cy - r, cx + r, cy + r), fill=emblems.INK)
    r -= 1.5 * f
    pen.ellipse((cx - r, cy - r, cx + r, cy + r), fill=emblems.GOLD)
    r -= 4 * f
    pen.ellipse((cx - r, cy - r, cx + r, cy + r), fill=emblems.TEAL_DARK)
    pen.pieslice((cx - r, cy - r, cx + r, cy + r), 135, 315, fill=emblems.TEAL)
    for k in range(32):
        pen.pieslice((cx - r, cy - r, cx + r, cy + r), k * 11.25 - 0.6, k * 11.25 + 0.6,
                     fill=emblems.TEAL_LIGHT)
    inner = r - 5 * f
    pen.ellipse((cx - inner, cy - inner, cx + inner, cy + inner), fill=emblems.TEAL_DARK)
    pen.pieslice((cx - inner, cy - inner, cx + inner, cy + inner), 135, 315, fill=emblems.TEAL)
    emblems.compass_star(pen, cx, cy, inner * 0.98)


def logo(name, emblem, halo_centre, s):
    picture = halo(halo_centre, 82, s)
    light = vertical_gradient(scaled_size(SIZE, s), [(0.0, (255, 255, 255, 255)),
                                                     (0.65, (0, 0, 0, 255)),
                                                     (1.0, (0, 0, 0, 255))]).getchannel("R")
    picture.alpha_composite(modulate(supersampled(SIZE, emblem, s=s), light, 0.82, 1.12))
    return Image.alpha_composite(picture, name_plate(name, s))


def brinehold_logo(s):
    return logo("Brinehold", brinehold_emblem, (88, 52), s)


def saltreach_logo(s):
    return logo("Saltreach", saltreach_emblem, (88, 52), s)
