#!/usr/bin/env python3
"""Serves the browser build on loopback: python3 scripts/web/serve.py FOLDER [PORT]."""
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # The page's files change with every build: a stale cached .wasm would not match the new .js.
    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


PageHandler.extensions_map = {**PageHandler.extensions_map, ".wasm": "application/wasm", ".data": "application/octet-stream"}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving {folder} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
