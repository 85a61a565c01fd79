#!/usr/bin/env bash
# Checks a Debian package of the game: its metadata and dependencies, then unpacks it into a
# throw-away root and plays one verse headless with the unpacked game from another folder.
# Usage: package-test.sh PACKAGE.deb
set -euo pipefail
deb="$1"
work="$(mktemp -d /tmp/velmora-package-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package-test: $*" >&2; exit 1; }

info="$(dpkg-deb --info "$deb")"
echo "$info" | grep -q '^ Package: velmora$' || fail "package name"
for dep in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libssl3 fonts-ebgaramond fonts-open-sans; do
  echo "$info" | grep '^ Depends:' | grep -q "$dep" || fail "no dependency on $dep"
done
contents="$(dpkg-deb --contents "$deb")"
for f in ./usr/bin/velmora ./usr/share/velmora/velmora.pack \
         ./usr/share/applications/org.velmora.game.desktop ./usr/share/man/man6/velmora.6; do
  echo "$contents" | grep -q " $f\$" || fail "not in the package: $f"
done

dpkg-deb --extract "$deb" "$work/root"
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
XDG_DATA_DIRS="$work/none" "$work/root/usr/bin/velmora" --version | grep -q '^velmora ' || fail "--version"
out="$(XDG_DATA_DIRS="$work/none" "$work/root/usr/bin/velmora" --headless --bot 1 --offline \
       --data-dir "$work/data")" || fail "bot run: $out"
echo "$out" | grep -q 'words' || fail "bot played nothing: $out"
echo "package-test: ok ($out)"
