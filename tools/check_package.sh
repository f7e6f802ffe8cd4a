#!/usr/bin/env bash
# Makes the Debian package from a built release tree and checks it as a player's machine
# sees it: its files and dependencies, its desktop entry and metainfo, then the game
# extracted from it, run from /, with its assets and without them.
# Usage: tools/check_package.sh [BUILD_DIR]    (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
id=org.countalong.CountAlong

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

rm -f "$build"/count-along_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$build"/count-along_*.deb)
[ -f "${debs[0]}" ] || { cat "$work/cpack.log"; fail "cpack made no count-along_*.deb"; }
deb="${debs[0]}"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for file in ./usr/bin/count-along \
            ./usr/share/count-along/Resources/ \
            ./usr/share/count-along/Icons/count-along-128.png \
            ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg \
            ./usr/share/icons/hicolor/48x48/apps/$id.png \
            ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -qxF -- "$file" "$work/files" || fail "$deb lacks $file"
done

depends="$(dpkg-deb -f "$deb" Depends)"
# One package name a line, without versions or alternatives' bars.
tr ',|' '\n\n' <<<"$depends" | awk 'NF {print $1}' >"$work/depends"
for package in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libbox2d2 \
               fonts-comfortaa fonts-noto-core fonts-noto-cjk fonts-dejavu-core; do
  grep -qxF -- "$package" "$work/depends" || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "bad desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "bad metainfo"; }

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
run_game() {
  (cd / && timeout 60 "$root/usr/bin/count-along" --headless --seconds 3 --data-dir "$work/data") \
    >"$work/game.log" 2>&1
}
status=0
run_game || status=$?
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "the packaged game exited with $status"; }
grep -qF "Page 'MainMenu' is active" "$work/game.log" ||
  { cat "$work/game.log"; fail "the packaged game did not reach the main menu"; }

rm -rf "$root/usr/share/count-along"
status=0
run_game || status=$?
[ "$status" -eq 1 ] || { cat "$work/game.log"; fail "without its assets the game exited with $status, not 1"; }
grep -qF "$root/usr/share/count-along" "$work/game.log" ||
  { cat "$work/game.log"; fail "the missing-assets message does not name the folder"; }

echo "check_package: $deb is complete and runs"
