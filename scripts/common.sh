# Sourced by the other scripts: goes to the project's folder and offers `need`.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the Debian packages named that are missing. Elsewhere they are the user's to provide.
need() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures and builds a preset, and shows the build's progress on stderr; the configuration says nothing unless it
# fails. The build compiles on every core unless CMAKE_BUILD_PARALLEL_LEVEL holds it to fewer. Further arguments go
# to the build.
build() {
    local preset=$1 jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} log
    shift
    need g++ cmake ninja-build
    echo "Building build/$preset, $jobs files at a time" >&2
    if ! log=$(cmake --preset "$preset" 2>&1); then
        echo "$log" >&2
        return 1
    fi
    cmake --build "build/$preset" --parallel "$jobs" "$@" >&2
}
