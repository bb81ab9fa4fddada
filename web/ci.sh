#!/usr/bin/env bash
# CI for the web page on Debian 12: installs what the page and its test need, builds the
# native program with the page (KIV_WITH_WEB) and runs the browser test through CTest.
#   web/ci.sh [BUILD_FOLDER]      (default: build-web beside the sources)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-web}")

packages=(cmake g++ make pkg-config libsdl2-dev libgtest-dev libgmock-dev emscripten chromium)
# node and npm: the machine's own when it has them; Debian's otherwise.
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)
"$root/scripts/install-missing.sh" "${packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKIV_WITH_WEB=ON \
      -DKIV_WITH_TERM=OFF -DKIV_WITH_BENCHMARKS=OFF -DKIV_WITH_GENERATORS=OFF
cmake --build "$build" -j "$(nproc)" --target kiv-headless kiv_web kiv_web_test_modules
# A skip (no browser, no registry) would hide a broken page: here the test must really run.
ctest --test-dir "$build" -R '^kiv_web_' --output-on-failure --no-tests=error 2>&1 | tee "$build/web-ctest.log"
if grep -q "Skipped" "$build/web-ctest.log"; then
    echo "web/ci.sh: the web test was skipped" >&2
    exit 1
fi
