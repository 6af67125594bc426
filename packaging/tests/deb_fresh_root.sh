#!/usr/bin/env bash
# Installs the packages deb_build.sh left in DEB_DIR (the program and its data) into a fresh minimal Debian root and runs it
# there: `tarot --check` and a headless reading, from the installed files only. Needs root
# (debootstrap, chroot, mounts); as another user it says so and is skipped (exit 77).
#   deb_fresh_root.sh DEB_DIR
#
# The root is a debootstrap minbase of this system's release with the package's dependencies
# installed by apt (no recommends), so nothing the package does not ask for is there. It is built
# once and kept as a tarball in ${XDG_CACHE_HOME:-~/.cache}/tarot-deb/, named after the release,
# the architecture and the dependency list: a package with other dependencies gets a new root, which
# replaces the old one.
# TAROT_DEB_MIRROR chooses the archive (default: deb.debian.org).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: deb_fresh_root.sh DEB_DIR" >&2; exit 2; }
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package into a fresh root needs root (debootstrap and chroot); run the tests as root to include it"
  exit 77
fi
for tool in debootstrap chroot dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install it with 'apt-get install -y debootstrap' (scripts/test.sh does)"
done
debs=("$1"/tarot_*.deb)
datas=("$1"/tarot-data_*.deb)
[ -f "${debs[0]}" ] && [ -f "${datas[0]}" ] ||
  fail "no tarot_*.deb and tarot-data_*.deb in $1: the package build (deb_build.sh) did not run or failed"
deb="$(cd "$(dirname "${debs[0]}")" && pwd)/$(basename "${debs[0]}")"
data="$(cd "$(dirname "${datas[0]}")" && pwd)/$(basename "${datas[0]}")"

suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
[ -n "$suite" ] || fail "cannot tell this system's Debian release from /etc/os-release"
arch="$(dpkg --print-architecture)"
mirror="${TAROT_DEB_MIRROR:-http://deb.debian.org/debian}"
# The dependencies by name (versions and alternatives beyond the first dropped): apt brings in
# whatever they need in turn.
depends="$({ dpkg-deb -f "$deb" Depends; echo ,; dpkg-deb -f "$data" Depends; } | tr ',' '\n' |
  sed -E 's/\|.*//; s/\(.*\)//; s/[[:space:]]//g' | grep -v '^tarot-data$' | grep . | sort -u | tr '\n' ' ')"
key="$(printf '%s %s %s %s' "$suite" "$arch" "$mirror" "$depends" | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tarot-deb"
tarball="$cache/root-$suite-$arch-$key.tar"

work="$(mktemp -d "${TMPDIR:-/var/tmp}/tarot-root.XXXXXX")"
root="$work/root"
mounted=()
cleanup() {
  local m
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
mount_into() {  # mount_into SOURCE TARGET: binds /proc or /dev into the root
  mount --bind "$1" "$2" || fail "cannot bind $1 into the root (a container without mount rights?)"
  mounted=("$2" "${mounted[@]}")
}
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

if [ -f "$tarball" ]; then
  echo "root: $tarball (cached)"
  mkdir "$root"
  tar -C "$root" -xf "$tarball"
else
  echo "root: debootstrap --variant=minbase $suite from $mirror, then: $depends"
  start=$(date +%s)
  debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 30 "$work/debootstrap.log" >&2; fail "debootstrap failed (its log's end is above)"; }
  mount_into /proc "$root/proc"
  # shellcheck disable=SC2086
  in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $depends && apt-get clean" \
    >"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log" >&2; fail "the package's dependencies do not install in a fresh root"; }
  umount -l "$root/proc"; mounted=()
  mkdir -p "$cache"
  tar -C "$root" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
  # Roots for other dependency lists of this release are stale now: one root is kept, not one per
  # change of the package's dependencies.
  find "$cache" -maxdepth 1 -name "root-$suite-$arch-*.tar" ! -name "$(basename "$tarball")" -delete
  echo "root: built in $(($(date +%s) - start)) s, kept as $tarball ($(du -m "$tarball" | cut -f1) MB)"
fi

# The packages themselves, with dpkg alone: every other dependency must already be there.
cp "$deb" "$data" "$root/tmp/"
in_root dpkg -i "/tmp/$(basename "$data")" "/tmp/$(basename "$deb")" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg -i failed in the fresh root"; }
echo "installed: $(basename "$deb") and $(basename "$data"), $(dpkg-deb -f "$deb" Installed-Size) + $(dpkg-deb -f "$data" Installed-Size) KiB"
mount_into /proc "$root/proc"
mount_into /dev "$root/dev"

# The fonts are links into the font packages, and they resolve there.
for f in EBGaramond12-Regular.otf:fonts-ebgaramond DejaVuSans.ttf:fonts-dejavu-core; do
  link="/usr/share/tarot/assets/fonts/${f%%:*}"
  target="$(in_root readlink -e "$link")" || fail "$link does not resolve in the fresh root"
  owner="$(in_root dpkg -S "$target" | cut -d: -f1)"
  [ "$owner" = "${f#*:}" ] || fail "$link leads to $target, of '$owner', not ${f#*:}"
done
# The program opens SDL_mixer by this name for its sound; the dependency must have put it there.
in_root sh -c 'ldconfig -p | grep -q "libSDL2_mixer-2.0.so.0 "' || fail "libSDL2_mixer-2.0.so.0 is not installed in the fresh root"

# --check validates the installed assets, found from /usr/bin/tarot on the PATH.
out="$(in_root sh -c 'cd / && tarot --check' 2>&1)" || fail "tarot --check failed in the fresh root: $out"
grep -qF "/usr/share/tarot/assets" <<<"$out" || fail "tarot --check did not use /usr/share/tarot/assets: $out"
echo "$out"

# A headless reading: the 22-card deck, three cards, their interpretation and a screenshot.
cat >"$root/tmp/reading.txt" <<'EOF'
wait 2.5
expect-scene MenuInicio
tap Canvas/BotonBaraja22
wait 1
expect-scene MenuTiradas
tap Canvas/Cuerpo/BotonTirada3
wait 1
expect-scene EscenaTiradaCartas
tap Canvas/Cuerpo/PanelBaraja/Carta0
tap Canvas/Cuerpo/PanelBaraja/Carta1
tap Canvas/Cuerpo/PanelBaraja/Carta2
wait 5
text Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion
shot /tmp/reading.png
EOF
in_root sh -c 'cd / && tarot --headless --seed 3 --device-language en_GB --consent-region other --script /tmp/reading.txt' \
  >"$work/reading.out" 2>"$work/reading.err" ||
  { cat "$work/reading.out" "$work/reading.err" >&2; fail "the headless reading failed in the fresh root"; }
text="$(grep '^Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion = ' "$work/reading.out" || true)"
[ "${#text}" -gt 500 ] || fail "the reading has no interpretation: $(cat "$work/reading.out")"
[ "$(od -An -tx1 -N8 "$root/tmp/reading.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the reading drew no screenshot"
echo "reading: $(grep -oE '<color=#[0-9A-Fa-f]+>[^<]+</color>' <<<"$text" | head -n 3 | sed -E 's/<[^>]+>//g' | paste -sd, -) ... (${#text} characters)"
echo "PASS"
