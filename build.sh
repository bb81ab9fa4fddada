#!/usr/bin/env bash
# Sets up, builds and runs KIV on Debian 12.
#   ./build.sh run        install what is missing, build, start kiv
#   ./build.sh run-term   the same for kiv-term, in this terminal
#   ./build.sh test       install what is missing, build, run every test through CTest
#   ./build.sh sanitize   the same tests in a build with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

# What kiv needs, what kiv-term needs, and what the tests need besides (the generators' fonts, a
# display server for the window test, tmux for the terminal's, groff and desktop-file-validate
# for the package's manual pages and desktop entry, the web page's toolchain and browser).
run_packages=(cmake g++ make pkg-config libsdl2-dev)
term_packages=(cmake g++ make pkg-config libchafa-dev libtermkey-dev libncurses-dev)
test_packages=("${run_packages[@]}" "${term_packages[@]}" libgtest-dev libgmock-dev
               libbenchmark-dev libfreetype-dev zlib1g-dev xfonts-base console-setup-linux
               fonts-roboto-slab fonts-dejavu-extra xvfb xauth xdotool imagemagick valgrind tmux
               groff-base desktop-file-utils emscripten chromium)
# The web page's browser test needs node and npm: the machine's own when it has them.
command -v node >/dev/null && command -v npm >/dev/null || test_packages+=(nodejs npm)

install_missing() { scripts/install-missing.sh "$@"; }

# The browser test runs on the node found here: say so now if it is too old for the test's
# packages, rather than as a failure deep in the test run.
check_node() {
    scripts/check-node.sh && return 0
    echo "build.sh: the browser test needs a newer Node.js than $(node --version 2>/dev/null) (see" \
         "README.md); put one first on PATH, or remove this node so Debian's is installed." >&2
    exit 1
}

build() {  # build folder, further cmake options
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$dir" -j "$(nproc)"
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    build build-kiv -DKIV_WITH_TESTS=OFF -DKIV_WITH_BENCHMARKS=OFF -DKIV_WITH_GENERATORS=OFF \
          -DKIV_WITH_WEB=OFF -DKIV_WITH_TERM=OFF
    exec ./build-kiv/kiv ;;
run-term)
    install_missing "${term_packages[@]}"
    build build-term -DKIV_WITH_SDL=OFF -DKIV_WITH_TESTS=OFF -DKIV_WITH_BENCHMARKS=OFF \
          -DKIV_WITH_GENERATORS=OFF -DKIV_WITH_WEB=OFF -DKIV_WITH_TERM=ON
    exec ./build-term/kiv-term ;;
test)
    install_missing "${test_packages[@]}"
    check_node
    build build -DKIV_WITH_TESTS=ON -DKIV_WITH_BENCHMARKS=ON -DKIV_WITH_GENERATORS=ON \
          -DKIV_WITH_WEB=ON
    ctest --test-dir build --output-on-failure -j "$(nproc)" ;;
sanitize)
    install_missing "${test_packages[@]}"
    check_node
    build build-sanitize -DKIV_SANITIZE=ON -DKIV_WITH_BENCHMARKS=OFF
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" ;;
*)
    echo "usage: $0 run|run-term|test|sanitize" >&2
    exit 2 ;;
esac
