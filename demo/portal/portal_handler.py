"""Answers one request to the demo portal."""

from http.server import BaseHTTPRequestHandler

from routes import resolve
from site_frame import render_site_page


class PortalHandler(BaseHTTPRequestHandler):
    server_version = "VantorDemoPortal/1.0"

    def do_GET(self) -> None:
        self.answer(send_body=True)

    def do_HEAD(self) -> None:
        self.answer(send_body=False)

    def answer(self, send_body: bool) -> None:
        answer = resolve(self.path)
        body = self.body_of(answer)
        self.send_response(answer.status)
        if answer.location:
            self.send_header("Location", answer.location)
        self.send_header("Content-Type", answer.content_type)
        self.send_header("Content-Length", str(len(body)))
        # The pages are edited while the portal runs; a cached copy would hide the change.
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    @staticmethod
    def body_of(answer) -> bytes:
        if answer.file is None:
            return b""
        if answer.site_title is not None:
            return render_site_page(answer.site_title, answer.file)
        return answer.file.read_bytes()
