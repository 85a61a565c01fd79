#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed game from another folder: the
# pack and the icon are found, a screenshot is made; the same after the prefix has moved; the
# desktop entry and the metainfo pass their validators. Usage: install-test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d /tmp/velmora-install-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install-test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/velmora bin/velmora-levels bin/velmora-prefs share/velmora/velmora.pack \
         share/velmora/icon.png share/applications/org.velmora.game.desktop \
         share/metainfo/org.velmora.game.metainfo.xml \
         share/icons/hicolor/16x16/apps/org.velmora.game.png \
         share/icons/hicolor/512x512/apps/org.velmora.game.png \
         share/icons/hicolor/scalable/apps/org.velmora.game.svg \
         share/man/man6/velmora.6 share/man/man1/velmora-levels.1 share/man/man1/velmora-prefs.1 \
         share/doc/velmora/LICENSE share/doc/velmora/CREDITS.md; do
  [ -e "$work/prefix/$f" ] || fail "not installed: $f"
done

desktop-file-validate "$work/prefix/share/applications/org.velmora.game.desktop"
appstreamcli validate --no-net "$work/prefix/share/metainfo/org.velmora.game.metainfo.xml" >/dev/null \
  || { appstreamcli validate --no-net "$work/prefix/share/metainfo/org.velmora.game.metainfo.xml"; fail "metainfo"; }

# Runs the installed game from an unrelated folder with no system data folder to fall back on.
play() {
  local prefix="$1" shot="$2"
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && XDG_DATA_DIRS="$work/none" "$prefix/bin/velmora" --version) | grep -q '^velmora ' \
    || fail "--version from $prefix"
  (cd "$work/elsewhere" && XDG_DATA_DIRS="$work/none" "$prefix/bin/velmora" --screenshot "$shot" \
     --scene Home --offline --data-dir "$work/data") >/dev/null || fail "screenshot from $prefix"
  [ -s "$shot" ] || fail "no screenshot from $prefix"
}
play "$work/prefix" "$work/first.png"
mv "$work/prefix" "$work/moved"
play "$work/moved" "$work/second.png"
# Without its data folder the installed game says where it looked and exits 1.
rm "$work/moved/share/velmora/velmora.pack"
set +e
out="$(cd "$work/elsewhere" && XDG_DATA_DIRS="$work/none" "$work/moved/bin/velmora" --headless 2>&1)"
code=$?
set -e
[ "$code" -eq 1 ] || fail "no pack: exit $code"
echo "$out" | grep -q "$work/moved/share/velmora" || fail "no pack: places not named: $out"
echo "install-test: ok"
