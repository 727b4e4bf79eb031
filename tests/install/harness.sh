# Sourced by the install checks: their arguments (BUILD_DIR VERSION SOURCE_ASSET_DIR), a scratch
# folder removed at the end, and `fail` for a failed check.
set -euo pipefail

build=$1
version=$2
source_assets=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
