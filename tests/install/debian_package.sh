#!/usr/bin/env bash
# Makes the Debian package from the build and checks what it holds: the binary, every table, the
# desktop entry (accepted by desktop-file-validate) and the icons, installed into /usr, named and
# versioned after the project, with the libraries the binary links among its dependencies.
#
#   debian_package.sh BUILD_DIR VERSION SOURCE_ASSET_DIR
. "$(dirname "$0")/harness.sh" "$@"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    fail "cpack"
}
deb=$work/kunai_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work")"

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents.txt"
expected=(./usr/bin/kunai ./usr/libexec/kunai/kunai-window ./usr/share/applications/kunai.desktop
    ./usr/share/doc/kunai/README.md)
for table in "$source_assets"/Table/*.csv; do
    expected+=("./usr/share/kunai/Table/$(basename "$table")")
done
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/kunai.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents.txt" || fail "the package lacks $path"
done

dpkg-deb -I "$deb" >"$work/info.txt"
grep -qx " Package: kunai" "$work/info.txt" || fail "package name: $(cat "$work/info.txt")"
grep -qx " Version: $version" "$work/info.txt" || fail "package version: $(cat "$work/info.txt")"
depends=$(grep "^ Depends:" "$work/info.txt") || fail "no Depends field"
for library in libsdl2-2.0 libsdl2-ttf libsdl2-image libsqlite3 libssl3 libstdc++6; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/kunai.desktop" || fail "desktop entry refused"
echo "package $(basename "$deb") holds the game, its tables, desktop entry and icons"
