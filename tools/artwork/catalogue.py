"""Every skin picture the client loads: resource id, pixel size, frame layout and how to draw it.

Sizes and frame layouts are fixed by the client: window sizes and hit areas derive from them. Each
picture is drawn at every scale of SCALES: at scale s it is s times its size in both directions,
the same composition with s times as many pixels per unit.
"""
from dataclasses import dataclass
from typing import Callable

from PIL import Image

import backgrounds
import frame
import glyphs
import loading
import logos
import signs

# The scales every picture is drawn at: 100 % and 200 %. The client shrinks the 200 % picture with
# a good filter for the scales between.
SCALES = (1, 2)


@dataclass(frozen=True)
class Picture:
    id: int
    size: tuple            # at 100 %
    frames: int            # 3 for stacked normal / hover / pressed bands, else 1
    title: str
    draw: Callable[[float], Image.Image]   # the picture at a scale


def sign(id, size, frames_tall, text, seed, edition):
    width, height = size
    draw_sign = signs.vietnamese_sign if edition else signs.chinese_sign
    return Picture(id, size, 3, f"sign '{text}'",
                   lambda s: draw_sign(width, frames_tall, text, seed, s))


def loading_pictures(ids, words, make):
    return [Picture(id, loading.SIZE, 1, f"{words} + {n} dot{'s' if n > 1 else ''}",
                    lambda s, n=n: make(s)[n - 1]) for n, id in enumerate(ids, start=1)]


PICTURES = [
    sign(133, (127, 222), 74, "首页", 133, False),
    sign(130, (121, 222), 74, "充值", 130, False),
    sign(136, (121, 225), 75, "论坛", 136, False),
    sign(134, (127, 225), 75, "客服", 134, False),
    sign(1360, (121, 222), 74, "Trang chủ", 1360, True),
    sign(1350, (121, 222), 74, "Nạp thẻ", 1350, True),
    sign(1330, (121, 222), 74, "Diễn đàn", 1330, True),
    sign(1340, (121, 222), 74, "Hỗ trợ", 1340, True),
    Picture(132, (15, 48), 3, "login close stud", lambda s: glyphs.stud("close", s)),
    Picture(135, (15, 48), 3, "login minimize stud", lambda s: glyphs.stud("minimize", s)),
    Picture(168, (29, 54), 3, "caption close", lambda s: glyphs.caption_button("close", s)),
    Picture(169, (29, 54), 3, "caption minimize", lambda s: glyphs.caption_button("minimize", s)),
    Picture(170, (29, 54), 3, "caption settings", lambda s: glyphs.caption_button("settings", s)),
    Picture(1370, (39, 54), 3, "caption settings, edition",
            lambda s: glyphs.caption_button("settings-wide", s, width=39)),
    Picture(171, (29, 54), 3, "caption hide", lambda s: glyphs.caption_button("hide", s)),
    Picture(167, (58, 24), 1, "caption bar", frame.caption_piece),
    Picture(165, (5, 40), 1, "frame left", frame.left_piece),
    Picture(166, (5, 39), 1, "frame right", frame.right_piece),
    Picture(164, (48, 5), 1, "frame bottom", frame.bottom_piece),
    Picture(149, logos.SIZE, 1, "logo Brinehold", logos.brinehold_logo),
    Picture(138, logos.SIZE, 1, "logo Saltreach", logos.saltreach_logo),
    *loading_pictures((151, 152, 153, 154), "正在下载更新", loading.chinese_frames),
    *loading_pictures((1290, 1300, 1310, 1320), "Đang tải bản cập nhật", loading.vietnamese_frames),
    Picture(173, (867, 556), 1, "login background", backgrounds.login_background),
    Picture(174, (895, 571), 1, "login background, large", backgrounds.large_login_background),
]
