#!/usr/bin/env python3
"""The web build's first download and what comes later: from ASSETS, a copy in CORE (hard links)
without the pictures that arrive on demand, with their index (ondemand.json: path, size, SHA-256)
so the program knows them; those pictures go to LATER (the site's assets/ folder, fetched by the
program when first drawn or asked for ahead). KEEP lists, one path a line, the pictures that stay in
the first download: what the first screens draw, every placeholder and the window icon (the
program's --list-pictures). The icons folder's other files are the desktop's (the site has icons
of its own) and are left out.
   python3 scripts/web/split_assets.py ASSETS KEEP CORE LATER
Prints the number of pictures left for later and their bytes."""
import hashlib
import json
import os
import shutil
import sys

DESKTOP_ONLY = "icons/"


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    assets, keep_file, core, later = sys.argv[1:]
    keep = {line.strip() for line in open(keep_file, encoding="utf-8") if line.strip()}
    if not keep:
        sys.exit("split_assets.py: the list of pictures to keep is empty")
    for p in keep:
        if not os.path.isfile(os.path.join(assets, p)):
            sys.exit("split_assets.py: %s is listed to keep but is not in %s" % (p, assets))
    for d in (core, later):
        if os.path.exists(d + ".tmp"):
            shutil.rmtree(d + ".tmp")
    shutil.copytree(assets, core + ".tmp", copy_function=os.link, symlinks=True)
    os.makedirs(later + ".tmp")
    index = []
    for folder, _, names in os.walk(core + ".tmp"):
        for n in sorted(names):
            full = os.path.join(folder, n)
            rel = os.path.relpath(full, core + ".tmp").replace(os.sep, "/")
            if rel in keep:
                continue
            if rel.startswith(DESKTOP_ONLY):
                os.unlink(full)
                continue
            if not n.endswith(".png"):
                continue
            with open(full, "rb") as f:
                data = f.read()
            index.append({"path": rel, "size": len(data), "sha256": hashlib.sha256(data).hexdigest()})
            target = os.path.join(later + ".tmp", rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            os.replace(full, target)
    index.sort(key=lambda e: e["path"])
    text = json.dumps({"files": index}, indent=0, sort_keys=True)
    old = os.path.join(core, "ondemand.json")
    new = os.path.join(core + ".tmp", "ondemand.json")
    with open(new, "w", encoding="utf-8") as f:
        f.write(text)
    # The same split keeps its index's time: the web build packs again only when it changed.
    if os.path.exists(old) and open(old, encoding="utf-8").read() == text:
        shutil.copystat(old, new)
    for d in (core, later):
        if os.path.exists(d):
            shutil.rmtree(d)
        os.replace(d + ".tmp", d)
    print("%d pictures on demand, %d bytes" % (len(index), sum(e["size"] for e in index)))


if __name__ == "__main__":
    main()
