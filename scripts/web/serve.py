#!/usr/bin/env python3
"""Serves the web build's site folder on this machine, with the right types (.wasm must be
application/wasm for streaming compilation) and the brotli or gzip copies the site layout made
when the browser accepts them. Only files inside the folder are served. Every file carries a tag of its
content (ETag), and a request naming the tag it has gets 304 Not Modified. Every answer carries the
page's own security policy (the Content-Security-Policy meta of the site's index.html) as a
header, with framing by any site refused, which only a header can do."""
import argparse
import hashlib
import html
import http.server
import os
import re
import sys
import threading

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


# Content digests by file identity, so a file is read once per change, not once per request; the
# change time is in the key too, as a rewrite may keep the size and the modification time.
_digests = {}
_digests_lock = threading.Lock()


def etag_of(path, st):
    key = (path, st.st_ino, st.st_size, st.st_mtime_ns, st.st_ctime_ns)
    with _digests_lock:
        tag = _digests.get(key)
    if tag is None:
        h = hashlib.sha256()
        with open(path, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
        tag = '"' + h.hexdigest()[:32] + '"'
        with _digests_lock:
            _digests[key] = tag
    return tag


POLICY_MARK = re.compile(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">')
_policy = {"key": None, "value": ""}


def site_policy(site):
    """The page's policy, read again when the page changes, plus frame-ancestors 'none'."""
    page = os.path.join(site, "index.html")
    try:
        st = os.stat(page)
        key = (st.st_ino, st.st_size, st.st_mtime_ns, st.st_ctime_ns)
        with _digests_lock:
            if _policy["key"] == key:
                return _policy["value"]
        with open(page, encoding="utf-8") as f:
            found = POLICY_MARK.search(f.read())
    except OSError:
        key, found = None, None
    policy = (html.unescape(found.group(1)).rstrip("; ") + "; " if found else "") + "frame-ancestors 'none'"
    with _digests_lock:
        _policy.update(key=key, value=policy)
    return policy


# Compressed copies the site layout makes, smallest first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(accept_encoding):
    """The encodings an Accept-Encoding header takes (those not refused with q=0)."""
    taken = set()
    for item in accept_encoding.split(","):
        name, _, params = item.strip().partition(";")
        q = params.strip().removeprefix("q=").strip() if params.strip().startswith("q=") else "1"
        try:
            if float(q) > 0:
                taken.add(name.strip().lower())
        except ValueError:
            pass
    return taken


def matches(if_none_match, tag):
    """If-None-Match against a strong tag, compared weakly as the header asks."""
    if if_none_match.strip() == "*":
        return True
    return any(t.strip().removeprefix("W/") == tag for t in if_none_match.split(","))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {"": "application/octet-stream", **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].split("#", 1)[0].endswith("/"):
                return super().send_head()  # its redirect to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()  # its 404
        # The smallest copy the browser takes; each encoding has its own tag, as it is another
        # body. A copy older than its file is stale (the file changed after the layout) and is
        # passed over.
        sent, encoding = path, None
        taken = accepted(self.headers.get("Accept-Encoding", ""))
        for name, suffix in ENCODINGS:
            copy = path + suffix
            if name in taken and os.path.isfile(copy) and os.stat(copy).st_mtime_ns >= os.stat(path).st_mtime_ns:
                sent, encoding = copy, name
                break
        try:
            f = open(sent, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        try:
            st = os.fstat(f.fileno())
            tag = etag_of(sent, st)
        except OSError:
            f.close()
            raise
        # Revalidation of an unchanged file costs a 304 and no body: a service worker's install
        # after the first visit's downloads moves no bytes again.
        if matches(self.headers.get("If-None-Match", ""), tag):
            f.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", self.date_time_string(int(st.st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def end_headers(self):
        # Always revalidate: a new build must never run with files of the old one.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Content-Security-Policy", site_policy(self.directory))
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
