"""The three stacked state frames of every button picture: normal, hover, pressed.

Hover lights the art up and rings it with a warm glow; pressed darkens it and sinks it by one
unit, so the three bands always differ even where the art itself is small.
"""
from paint import brighten, glow, shifted, stack


def state_frames(normal, glow_colour, glow_radius, s, hover_gain=1.2, press_gain=0.72):
    """`normal` is drawn at scale s; `glow_radius` is in units."""
    hover = glow(brighten(normal, hover_gain), glow_colour, glow_radius * s, strength=2.2)
    pressed = shifted(brighten(normal, press_gain), round(s), round(s))
    return stack([normal, hover, pressed])
