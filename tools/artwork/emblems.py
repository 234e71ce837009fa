"""Heraldic shapes shared by the logos and the application icon, drawn with an ImageDraw pen
in a box (left, top, size) on a canvas that is usually supersampled."""
import math

from paint import rgba

GOLD = rgba("#e8b84f")
GOLD_LIGHT = rgba("#fff0b0")
GOLD_DARK = rgba("#8a5a17")
TEAL = rgba("#1f7a78")
TEAL_DARK = rgba("#0f3f45")
TEAL_LIGHT = rgba("#3fb3a6")
INK = rgba("#1c0e06")


def shield_outline(left, top, width, height):
    """A heater shield: straight shoulders, sides curving into a point."""
    points = [(left, top), (left + width, top)]
    steps = 24
    for k in range(1, steps + 1):
        t = k / steps
        x = left + width - (width / 2) * (1 - math.cos(t * math.pi / 2))
        y = top + height * 0.42 + height * 0.58 * math.sin(t * math.pi / 2)
        points.append((x, y))
    for k in range(steps - 1, 0, -1):
        t = k / steps
        x = left + (width / 2) * (1 - math.cos(t * math.pi / 2))
        y = top + height * 0.42 + height * 0.58 * math.sin(t * math.pi / 2)
        points.append((x, y))
    return points


def scaled(points, cx, cy, factor):
    return [(cx + (x - cx) * factor, cy + (y - cy) * factor) for x, y in points]


def shield(pen, left, top, width, height, rim):
    """Gold-rimmed teal shield; `rim` is the gold band's width in canvas pixels."""
    outline = shield_outline(left, top, width, height)
    cx, cy = left + width / 2, top + height / 2
    pen.polygon(scaled(outline, cx, cy, 1.0 + rim * 0.6 / width), fill=INK)
    pen.polygon(outline, fill=GOLD)
    inner = scaled(outline, cx, cy - rim * 0.1, 1.0 - 2 * rim / width)
    pen.polygon(inner, fill=TEAL_DARK)
    pen.polygon([(min(x, cx), y) for x, y in inner], fill=TEAL)
    return inner


def compass_star(pen, cx, cy, radius, diagonals=True, waist=0.16, hub=True):
    """Compass rose: long cardinal points over short diagonal ones, each half light, half shaded.
    `waist` is the half-width of a cardinal point at the centre, relative to the radius."""
    directions = ([1, 3, 5, 7] if diagonals else []) + [0, 2, 4, 6]
    for k in directions:
        cardinal = k % 2 == 0
        angle = -math.pi / 2 + math.pi * k / 4
        length = radius if cardinal else radius * 0.55
        half = radius * waist * (1.0 if cardinal else 0.55)
        tip = (cx + length * math.cos(angle), cy + length * math.sin(angle))
        left = (cx + half * math.cos(angle - math.pi / 2), cy + half * math.sin(angle - math.pi / 2))
        right = (cx + half * math.cos(angle + math.pi / 2), cy + half * math.sin(angle + math.pi / 2))
        pen.polygon([(cx, cy), left, tip], fill=GOLD_LIGHT if cardinal else GOLD)
        pen.polygon([(cx, cy), tip, right], fill=GOLD_DARK if cardinal else rgba("#b7842f"))
    if hub:
        dot = radius * 0.1
        pen.ellipse((cx - dot, cy - dot, cx + dot, cy + dot), fill=INK)


def tower(pen, cx, base, height, colour):
    """A round sea tower with battlements and a lit window."""
    half = height * 0.22
    top = base - height
    pen.polygon([(cx - half, base), (cx + half, base), (cx + half * 0.8, top + height * 0.22),
                 (cx - half * 0.8, top + height * 0.22)], fill=colour)
    crown = half * 1.1
    pen.rectangle((cx - crown, top + height * 0.1, cx + crown, top + height * 0.24), fill=colour)
    merlon = crown * 2 / 5
    for k in range(3):
        x = cx - crown + k * 2 * merlon
        pen.rectangle((x, top, x + merlon, top + height * 0.12), fill=colour)
    pen.rounded_rectangle((cx - half * 0.3, top + height * 0.36, cx + half * 0.3,
                           top + height * 0.56), radius=half * 0.3, fill=rgba("#ffde7a"))
    pen.polygon([(cx - half * 0.45, base), (cx + half * 0.45, base), (cx + half * 0.45,
                 base - height * 0.16), (cx, base - height * 0.22), (cx - half * 0.45,
                 base - height * 0.16)], fill=INK)


def waves(pen, left, right, y, amplitude, rows, width, colour):
    for row in range(rows):
        points = []
        steps = 40
        for k in range(steps + 1):
            x = left + (right - left) * k / steps
            points.append((x, y + row * amplitude * 2.2
                           + amplitude * math.sin(k / steps * 2 * math.pi * 3)))
        pen.line(points, fill=colour, width=width, joint="curve")
