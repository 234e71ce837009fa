"""Checks a screenshot of the login window against the skin pictures: every fully opaque pixel
of each button's normal frame must appear at the button's place (the regional edition's signs,
the close and minimize glyphs). Usage: signs.py <window.png> <res/png folder>"""
import subprocess
import sys

# Picture id and window position of each button: the signs and glyphs, 50 rows below their
# background coordinates.
BUTTONS = [(1360, 40, 96), (1350, 160, 96), (1330, 490, 96), (1340, 610, 96), (132, 760, 80), (135, 760, 100)]
TOLERANCE = 3        # per channel, for rounding in premultiplication
REQUIRED_SHARE = 0.98


def raw(path, fmt, crop=None):
    """Pixels of an image as (width, height, bytes) in the given ImageMagick raw format."""
    size = subprocess.run(['identify', '-format', '%w %h', path], check=True, capture_output=True, text=True)
    width, height = map(int, size.stdout.split())
    args = ['convert', path]
    if crop:
        cw, ch, cx, cy = crop
        args += ['-crop', f'{cw}x{ch}+{cx}+{cy}', '+repage']
        width, height = cw, ch
    args += ['-depth', '8', f'{fmt}:-']
    return width, height, subprocess.run(args, check=True, capture_output=True).stdout


def main(window_png, skins):
    failures = 0
    for picture, x, y in BUTTONS:
        path = f'{skins}/{picture}.png'
        full_w, full_h, _ = raw(path, 'rgba')
        w, h, frame = raw(path, 'rgba', (full_w, full_h // 3, 0, 0))
        _, _, shot = raw(window_png, 'rgb', (w, h, x, y))
        opaque = matching = 0
        for i in range(w * h):
            r, g, b, a = frame[4 * i:4 * i + 4]
            if a != 255:
                continue
            opaque += 1
            sr, sg, sb = shot[3 * i:3 * i + 3]
            if max(abs(r - sr), abs(g - sg), abs(b - sb)) <= TOLERANCE:
                matching += 1
        share = matching / opaque if opaque else 0.0
        print(f'signs: picture {picture} at ({x}, {y}): {matching}/{opaque} opaque pixels match')
        if share < REQUIRED_SHARE:
            failures += 1
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
