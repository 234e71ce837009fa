#!/usr/bin/env python3
"""Demo web portal for VantorClient: the login page, the game page and the link pages.

Serves on 127.0.0.1 only. Ctrl+C stops it.
"""

from __future__ import annotations

import argparse
import errno
import signal
import sys
import time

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
    parser.add_argument(
        "--refuse-for", type=float, default=0, metavar="SECONDS",
        help="hold the port but refuse every connection for this long after start, as a server "
             "down for maintenance does, then answer as usual (default 0)")
    return parser.parse_args(argv)


def main(argv: list[str] | None = None) -> int:
    args = parse_args(argv)
    try:
        # Bound at once, so a taken port is found at start; listening only once refusing is over.
        server = PortalServer((HOST, args.port), PortalHandler, bind_and_activate=False)
        server.server_bind()
    except OSError as error:
        if error.errno != errno.EADDRINUSE:
            raise
        print(f"port {args.port} is already in use on {HOST}", file=sys.stderr)
        return EXIT_PORT_TAKEN
    # Whoever started the portal may stop it by its process id; that is as clean a stop as Ctrl+C.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    # A stop may come as soon as the address is printed, before serving starts: the whole of
    # serving is inside the handler, or Python would end by the signal instead of with 0.
    try:
        with server:
            refuse_connections(server, args.refuse_for)
            server.server_activate()
            print(f"demo portal listening on http://{HOST}:{server.server_address[1]}/ (Ctrl+C stops it)",
                  file=sys.stderr, flush=True)
            server.serve_forever()
    except KeyboardInterrupt:
        pass
    print("demo portal stopped", file=sys.stderr)
    return 0


def refuse_connections(server: PortalServer, seconds: float) -> None:
    """Holds the bound port without listening: every connection is refused, as by a closed port."""
    if seconds <= 0:
        return
    print(f"demo portal refusing connections on port {server.server_address[1]} for {seconds:g} s",
          file=sys.stderr, flush=True)
    time.sleep(seconds)


if __name__ == "__main__":
    sys.exit(main())
