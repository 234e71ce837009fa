#!/usr/bin/env python3
"""Demo web portal for VantorClient: the login page, the game page and the link pages.

Serves on 127.0.0.1 only. Ctrl+C stops it.
"""

from __future__ import annotations

import argparse
import errno
import signal
import sys

from portal_handler import PortalHandler
from portal_server import PortalServer

HOST = "127.0.0.1"
DEFAULT_PORT = 18417
EXIT_PORT_TAKEN = 2


def parse_args(argv: list[str] | None) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--port", type=int, default=DEFAULT_PORT,
        help=f"port to listen on (default {DEFAULT_PORT}, the one the client's addresses use; "
             "0 picks a free one)")
    return parser.parse_args(argv)


def main(argv: list[str] | None = None) -> int:
    port = parse_args(argv).port
    try:
        server = PortalServer((HOST, port), PortalHandler)
    except OSError as error:
        if error.errno != errno.EADDRINUSE:
            raise
        print(f"port {port} is already in use on {HOST}", file=sys.stderr)
        return EXIT_PORT_TAKEN
    # Whoever started the portal may stop it by its process id; that is as clean a stop as Ctrl+C.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    # A stop may come as soon as the address is printed, before serving starts: the whole of
    # serving is inside the handler, or Python would end by the signal instead of with 0.
    try:
        with server:
            print(f"demo portal listening on http://{HOST}:{server.server_address[1]}/ (Ctrl+C stops it)",
                  file=sys.stderr, flush=True)
            server.serve_forever()
    except KeyboardInterrupt:
        pass
    print("demo portal stopped", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
