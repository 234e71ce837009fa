"""Small symbol buttons: the login window's round close and minimize studs, and the game
caption's bronze buttons (close, minimize, settings, hide). Measures are in units, the pixels of
the 100 % picture; `s` is the scale drawn at."""
import math

from PIL import Image, ImageDraw

from paint import mix, rgba, scaled_size, shape_mask, supersampled, tint, vertical_gradient
from states import state_frames

CREAM = rgba("#fbe9c0")
BRONZE_RIM = rgba("#d9a94e")


def draw_cross(pen, cx, cy, arm, width, colour):
    pen.line((cx - arm, cy - arm, cx + arm, cy + arm), fill=colour, width=width)
    pen.line((cx - arm, cy + arm, cx + arm, cy - arm), fill=colour, width=width)


def draw_bar(pen, cx, cy, arm, width, colour):
    pen.rectangle((cx - arm, cy - width / 2, cx + arm, cy + width / 2), fill=colour)


def draw_gear(pen, cx, cy, radius, colour, hole_colour):
    teeth = 8
    points = []
    for k in range(teeth * 4):
        angle = 2 * math.pi * k / (teeth * 4)
        r = radius if (k % 4) in (0, 1) else radius * 0.72
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    pen.polygon(points, fill=colour)
    hole = radius * 0.34
    pen.ellipse((cx - hole, cy - hole, cx + hole, cy + hole), fill=hole_colour)


def draw_tray_arrow(pen, cx, cy, arm, width, colour):
    """A downward arrow into a tray line: the window goes away to the notification area."""
    pen.line((cx, cy - arm, cx, cy + arm * 0.35), fill=colour, width=width)
    pen.polygon(((cx - arm * 0.75, cy - arm * 0.05), (cx + arm * 0.75, cy - arm * 0.05),
                 (cx, cy + arm * 0.75)), fill=colour)
    pen.rectangle((cx - arm * 1.1, cy + arm * 0.95, cx + arm * 1.1, cy + arm * 0.95 + width * 0.8),
                  fill=colour)


def stud(symbol, s):
    """15 x 16 round stud of the login window: bronze ring, dark enamel, cream symbol."""
    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        cx, cy = 7.0 * f, 7.5 * f
        pen.ellipse((cx - 6.5 * f, cy - 6.5 * f, cx + 6.5 * f, cy + 6.5 * f), fill=rgba("#2a150a"))
        pen.ellipse((cx - 5.8 * f, cy - 5.8 * f, cx + 5.8 * f, cy + 5.8 * f), fill=BRONZE_RIM)
        pen.ellipse((cx - 4.6 * f, cy - 4.6 * f, cx + 4.6 * f, cy + 4.6 * f), fill=rgba("#5a2414"))
        pen.ellipse((cx - 4.0 * f, cy - 4.4 * f, cx + 3.2 * f, cy + 0.5 * f), fill=rgba("#7d3a20"))
        if symbol == "close":
            draw_cross(pen, cx, cy, 2.4 * f, round(1.5 * f), CREAM)
        else:
            draw_bar(pen, cx, cy + 0.3 * f, 2.8 * f, 1.6 * f, CREAM)
    return state_frames(supersampled((15, 16), draw, s=s), rgba("#ffcf6b"), 1.2, s)


def rounded_plate(width, height, inset, radius, s):
    return shape_mask((width, height), lambda pen, f: pen.rounded_rectangle(
        ((0.5 + inset) * f, (0.5 + inset) * f, (width - 1.5 - inset) * f,
         (height - 1.5 - inset) * f), radius=radius * f, fill=255), s=s)


def caption_body(width, height, hot, s):
    """Rounded bronze plate; `hot` turns the enamel red, as a close button warns."""
    top, bottom = (rgba("#8c2a1c"), rgba("#4e120b")) if hot else (rgba("#6b4526"), rgba("#3a2212"))
    enamel = vertical_gradient(scaled_size((width, height), s),
                               [(0.0, mix(top, CREAM, 0.25)), (0.45, top), (1.0, bottom)])
    plate = tint(rounded_plate(width, height, 0, 4, s), rgba("#1c0e06"))
    plate = Image.alpha_composite(plate, tint(rounded_plate(width, height, 0.7, 3.4, s),
                                              BRONZE_RIM))
    enamel.putalpha(rounded_plate(width, height, 1.5, 2.8, s))
    return Image.alpha_composite(plate, enamel)


def caption_button(symbol, s, width=29, height=18):
    plate = caption_body(width, height, (symbol == "close"), s)

    def draw(canvas, f):
        pen = ImageDraw.Draw(canvas)
        cx, cy = (width - 1) / 2 * f, (height - 1) / 2 * f
        if symbol == "close":
            draw_cross(pen, cx, cy, 3.2 * f, round(1.7 * f), CREAM)
        elif symbol == "minimize":
            draw_bar(pen, cx, cy + 2.5 * f, 4.0 * f, 1.8 * f, CREAM)
        elif symbol == "settings":
            draw_gear(pen, cx, cy, 5.2 * f, CREAM, rgba("#4a2c17"))
        elif symbol == "settings-wide":
            draw_gear(pen, cx - 6 * f, cy, 5.2 * f, CREAM, rgba("#4a2c17"))
            caret = cx + 7 * f
            pen.polygon(((caret - 3.2 * f, cy - 1.5 * f), (caret + 3.2 * f, cy - 1.5 * f),
                         (caret, cy + 2.2 * f)), fill=CREAM)
        elif symbol == "hide":
            draw_tray_arrow(pen, cx, cy - 0.5 * f, 4.0 * f, round(1.6 * f), CREAM)
    face = Image.alpha_composite(plate, supersampled((width, height), draw, s=s))
    return state_frames(face, rgba("#ffc85a"), 1.0, s, hover_gain=1.35)
