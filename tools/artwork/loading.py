"""Frames of the animated label that says an update is downloading.

The words stay put from frame to frame and only the dots grow, one to four, so the animation
reads as progress rather than as jumping text. Measures are in units, the pixels of the 100 %
picture; `s` is the scale drawn at.
"""
from PIL import Image

from paint import font, lettering, rgba, scaled_size, shape_mask, tint

SIZE = (193, 25)
WORDS = [(0.0, rgba("#fff6da")), (1.0, rgba("#f0c46a"))]


def plaque(s):
    """Translucent dark lozenge that keeps the words readable over any background."""
    width, height = SIZE
    mask = shape_mask(SIZE, lambda pen, f: pen.rounded_rectangle(
        (1 * f, 1 * f, (width - 2) * f, (height - 2) * f), radius=11 * f, fill=255), s=s)
    plate = tint(mask, rgba("#1a0d06", 170))
    rim = shape_mask(SIZE, lambda pen, f: pen.rounded_rectangle(
        (1 * f, 1 * f, (width - 2) * f, (height - 2) * f), radius=11 * f, outline=255, width=f),
        s=s)
    return Image.alpha_composite(plate, tint(rim, rgba("#c99a45", 200)))


def loading_frames(words, face, size, weight, s):
    """Four pictures: `words` followed by one to four dots, the whole run centred at four."""
    typeface = font(face, size * s)
    pixels = scaled_size(SIZE, s)
    full = words + "...."
    box = typeface.getbbox(full)
    left = (pixels[0] - (box[2] - box[0])) // 2 - box[0]
    top = (pixels[1] - (typeface.getbbox(words)[3] - typeface.getbbox(words)[1])) // 2 \
        - typeface.getbbox(words)[1]
    frames = []
    for dots in range(1, 5):
        text = lettering(pixels, words + "." * dots, typeface, WORDS, rgba("#1a0d06"), 1,
                         origin=(left, top), shadow=False, weight=weight, s=s)
        frames.append(Image.alpha_composite(plaque(s), text))
    return frames


def chinese_frames(s):
    return loading_frames("正在下载更新", "cjk", 15, 0, s)


def vietnamese_frames(s):
    return loading_frames("Đang tải bản cập nhật", "sans-bold", 12, 0, s)
