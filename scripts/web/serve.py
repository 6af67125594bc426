#!/usr/bin/env python3
"""Serves the web build's site folder on this machine, with the right types (.wasm must be
application/wasm for streaming compilation) and the gzip copies the site layout made when the
browser accepts them. Only files inside the folder are served."""
import argparse
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".wav": "audio/wav",
    ".css": "text/css; charset=utf-8",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {"": "application/octet-stream", **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        gz = path + ".gz"
        if accepts and os.path.isfile(gz) and os.path.isfile(path):
            try:
                f = open(gz, "rb")
            except OSError:
                return super().send_head()
            size = os.fstat(f.fileno()).st_size
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(size))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return f
        return super().send_head()

    def end_headers(self):
        # Always revalidate: a new build must never run with files of the old one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("site", help="the site folder (see scripts/web/build.sh)")
    p.add_argument("--port", type=int, default=8080, help="0 picks a free port")
    p.add_argument("--bind", default="127.0.0.1", help="address to listen on (default: this machine only)")
    p.add_argument("--quiet", action="store_true", help="no request log")
    p.add_argument("--port-file", help="write the port here once listening (for tests)")
    a = p.parse_args()
    if not os.path.isfile(os.path.join(a.site, "index.html")):
        sys.exit(f"serve: {a.site} has no index.html; build the site first (bash scripts/web/build.sh)")
    handler = lambda *args, **kw: SiteHandler(*args, directory=os.path.abspath(a.site), **kw)
    with http.server.ThreadingHTTPServer((a.bind, a.port), handler) as server:
        server.quiet = a.quiet
        port = server.server_address[1]
        if a.port_file:
            tmp = a.port_file + ".tmp"
            with open(tmp, "w") as f:
                f.write(f"{port}\n")
            os.replace(tmp, a.port_file)
        print(f"serving {a.site} at http://{a.bind}:{port}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
