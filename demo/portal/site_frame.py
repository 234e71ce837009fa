"""The shared frame (head, banner, links, footer) around the portal's site pages."""

from pathlib import Path

from routes import PAGES_DIR

FRAME_FILE = PAGES_DIR / "site-frame.html"


def render_site_page(title: str, fragment: Path) -> bytes:
    frame = FRAME_FILE.read_text(encoding="utf-8")
    page = frame.replace("{{title}}", title).replace("{{content}}", fragment.read_text(encoding="utf-8"))
    return page.encode("utf-8")
