"""Which page or file answers an address on the demo portal."""

from __future__ import annotations

from dataclasses import dataclass
from pathlib import Path
from urllib.parse import parse_qs, urlsplit

PORTAL_DIR = Path(__file__).resolve().parent
PAGES_DIR = PORTAL_DIR / "pages"
STATIC_DIR = PORTAL_DIR / "static"

HOME_ADDRESS = "/index/navigation?type=mainsite"

# Pages that stand alone: the client shows them in its own windows, so they carry no site frame.
CLIENT_PAGES = {
    "/ventmar-client/": "login.html",
    "/game/": "game.html",
}

# Pages drawn inside the shared site frame, with their tab titles.
SUPPORT_PAGE = ("support.html", "Support")
NAVIGATION_PAGES = {
    "mainsite": ("home.html", "Home"),
    "forum": ("forum.html", "Forum"),
    "payment": ("payment.html", "Top-up"),
}
NOT_FOUND_PAGE = ("not-found.html", "Lost at sea")

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
}

# Only files that exist at start-up and have a known type are served, so no address can reach
# outside the static folder.
STATIC_FILES = frozenset(
    entry.name for entry in STATIC_DIR.iterdir() if entry.is_file() and entry.suffix in CONTENT_TYPES
)


@dataclass(frozen=True)
class Answer:
    status: int
    file: Path | None = None
    site_title: str | None = None  # set when the file is a fragment for the site frame
    location: str | None = None

    @property
    def content_type(self) -> str:
        suffix = self.file.suffix if self.file else ".html"
        return CONTENT_TYPES[suffix]


def site_page(page: tuple[str, str], status: int = 200) -> Answer:
    name, title = page
    return Answer(status, PAGES_DIR / name, site_title=title)


def resolve(target: str) -> Answer:
    """Map a request target (path and query) to what the portal answers."""
    parts = urlsplit(target)
    path = parts.path
    if path == "/":
        return Answer(302, location=HOME_ADDRESS)
    if path in CLIENT_PAGES:
        return Answer(200, PAGES_DIR / CLIENT_PAGES[path])
    if path == "/ventmar/":
        return site_page(SUPPORT_PAGE)
    if path == "/index/navigation":
        types = parse_qs(parts.query).get("type", [])
        if len(types) == 1 and types[0] in NAVIGATION_PAGES:
            return site_page(NAVIGATION_PAGES[types[0]])
    if path.startswith("/static/") and path[len("/static/"):] in STATIC_FILES:
        return Answer(200, STATIC_DIR / path[len("/static/"):])
    return site_page(NOT_FOUND_PAGE, status=404)
