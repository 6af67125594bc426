#!/usr/bin/env python3
"""Stamps a laid-out site with its build's version: a digest of every file it serves, written into
the page (window.tarotPage.version) and into the service worker, which caches exactly these files
under that version and checks each one against its digest.
   python3 scripts/web/stamp.py SITE SW_TEMPLATE
Run by scripts/web/build.sh as the layout's last step; run again after changing a file of a site
(a test's next build), it gives that site a new version. Gzip copies that no longer match their
file are written again."""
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


def digest(data):
    return hashlib.sha256(data).hexdigest()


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
    unstamped = VERSION_MARK.sub('/*TAROT_VERSION*/""/*END*/', page)
    whole = json.dumps({"files": files, "page": digest(unstamped.encode())}, sort_keys=True)
    version = digest(whole.encode())[:16]

    page = VERSION_MARK.sub(lambda _: '/*TAROT_VERSION*/"%s"/*END*/' % version, page)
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
