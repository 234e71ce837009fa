"""Routing of the demo portal: which address reaches which page, and what stays out of reach."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "demo" / "portal"))

from routes import PAGES_DIR, STATIC_DIR, resolve  # noqa: E402
from site_frame import render_site_page  # noqa: E402


class ResolveTest(unittest.TestCase):
    def test_pages(self):
        cases = [
            ("/ventmar-client/", 200, "login.html", None),
            ("/ventmar-client/?v=1.3", 200, "login.html", None),
            ("/game/?player=Aldric&vantorclient=1", 200, "game.html", None),
            ("/game/?player=A&VANTORCLIENT=1", 200, "game.html", None),
            ("/ventmar/", 200, "support.html", "Support"),
            ("/index/navigation?type=mainsite", 200, "home.html", "Home"),
            ("/index/navigation?type=forum", 200, "forum.html", "Forum"),
            ("/index/navigation?type=payment", 200, "payment.html", "Top-up"),
            ("/index/navigation?lang=en&type=forum", 200, "forum.html", "Forum"),
            ("/index/navigation?type=forum#latest", 200, "forum.html", "Forum"),
        ]
        for target, status, page, title in cases:
            with self.subTest(target=target):
                answer = resolve(target)
                self.assertEqual((answer.status, answer.file, answer.site_title),
                                 (status, PAGES_DIR / page, title))

    def test_not_found(self):
        cases = [
            "/index/navigation",
            "/index/navigation?type=",
            "/index/navigation?type=MAINSITE",
            "/index/navigation?type=forum&type=payment",
            "/index/navigation/?type=forum",
            "/ventmar",
            "/ventmar-client",
            "/game",
            "/Ventmar/",
            "/static/",
            "/static/missing.css",
            "/static/../portal.py",
            "/static/%2e%2e/portal.py",
            "/pages/login.html",
            "/portal.py",
        ]
        for target in cases:
            with self.subTest(target=target):
                answer = resolve(target)
                self.assertEqual((answer.status, answer.file, answer.site_title),
                                 (404, PAGES_DIR / "not-found.html", "Lost at sea"))

    def test_static_files_carry_their_type(self):
        for name, content_type in [("login.js", "text/javascript; charset=utf-8"),
                                   ("site.css", "text/css; charset=utf-8")]:
            with self.subTest(name=name):
                answer = resolve(f"/static/{name}")
                self.assertEqual((answer.status, answer.file, answer.content_type),
                                 (200, STATIC_DIR / name, content_type))

    def test_bare_address_redirects_home(self):
        answer = resolve("/")
        self.assertEqual((answer.status, answer.location, answer.file),
                         (302, "/index/navigation?type=mainsite", None))


class SiteFrameTest(unittest.TestCase):
    def test_fragment_lands_inside_the_frame_with_its_title(self):
        page = render_site_page("Forum", PAGES_DIR / "forum.html").decode("utf-8")
        self.assertIn("<title>Forum · Brinehold</title>", page)
        self.assertNotIn("{{", page)
        head, body = page.split("<body>")
        self.assertIn("<h1>Forum</h1>", body)
        self.assertLess(body.index('class="banner"'), body.index("<h1>Forum</h1>"))
        self.assertLess(body.index("<h1>Forum</h1>"), body.index('class="footer"'))


if __name__ == "__main__":
    unittest.main()
