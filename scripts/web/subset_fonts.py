#!/usr/bin/env python3
"""The web build's assets with lighter fonts: a copy of ASSETS (hard links) in OUT whose fonts keep
only the characters our texts can show: every character of the assets' text files and of the
program's sources (where the interface's own texts live), with printable ASCII, Latin-1 and the
general punctuation for what a person types or a content file may add. fonttools' subsetter
(Debian's python3-fonttools) keeps every layout feature, the hinting and the names, so the text
looks as it does with the whole font.
   python3 scripts/web/subset_fonts.py ASSETS OUT SOURCE_DIR...
Done again only when the fonts or the characters changed. Prints OUT."""
import hashlib
import os
import shutil
import subprocess
import sys

TEXT_EXTENSIONS = (".json", ".txt", ".md")
SOURCE_EXTENSIONS = (".cpp", ".h")
FONT_EXTENSIONS = (".ttf", ".otf")
# Debian's python, whose fontTools is the packaged one (the python on PATH may be another).
SUBSETTER_PYTHON = "/usr/bin/python3"
ALWAYS = [(0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x20AC, 0x20AC)]


def characters(assets, sources):
    chars = set()
    for lo, hi in ALWAYS:
        chars.update(chr(c) for c in range(lo, hi + 1))
    roots = [(assets, TEXT_EXTENSIONS)] + [(s, SOURCE_EXTENSIONS) for s in sources]
    for root, exts in roots:
        for folder, _, names in os.walk(root):
            for n in names:
                if n.endswith(exts):
                    with open(os.path.join(folder, n), encoding="utf-8", errors="ignore") as f:
                        chars.update(f.read())
    return "".join(sorted(c for c in chars if c.isprintable() and c != "\ufeff"))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    assets, out, sources = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    text = characters(assets, sources)
    fonts = sorted(os.path.relpath(os.path.join(d, n), assets) for d, _, ns in os.walk(assets)
                   for n in ns if n.endswith(FONT_EXTENSIONS))
    key = hashlib.sha256(text.encode())
    for rel in fonts:
        with open(os.path.join(assets, rel), "rb") as f:
            key.update(rel.encode() + hashlib.sha256(f.read()).digest())
    key = key.hexdigest()
    stamp = out + ".key"

    # The copy follows the assets every time (cheap: links); the fonts only when their key moved.
    kept = {}
    if os.path.exists(stamp) and open(stamp).read() == key:
        for rel in fonts:
            p = os.path.join(out, rel)
            if os.path.exists(p):
                kept[rel] = open(p, "rb").read()
    tmp = out + ".tmp"
    shutil.rmtree(tmp, ignore_errors=True)
    shutil.copytree(assets, tmp, copy_function=os.link, symlinks=True)
    chars_file = out + ".chars"
    with open(chars_file, "w", encoding="utf-8") as f:
        f.write(text)
    for rel in fonts:
        target = os.path.join(tmp, rel)
        os.unlink(target)  # a link to the whole font: never write through it
        if rel in kept:
            with open(target, "wb") as f:
                f.write(kept[rel])
            continue
        subprocess.run([SUBSETTER_PYTHON, "-m", "fontTools.subset", os.path.join(assets, rel), "--text-file=" + chars_file,
                        "--layout-features=*", "--name-IDs=*", "--name-languages=*", "--notdef-outline",
                        "--output-file=" + target], check=True)
        before, after = os.path.getsize(os.path.join(assets, rel)), os.path.getsize(target)
        print(f"web: {rel} {before} -> {after} bytes", file=sys.stderr)
    shutil.rmtree(out, ignore_errors=True)
    os.replace(tmp, out)
    with open(stamp, "w") as f:
        f.write(key)
    print(out)


if __name__ == "__main__":
    main()
