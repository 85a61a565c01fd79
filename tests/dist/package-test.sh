#!/usr/bin/env bash
# Checks the game's Debian packages (scripts/package): their metadata and layout, lintian (no
# error or warning), the man pages (lexgrog and man --warnings, every section a reader looks
# for), a second build of the same tree in another folder giving byte-identical packages
# (REPRODUCE=0 skips it), then unpacks both into a throw-away root and plays one verse headless
# with the unpacked game from another folder.
# Usage: package-test.sh VELMORA.deb VELMORA-DATA.deb
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: package-test.sh VELMORA.deb VELMORA-DATA.deb" >&2; exit 2; }
game="$(realpath "$1")"
data="$(realpath "$2")"
src="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d /tmp/velmora-package-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package-test: $*" >&2; exit 1; }
field() { dpkg-deb --field "$1" "$2"; }

[ "$(field "$game" Package)" = velmora ] || fail "package name of $game"
[ "$(field "$data" Package)" = velmora-data ] || fail "package name of $data"
[ "$(field "$data" Architecture)" = all ] || fail "velmora-data is not Architecture: all"
version="$(field "$game" Version)"
for deb in "$game" "$data"; do
  [ "$(field "$deb" Section)" = games ] || fail "section of $deb"
  field "$deb" Homepage | grep -q '^https://velmora.org/' || fail "homepage of $deb"
done
depends="$(field "$game" Depends)"
for dep in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libssl3 fonts-ebgaramond fonts-open-sans \
           "velmora-data (= $version)"; do
  [[ "$depends" == *"$dep"* ]] || fail "no dependency on $dep: $depends"
done

has() {  # has DEB FILE...: each FILE is in the package
  local deb="$1" contents
  shift
  contents="$(dpkg-deb --contents "$deb")"
  for f in "$@"; do
    echo "$contents" | grep -q " $f\$" || fail "not in $(basename "$deb"): $f"
  done
}
has "$game" ./usr/games/velmora ./usr/games/velmora-levels ./usr/games/velmora-prefs \
  ./usr/share/applications/org.velmora.game.desktop ./usr/share/man/man6/velmora.6.gz \
  ./usr/share/man/man1/velmora-levels.1.gz ./usr/share/man/man1/velmora-prefs.1.gz \
  ./usr/share/doc/velmora/copyright ./usr/share/doc/velmora/changelog.gz
has "$data" ./usr/share/velmora/velmora.pack ./usr/share/velmora/fonts/VelmoraGaramond-Regular.otf \
  ./usr/share/doc/velmora-data/copyright ./usr/share/doc/velmora-data/changelog.gz
! dpkg-deb --contents "$game" | grep -q ' ./usr/share/velmora/' || fail "data in the arch package"

# lintian: no error and no warning (its info tags are explained in scripts/package).
if ! report="$(lintian --fail-on error,warning --allow-root "$game" "$data" 2>&1)"; then
  echo "$report" >&2
  fail "lintian"
fi
[ -z "$report" ] || echo "$report"

dpkg-deb --extract "$game" "$work/root"
dpkg-deb --extract "$data" "$work/root"

# The man pages: whatis can read their NAME, man finds nothing to warn about, and each has the
# sections a reader looks for.
for page in "$work"/root/usr/share/man/man*/*.gz; do
  lexgrog "$page" >/dev/null || fail "lexgrog cannot read $(basename "$page")"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man warns on $(basename "$page"): $warnings"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    zcat "$page" | grep -q "^\.SH \"\?$section\"\?\$" || fail "$(basename "$page") has no $section"
  done
done

# The same tree built again in another folder, later: the same bytes.
if [ "${REPRODUCE:-1}" != 0 ]; then
  mkdir -p "$work/again/src"
  (cd "$src" && git ls-files -z --cached --others --exclude-standard |
     tar --null -T - -cf - ) | tar -xf - -C "$work/again/src"
  epoch="$(cd "$src" && git log -1 --format=%ct)"
  again="$(SOURCE_DATE_EPOCH="$epoch" PACKAGE_DIR="$work/again/out" NO_SCREENSHOTS=1 \
           "$work/again/src/scripts/package")"
  for deb in "$game" "$data"; do
    other="$work/again/out/$(basename "$deb")"
    [ -e "$other" ] || fail "the second build made no $(basename "$deb"): $again"
    if ! cmp -s "$deb" "$other"; then
      mkdir -p "$work/a" "$work/b"
      dpkg-deb -R "$deb" "$work/a" && dpkg-deb -R "$other" "$work/b"
      diff -r "$work/a" "$work/b" | head -20 >&2 || true
      fail "two builds of one tree differ: $(basename "$deb")"
    fi
  done
  rm -rf "$work/again"
  echo "package-test: a second build in another folder is byte-identical"
fi

mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
XDG_DATA_DIRS="$work/none" "$work/root/usr/games/velmora" --version | grep -q '^velmora ' || fail "--version"
out="$(XDG_DATA_DIRS="$work/none" "$work/root/usr/games/velmora" --headless --bot 1 --offline \
       --data-dir "$work/data")" || fail "bot run: $out"
echo "$out" | grep -q 'words' || fail "bot played nothing: $out"
echo "package-test: ok ($(du -k "$game" | cut -f1) kB + $(du -k "$data" | cut -f1) kB; $out)"
