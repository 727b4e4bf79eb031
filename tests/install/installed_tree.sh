#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere and checks that the moved game
# still finds its own content: the layout a desktop expects, the folder named by --help and by the
# first log line, and a table broken in the moved copy (not in the source tree) failing --check-data.
#
#   installed_tree.sh BUILD_DIR VERSION SOURCE_ASSET_DIR
. "$(dirname "$0")/harness.sh" "$@"

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" || {
    cat "$work/install.log"
    fail "cmake --install"
}
mv "$work/installed" "$work/moved"
prefix=$work/moved
game=$prefix/bin/kunai
assets=$prefix/share/kunai

[ -x "$game" ] || fail "no binary at bin/kunai"
[ -x "$prefix/libexec/kunai/kunai-window" ] || fail "no window front end at libexec/kunai/kunai-window"
# The runs without a window never load the window's libraries: the game binary does not link them.
if ldd "$game" | grep -q SDL; then
    fail "bin/kunai links SDL: $(ldd "$game" | grep SDL)"
fi
for table in "$source_assets"/Table/*.csv; do
    cmp -s "$table" "$assets/Table/$(basename "$table")" || fail "table $(basename "$table") not installed"
done
desktop-file-validate "$prefix/share/applications/kunai.desktop" || fail "desktop entry refused"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kunai.png
    file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size: $(file "$icon")"
done
[ -f "$prefix/share/doc/kunai/README.md" ] || fail "no README under share/doc/kunai"

[ "$("$game" --version)" = "kunai $version" ] || fail "--version says $("$game" --version), not $version"
"$game" --help | grep -qxF "asset folder: $assets (installed next to the binary)" ||
    fail "--help does not name the installed folder"
"$game" --check-data >"$work/clean.txt" 2>&1 || {
    cat "$work/clean.txt"
    fail "the moved install does not pass --check-data"
}
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --screenshot "$work/shot.png" --data-dir "$work/save" 2>"$work/shot.log" ||
    fail "the moved install cannot draw a frame: $(cat "$work/shot.log")"
[ "$(head -n 1 "$work/shot.log")" = "[info] assets: $assets (installed next to the binary)" ] ||
    fail "first log line: $(head -n 1 "$work/shot.log")"

# A broken table in the moved copy: the installed binary reads that copy, and --assets still wins.
sed -i '2s/^1,10,/1,ten,/' "$assets/Table/Table_Skill.csv"
if "$game" --check-data >"$work/broken.txt" 2>&1; then
    fail "--check-data passed on a broken table"
fi
grep -qF 'Table/Table_Skill.csv line 2, column "RunTime": "ten" is not an integer' "$work/broken.txt" || {
    cat "$work/broken.txt"
    fail "--check-data did not name the broken cell"
}
"$game" --check-data --assets "$source_assets" >/dev/null 2>&1 || fail "--assets did not win over the install"
echo "installed tree at a moved prefix reads its own content"
