"""The three stacked state frames of every button picture: normal, hover, pressed.

Hover lights the art up and rings it with a warm glow; pressed darkens it and sinks it by one
pixel, so the three bands always differ even where the art itself is small.
"""
from paint import brighten, glow, shifted, stack


def state_frames(normal, glow_colour, glow_radius, hover_gain=1.2, press_gain=0.72):
    hover = glow(brighten(normal, hover_gain), glow_colour, glow_radius, strength=2.2)
    pressed = shifted(brighten(normal, press_gain), 1, 1)
    return stack([normal, hover, pressed])
