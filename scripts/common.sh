# Shared by the scripts: install what is missing, build, find and check the C++ sources.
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

# kw_build_targets <build-dir> "<target...>" [extra cmake args...]
kw_build_targets() {
    local dir="$1" targets="$2"; shift 2
    cmake -S "$KW_ROOT" -B "$KW_ROOT/$dir" -G Ninja "$@" >/dev/null
    # shellcheck disable=SC2086
    cmake --build "$KW_ROOT/$dir" --target $targets
}

# The executable and every fuzz target's replay program: between them they link every library.
kw_link_check_targets() {
    local targets="vynkeepwell fuzz_makeseeds" source name
    for source in "$KW_ROOT"/fuzz/fuzz_*.cpp; do
        name="$(basename "$source" .cpp)"
        targets+=" $name"
    done
    echo "$targets"
}

# The C++ sources that scripts/format formats and kw_check_format checks, NUL-separated.
kw_format_files() {
    local dirs=() dir
    for dir in src tests bench fuzz; do
        [ -d "$KW_ROOT/$dir" ] && dirs+=("$KW_ROOT/$dir")
    done
    find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z
}

# Lists the sources that scripts/format would change and fails when there is one (needs clang-format).
kw_check_format() {
    local report files status=0
    report="$(kw_format_files | xargs -0 -r clang-format --dry-run --Werror --style=file 2>&1)" || status=$?
    [ "$status" -eq 0 ] && return 0
    files="$(grep -oE '^.+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$report" \
        | sed -E 's/:[0-9]+:[0-9]+: error: .*$//' | sort -u || true)"
    if [ -z "$files" ]; then
        echo "clang-format failed:"
        echo "$report"
    else
        echo "Not formatted (scripts/format formats them):"
        echo "${files//$KW_ROOT\//    }"
    fi
    return 1
}
