"""Application icon 128: a gold-rimmed teal shield bearing a compass star.

Each size is drawn on its own rather than shrunk from the largest, so that the small ones keep
bold shapes: 16 and 24 pixels get a four-point star and a thicker rim.
"""
import io
import struct

from PIL import Image, ImageDraw

import emblems
from paint import modulate, supersampled, vertical_gradient

SIZES = (16, 24, 32, 48, 256)


def emblem(size):
    small = size <= 24

    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        scale = size * f
        rim = scale * (0.1 if small else 0.075)
        emblems.shield(pen, scale * 0.08, scale * 0.05, scale * 0.84, scale * 0.92, rim)
        emblems.compass_star(pen, scale * 0.5, scale * 0.45, scale * (0.36 if small else 0.33),
                             diagonals=not small, waist=0.34 if small else 0.22,
                             hub=size >= 48)
    picture = supersampled((size, size), draw, 8 if size < 64 else 4)
    light = vertical_gradient((size, size), [(0.0, (255, 255, 255, 255)),
                                             (0.7, (0, 0, 0, 255)), (1.0, (0, 0, 0, 255))])
    return modulate(picture, light.getchannel("R"), 0.85, 1.12)


def bmp_entry(image):
    """A classic icon image: 32-bit BGRA rows bottom-up, then the 1-bit transparency mask."""
    width, height = image.size
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = image.transpose(Image.FLIP_TOP_BOTTOM).tobytes("raw", "BGRA")
    stride = ((width + 31) // 32) * 4
    mask = bytearray()
    alpha = image.transpose(Image.FLIP_TOP_BOTTOM).getchannel("A").tobytes()
    for y in range(height):
        row = bytearray(stride)
        for x in range(width):
            if alpha[y * width + x] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + pixels + bytes(mask)


def png_entry(image):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=False)
    return buffer.getvalue()


def write_ico(path):
    images = [emblem(size) for size in SIZES]
    blobs = [png_entry(image) if image.width >= 256 else bmp_entry(image) for image in images]
    offset = 6 + 16 * len(blobs)
    directory = struct.pack("<HHH", 0, 1, len(blobs))
    for image, blob in zip(images, blobs):
        side = image.width % 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as out:
        out.write(directory + b"".join(blobs))
    return images
