"""docs/skins.png: every picture over a checkerboard with its id, size and frame bands, previews
that put the pictures together the way the client does, and pictures drawn for 200 % beside their
100 % ones enlarged, for review by eye.

The previews follow the client's own placement: the login background 50 rows below the top of
the window, signs and studs at their profile positions shifted by those 50 rows, the logo and the
loading label at window coordinates; the game frame tiled from its pieces by the strip rules.
"""
from PIL import Image, ImageDraw

import icon
from paint import font

WIDTH = 1860
GAP = 26
INK = (40, 32, 28, 255)
BAND_COLOURS = [(46, 139, 87, 255), (230, 160, 20, 255), (200, 50, 40, 255)]
BAND_NAMES = ["N", "H", "P"]

LOGIN_LAYOUT = {
    "default": {"buttons": (133, 130, 136, 134, 132, 135), "logo": 149, "logo_pos": (280, 0),
                "loading": 151},
    "edition": {"buttons": (1360, 1350, 1330, 1340, 132, 135), "logo": 138,
                "logo_pos": (300, 10), "loading": 1290},
}
BUTTON_POS = [(40, 46), (160, 46), (490, 46), (610, 46), (760, 30), (760, 50)]
LOADING_POS = (300, 350)
BAND = 50
# Pictures shown drawn for 200 % beside the 100 % one enlarged: (id, part of the 100 % picture or
# None for all of it, zoom of the 200 % one).
FINER = [(1350, None, 1), (133, None, 1), (149, None, 1), (1290, None, 2), (1370, None, 3),
         (132, None, 3), (173, (700, 90, 867, 300), 1), (167, (0, 0, 29, 24), 3)]


def label_font(text, size=13):
    return font("cjk" if any(ord(c) >= 0x2E80 for c in text) else "sans", size)


def checkerboard(size, cell=8):
    board = Image.new("RGBA", size, (236, 236, 236, 255))
    pen = ImageDraw.Draw(board)
    for y in range(0, size[1], cell):
        for x in range((y // cell) % 2 * cell, size[0], 2 * cell):
            pen.rectangle((x, y, x + cell - 1, y + cell - 1), fill=(204, 204, 204, 255))
    return board


def compose_login(images, background_id, edition):
    layout = LOGIN_LAYOUT[edition]
    background = images[background_id]
    canvas = Image.new("RGBA", (background.width, background.height + BAND), (0, 0, 0, 0))
    canvas.alpha_composite(background, (0, BAND))
    canvas.alpha_composite(images[layout["logo"]], layout["logo_pos"])
    for id, (x, y) in zip(layout["buttons"], BUTTON_POS):
        sheet = images[id]
        canvas.alpha_composite(sheet.crop((0, 0, sheet.width, sheet.height // 3)), (x, y + BAND))
    canvas.alpha_composite(images[layout["loading"]], LOADING_POS)
    return canvas


def tile(piece, length, horizontal):
    """One strip builder of the game window: ends first, then the middle repeated over them."""
    if horizontal:
        w, h = piece.size
        head = piece.crop((0, 0, w // 3, h))
        middle = piece.crop((w // 3, 0, w // 3 + w // 10, h))
        tail = piece.crop((2 * w // 3, 0, w, h))
        strip = Image.new("RGBA", (length, h))
        strip.paste(head, (0, 0))
        strip.paste(tail, (length - tail.width, 0))
        x = head.width
        while x < length - tail.width + middle.width:
            strip.paste(middle, (x, 0))
            x += middle.width
        return strip
    w, h = piece.size
    middle, tail = piece.crop((0, 0, w, h // 10)), piece.crop((0, 2 * h // 3, w, h))
    strip = Image.new("RGBA", (w, length))
    strip.paste(tail, (0, length - tail.height))
    y = 0
    while y < length - tail.height + middle.height:
        strip.paste(middle, (0, y))
        y += middle.height
    return strip


def compose_game(images, size, settings_id, title):
    width, height = size
    window = Image.new("RGBA", size, (70, 96, 110, 255))
    caption = tile(images[167], width, True)
    window.paste(caption, (0, 0))
    left = tile(images[165], height - caption.height, False)
    right = tile(images[166], height - caption.height, False)
    window.paste(left, (0, caption.height))
    window.paste(right, (width - right.width, caption.height))
    bottom = images[164]
    span = width - left.width - right.width
    strip = Image.new("RGBA", (span, bottom.height))
    for x in range(0, span + bottom.width, bottom.width):
        strip.paste(bottom, (x, 0))
    window.paste(strip, (left.width, height - bottom.height))
    window.alpha_composite(icon.emblem(16), (5, 4))
    ImageDraw.Draw(window).text((25, 5), title, font=label_font(title, 12), fill=(255, 255, 255))
    for id, margin in ((168, 5), (169, 38), (171, 71), (settings_id, 110)):
        button = images[id]
        frame = button.crop((0, 0, button.width, button.height // 3))
        window.alpha_composite(frame, (width - margin - frame.width, 4))
    return window


class Sheet:
    def __init__(self):
        self.items = []

    def add(self, caption, image, bands=1, zoom=1):
        self.items.append((caption, image, bands, zoom))

    def add_pair(self, left, right):
        """Two (caption, image, bands, zoom) cells side by side, never split between rows."""
        cells = [self.cell(*left), self.cell(*right)]
        pair = Image.new("RGBA", (cells[0].width + GAP // 2 + cells[1].width,
                                  max(c.height for c in cells)), (255, 255, 255, 0))
        pair.paste(cells[0], (0, 0))
        pair.paste(cells[1], (cells[0].width + GAP // 2, 0))
        self.items.append(("", pair, 0, 0))

    def section(self, title):
        self.items.append((title, None, 0, 0))

    def cell(self, caption, image, bands, zoom):
        shown = image.resize((image.width * zoom, image.height * zoom), Image.NEAREST)
        margin = 18 if bands == 3 else 0
        lines = caption.split("\n")
        text_width = max(round(label_font(line, 12).getlength(line)) for line in lines)
        cell = Image.new("RGBA", (max(shown.width + margin, text_width + 4), shown.height + 36),
                         (255, 255, 255, 0))
        pen = ImageDraw.Draw(cell)
        for k, line in enumerate(lines):
            pen.text((0, k * 15), line, font=label_font(line, 12), fill=INK)
        top = 34
        board = checkerboard(shown.size)
        board.alpha_composite(shown)
        cell.paste(board, (margin, top))
        if bands == 3:
            band = shown.height // 3
            for k in range(3):
                y0 = top + k * band
                pen.rectangle((0, y0 + 1, 5, y0 + band - 2), fill=BAND_COLOURS[k])
                pen.text((7, y0 + band // 2 - 7), BAND_NAMES[k], font=font("sans-bold", 11),
                         fill=BAND_COLOURS[k])
                pen.line((margin - 3, y0, margin + shown.width + 2, y0), fill=BAND_COLOURS[k])
            pen.line((margin - 3, top + 3 * band - 1, margin + shown.width + 2, top + 3 * band - 1),
                     fill=BAND_COLOURS[2])
        return cell

    def render(self):
        placed, x, y, row_height = [], GAP, 60, 0
        for caption, image, bands, zoom in self.items:
            if image is None:
                y += row_height + (GAP if row_height else 0)
                placed.append(((GAP, y), caption))
                x, y, row_height = GAP, y + 30, 0
                continue
            cell = self.cell(caption, image, bands, zoom) if zoom else image
            if x + cell.width > WIDTH - GAP:
                x, y, row_height = GAP, y + row_height + GAP, 0
            placed.append(((x, y), cell))
            x += cell.width + GAP
            row_height = max(row_height, cell.height)
        sheet = Image.new("RGBA", (WIDTH, y + row_height + GAP), (250, 246, 238, 255))
        pen = ImageDraw.Draw(sheet)
        pen.text((GAP, 16), "VantorClient skin pictures (tools/artwork/generate.py)",
                 font=font("sans-bold", 22), fill=INK)
        for position, item in placed:
            if isinstance(item, str):
                pen.text(position, item, font=font("sans-bold", 17), fill=(120, 60, 20, 255))
                pen.line((position[0], position[1] + 24, WIDTH - GAP, position[1] + 24),
                         fill=(200, 170, 130, 255))
            else:
                sheet.alpha_composite(item, position)
        return sheet.convert("RGB")


def add_finer(sheet, pictures, images, images_2x):
    """Each picture of FINER at 100 %, enlarged pixel for pixel, beside the one drawn for 200 %."""
    frames = {picture.id: picture.frames for picture in pictures}
    for id, part, zoom in FINER:
        once, twice = images[id], images_2x[id]
        if part:
            once, twice = once.crop(part), twice.crop(tuple(2 * v for v in part))
        bands = 1 if part else frames[id]
        sheet.add_pair((f"{id} at 100 %\n(x{2 * zoom})", once, bands, 2 * zoom),
                       (f"{id} drawn for 200 %\n" + (f"(x{zoom})" if zoom > 1 else ""), twice, bands,
                        zoom))


def contact_sheet(pictures, images, images_2x):
    sheet = Sheet()
    sheet.section("Previews: placed the way the client places them")
    sheet.add("login window, default edition (173, logo 149 at 280,0)",
              compose_login(images, 173, "default"))
    sheet.add("login window, regional edition (173, logo 138 at 300,10)",
              compose_login(images, 173, "edition"))
    sheet.add("login window, large background 174", compose_login(images, 174, "default"))
    sheet.add("game window frame, tiled from 164-167 (760 x 200)",
              compose_game(images, (760, 200), 170, "Brinehold"))
    sheet.add("edition settings 1370", compose_game(images, (400, 120), 1370, "Saltreach"))
    sheet.section("Every picture: id, size, frame bands (N normal, H hover, P pressed)")
    for picture in pictures:
        zoom = 3 if picture.size[0] < 60 else 1
        caption = f"{picture.id}  {picture.size[0]} x {picture.size[1]}" + \
            (f"  (x{zoom})" if zoom > 1 else "") + f"\n{picture.title}"
        sheet.add(caption, images[picture.id], picture.frames, zoom)
    sheet.section("Drawn for 200 %: the same picture with twice the pixels, beside the 100 % one "
                  "enlarged")
    add_finer(sheet, pictures, images, images_2x)
    sheet.section("Application icon 128")
    for size in icon.SIZES:
        sheet.add(f"{size} x {size}", icon.emblem(size))
    return sheet.render()
