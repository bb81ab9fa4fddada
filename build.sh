#!/usr/bin/env bash
# Sets up, builds and runs KIV on Debian 12.
#   ./build.sh run        install what is missing, build, start kiv
#   ./build.sh test       install what is missing, build, run every test through CTest
#   ./build.sh sanitize   the same tests in a build with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev
          libfreetype-dev zlib1g-dev xfonts-base console-setup-linux fonts-roboto-slab
          fonts-dejavu-extra xvfb xauth xdotool imagemagick valgrind emscripten chromium)
# The web page's browser test needs node and npm: the machine's own when it has them.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {  # build folder, further cmake options
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build build
    exec ./build/kiv ;;
test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j "$(nproc)" ;;
sanitize)
    install_missing
    build build-sanitize -DKIV_SANITIZE=ON -DKIV_WITH_BENCHMARKS=OFF
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" ;;
*)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2 ;;
esac
