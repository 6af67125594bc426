#!/usr/bin/env python3
"""Stamps a laid-out site with its build's version: a digest of every file it serves, written into
the page (window.tarotPage.version) and into the service worker, which caches exactly these files
under that version and checks each one against its digest. The page's security policy (its
Content-Security-Policy meta) gets the digests of the page's inline script and style, written
last, as the script carries the version.
   python3 scripts/web/stamp.py SITE SW_TEMPLATE
Run by scripts/web/build.sh as the layout's last step; run again after changing a file of a site
(a test's next build), it gives that site a new version. Gzip copies that no longer match their
file are written again."""
import base64
import gzip
import hashlib
import json
import os
import re
import sys

VERSION_MARK = re.compile(r'/\*TAROT_VERSION\*/".*?"/\*END\*/', re.S)
BUILD_MARK = re.compile(r"/\*TAROT_BUILD\*/.*?/\*END\*/", re.S)
WORKER = "sw.js"
# The install sheet's pictures: the browser fetches them while it offers the install, the page
# never does, so the worker neither caches them nor makes every visitor download them.
NOT_CACHED = "screenshots/"
POLICY_MARK = re.compile(r'(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(")')
INLINE = {"script-src": re.compile(r"<script>(.*?)</script>", re.S), "style-src": re.compile(r"<style>(.*?)</style>", re.S)}


def digest(data):
    return hashlib.sha256(data).hexdigest()


def with_inline_digests(page, blank=False):
    """The page with its policy allowing exactly its inline scripts and styles (by SHA-256, as
    browsers hash them: the element's text in UTF-8); with `blank`, allowing none (what the
    version covers, as the digests follow the version)."""
    if len(POLICY_MARK.findall(page)) != 1:
        sys.exit("stamp.py: the page has no Content-Security-Policy meta")
    parts = [p.strip() for p in POLICY_MARK.search(page).group(2).split(";")]
    for i, part in enumerate(parts):
        words = part.split()
        if words and words[0] in INLINE:
            words = [w for w in words if not w.startswith("'sha256-")]
            if not blank:
                for text in INLINE[words[0]].findall(page):
                    sha = base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()
                    words.append("'sha256-%s'" % sha)
            parts[i] = " ".join(words)
    policy = "; ".join(parts)
    return POLICY_MARK.sub(lambda m: m.group(1) + policy + m.group(3), page)


def served_files(site):
    out = []
    for folder, _, names in os.walk(site):
        for n in names:
            rel = os.path.relpath(os.path.join(folder, n), site).replace(os.sep, "/")
            if not rel.endswith((".gz", ".br")) and rel != WORKER:  # copies, not files of their own
                out.append(rel)
    return sorted(out)


def write_gzip(path):
    """(Re)writes PATH.gz when it is missing and the file is worth compressing, or when it is stale."""
    gz = path + ".gz"
    if os.path.exists(gz) and os.path.getmtime(gz) >= os.path.getmtime(path):
        return
    with open(path, "rb") as f:
        data = f.read()
    packed = gzip.compress(data, 9, mtime=0)
    if len(packed) < len(data) * 0.9 or os.path.exists(gz):
        with open(gz + ".tmp", "wb") as f:
            f.write(packed)
        os.replace(gz + ".tmp", gz)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, template = sys.argv[1], sys.argv[2]
    page_path = os.path.join(site, "index.html")
    page = open(page_path, encoding="utf-8").read()
    if len(VERSION_MARK.findall(page)) != 1:
        sys.exit("stamp.py: the page has no /*TAROT_VERSION*/ marker")
    worker = open(template, encoding="utf-8").read()
    if len(BUILD_MARK.findall(worker)) != 1:
        sys.exit("stamp.py: the service worker has no /*TAROT_BUILD*/ marker")

    files = {}
    for rel in served_files(site):
        if rel != "index.html" and not rel.startswith(NOT_CACHED):
            with open(os.path.join(site, rel), "rb") as f:
                files[rel] = digest(f.read())
    # The version covers the page too, less the version it is about to carry.
    unstamped = with_inline_digests(VERSION_MARK.sub('/*TAROT_VERSION*/""/*END*/', page), blank=True)
    whole = json.dumps({"files": files, "page": digest(unstamped.encode())}, sort_keys=True)
    version = digest(whole.encode())[:16]

    page = with_inline_digests(VERSION_MARK.sub(lambda _: '/*TAROT_VERSION*/"%s"/*END*/' % version, page))
    with open(page_path, "w", encoding="utf-8") as f:
        f.write(page)
    files["index.html"] = digest(page.encode())
    build = json.dumps({"version": version, "files": dict(sorted(files.items()))}, indent=1)
    worker = BUILD_MARK.sub(lambda _: "/*TAROT_BUILD*/%s/*END*/" % build, worker)
    with open(os.path.join(site, WORKER), "w", encoding="utf-8") as f:
        f.write(worker)

    for rel in served_files(site) + [WORKER]:
        write_gzip(os.path.join(site, rel))
    print(version)


if __name__ == "__main__":
    main()
