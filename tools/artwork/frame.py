"""Pieces of the game window's painted frame: caption 167, left 165, right 166, bottom 164.

The window stretches them by tiling: the caption repeats columns 19-23 and its right piece starts
at column 38; the left piece repeats rows 0-3 and its end starts at row 26; the right piece
repeats rows 0-2 and its end starts at row 26. The repeated parts and the parts the repeats run
into are therefore drawn as one uniform band, and all detail sits where no tile ever lands: the
outer rings and the two bottom corners.

The frame is five rings deep, outside in: outline, wood, light wood, gold trim, inner shadow. The
gold trim runs unbroken around the game page: along the caption's row 22, down column 3 of the
left piece, along row 1 of the bottom piece and up column 1 of the right piece.
"""
from PIL import Image

from paint import ramp, rgba

RINGS = [rgba("#140a04"), rgba("#4a2c18"), rgba("#74492a"), rgba("#d2a24c"), rgba("#1e110a")]
CAPTION_STOPS = [(0.0, rgba("#6a3a24")), (0.25, rgba("#54301d")), (1.0, rgba("#2c160c"))]
BORDER = len(RINGS)
CORNER_ROWS = BORDER


def caption_piece(width=58, height=24):
    """Dark warm caption bar, rings on its outer edges, gold trim along its lower edge."""
    top_rings = {0: 0, 1: 2, height - 2: 3, height - 1: 4}
    image = Image.new("RGBA", (width, height))
    pixels = []
    for y in range(height):
        body = ramp(CAPTION_STOPS, (y - 2) / (height - 5))
        for x in range(width):
            edge = min(x, width - 1 - x)
            ring_x = edge if edge < 3 or (y >= height - 2 and edge < BORDER) else BORDER
            ring = min(ring_x, top_rings.get(y, BORDER))
            pixels.append(RINGS[ring] if ring < BORDER else body)
    image.putdata(pixels)
    return image


def side_piece(height, inner_on_right):
    """A 5-pixel side border whose last five rows turn the corner into the bottom border."""
    image = Image.new("RGBA", (BORDER, height))
    pixels = []
    for y in range(height):
        corner_row = y - (height - CORNER_ROWS)
        for x in range(BORDER):
            ring = x if inner_on_right else BORDER - 1 - x
            if corner_row >= 0:
                ring = min(ring, BORDER - 1 - corner_row)
            pixels.append(RINGS[ring])
    image.putdata(pixels)
    return image


def bottom_piece(width=48):
    image = Image.new("RGBA", (width, BORDER))
    image.putdata([RINGS[BORDER - 1 - y] for y in range(BORDER) for _ in range(width)])
    return image


def left_piece():
    return side_piece(40, inner_on_right=True)


def right_piece():
    return side_piece(39, inner_on_right=False)
