# Shared by scripts/run, scripts/test and scripts/bench: install what is missing, then build.
set -euo pipefail
KW_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

kw_install_packages() {
    local list="$1" missing=() pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"; pkg="${pkg// /}"
        [ -z "$pkg" ] && continue
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done <"$list"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# kw_build <build-dir> [extra cmake args...]
kw_build() {
    local dir="$1"; shift
    cmake -S "$KW_ROOT" -B "$KW_ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$KW_ROOT/$dir"
}
