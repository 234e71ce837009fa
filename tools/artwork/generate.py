#!/usr/bin/python3
"""Draw every skin picture, the application icon and the review sheet, deterministically.

    tools/artwork/generate.py

writes res/png/<id>.png for each picture of the catalogue at 100 % and res/png/<s>x/<id>.png at
each larger scale s, res/VantorClient.ico, the setup program's pictures res/installer/<name>.bmp
and docs/skins.png. Needs Debian's python3-pil, fonts-wqy-microhei and fonts-dejavu-core.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue  # noqa: E402
import contact_sheet  # noqa: E402
import icon  # noqa: E402
import installer  # noqa: E402
from paint import scaled_size  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def draw_pictures(s):
    images = {}
    for picture in catalogue.PICTURES:
        image = picture.draw(s)
        expected = scaled_size(picture.size, s)
        if image.size != expected or image.mode != "RGBA":
            raise SystemExit(f"picture {picture.id} at {s}x came out {image.mode} {image.size}, "
                             f"expected RGBA {expected}")
        images[picture.id] = image
    return images


def picture_folder(s):
    png_dir = os.path.join(ROOT, "res", "png")
    return png_dir if s == 1 else os.path.join(png_dir, f"{s}x")


def main():
    drawn = {s: draw_pictures(s) for s in catalogue.SCALES}
    for s, images in drawn.items():
        os.makedirs(picture_folder(s), exist_ok=True)
        for id, image in images.items():
            image.save(os.path.join(picture_folder(s), f"{id}.png"), "PNG")
    images = drawn[1]
    icon.write_ico(os.path.join(ROOT, "res", "VantorClient.ico"))
    setup_dir = os.path.join(ROOT, "res", "installer")
    os.makedirs(setup_dir, exist_ok=True)
    for name, image in installer.pictures().items():
        image.save(os.path.join(setup_dir, f"{name}.bmp"), "BMP")
    os.makedirs(os.path.join(ROOT, "docs"), exist_ok=True)
    contact_sheet.contact_sheet(catalogue.PICTURES, images, drawn[2]).save(
        os.path.join(ROOT, "docs", "skins.png"), "PNG")
    print(f"wrote {len(images)} pictures at {len(drawn)} scales, the icon, the setup pictures and "
          "docs/skins.png")


if __name__ == "__main__":
    main()
