"""Pieces of the game window's painted frame: caption 167, left 165, right 166, bottom 164.

The window stretches them by tiling: the caption repeats columns 19-23 and its right piece starts
at column 38; the left piece repeats rows 0-3 and its end starts at row 26; the right piece
repeats rows 0-2 and its end starts at row 26. The repeated parts and the parts the repeats run
into are therefore drawn as one uniform band, and all detail sits where no tile ever lands: the
outer rings and the two bottom corners.

The frame is five rings deep, outside in: outline, wood, light wood, gold trim, inner shadow. The
gold trim runs unbroken around the game page: along the caption's row 22, down column 3 of the
left piece, along row 1 of the bottom piece and up column 1 of the right piece.

Rows and columns above are units, the pixels of the 100 % picture: at scale s every ring is s
pixels wide, and the caption's shading is computed for each row of pixels.
"""
import math

from PIL import Image

from paint import ramp, rgba, scaled_size

RINGS = [rgba("#140a04"), rgba("#4a2c18"), rgba("#74492a"), rgba("#d2a24c"), rgba("#1e110a")]
CAPTION_STOPS = [(0.0, rgba("#6a3a24")), (0.25, rgba("#54301d")), (1.0, rgba("#2c160c"))]
BORDER = len(RINGS)
CORNER_ROWS = BORDER


def unit(pixel, s):
    """The unit that pixel `pixel` of a picture drawn at scale s lies in."""
    return math.floor(pixel / s)


def caption_piece(s, width=58, height=24):
    """Dark warm caption bar, rings on its outer edges, gold trim along its lower edge."""
    top_rings = {0: 0, 1: 2, height - 2: 3, height - 1: 4}
    size = scaled_size((width, height), s)
    image = Image.new("RGBA", size)
    pixels = []
    for row in range(size[1]):
        y = unit(row, s)
        body = ramp(CAPTION_STOPS, ((row + 0.5) / s - 0.5 - 2) / (height - 5))
        for column in range(size[0]):
            x = unit(column, s)
            edge = min(x, width - 1 - x)
            ring_x = edge if edge < 3 or (y >= height - 2 and edge < BORDER) else BORDER
            ring = min(ring_x, top_rings.get(y, BORDER))
            pixels.append(RINGS[ring] if ring < BORDER else body)
    image.putdata(pixels)
    return image


def side_piece(height, inner_on_right, s):
    """A 5-unit side border whose last five rows turn the corner into the bottom border."""
    size = scaled_size((BORDER, height), s)
    image = Image.new("RGBA", size)
    pixels = []
    for row in range(size[1]):
        corner_row = unit(row, s) - (height - CORNER_ROWS)
        for column in range(size[0]):
            x = unit(column, s)
            ring = x if inner_on_right else BORDER - 1 - x
            if corner_row >= 0:
                ring = min(ring, BORDER - 1 - corner_row)
            pixels.append(RINGS[ring])
    image.putdata(pixels)
    return image


def bottom_piece(s, width=48):
    size = scaled_size((width, BORDER), s)
    image = Image.new("RGBA", size)
    image.putdata([RINGS[BORDER - 1 - unit(row, s)] for row in range(size[1])
                   for _ in range(size[0])])
    return image


def left_piece(s):
    return side_piece(40, True, s)


def right_piece(s):
    return side_piece(39, False, s)
