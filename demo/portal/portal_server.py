"""The demo portal's listening server."""

import os
import sys
from http.server import ThreadingHTTPServer


class PortalServer(ThreadingHTTPServer):
    # On Windows SO_REUSEADDR lets a second server bind a port that is already taken, and the
    # portal could not notice that another one is running.
    allow_reuse_address = os.name != "nt"

    def handle_error(self, request, client_address) -> None:
        # A browser that cancels a load (the client does so on every hand-over to the game)
        # closes its connection mid-answer; that is no fault of the portal.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)
