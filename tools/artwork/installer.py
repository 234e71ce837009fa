"""Pictures of the setup program: the welcome strip 164 x 314 beside its first and last pages, and
the header 150 x 57 above the pages between. Both are cut from the large login background's
harbour and carry the application icon's shield; the setup takes them as 24-bit BMP files.
"""
from PIL import Image

import backgrounds
import emblems
import icon
from logos import NAME_FILL
from paint import fit_font, horizontal_gradient, lettering, radial_mask, rgba, tint, vertical_gradient

WELCOME = (164, 314)
HEADER = (150, 57)


def welcome(harbour):
    """The shield in the evening sky over the headland and its lighthouse, the name below."""
    picture = harbour.crop((715, 0, 895, 345)).resize(WELCOME, Image.LANCZOS)
    picture.alpha_composite(vertical_gradient(WELCOME, [(0.0, (0, 0, 0, 0)), (0.45, (0, 0, 0, 0)),
                                                        (1.0, rgba("#050c10", 190))]))
    picture.alpha_composite(tint(radial_mask(WELCOME, (82, 46), 64, falloff=1.6),
                                 rgba("#ffc765", 120)))
    picture.alpha_composite(icon.emblem(80), (42, 8))
    typeface = fit_font("serif-bold", "VantorClient", 148, 22, 12)
    name = lettering((WELCOME[0], 40), "VantorClient", typeface, NAME_FILL, emblems.INK, 2)
    picture.alpha_composite(name, (0, 258))
    return picture.convert("RGB")


def header(harbour):
    """The sun on the horizon, fading into the page's white on the left; the shield on the right."""
    picture = harbour.crop((297, 62, 297 + HEADER[0], 62 + HEADER[1]))
    picture.alpha_composite(horizontal_gradient(HEADER, [(0.0, (255, 255, 255, 255)),
                                                         (0.3, (255, 255, 255, 0)),
                                                         (1.0, (255, 255, 255, 0))]))
    picture.alpha_composite(icon.emblem(50), (HEADER[0] - 54, 4))
    return picture.convert("RGB")


def pictures():
    """Name -> RGB image of every setup picture."""
    harbour = backgrounds.scene((895, 571), 1740)
    return {"welcome": welcome(harbour), "header": header(harbour)}
