#!/usr/bin/env bash
# Builds the web page with Debian's Emscripten: index.html and kiv.js in OUT (default
# build-web/page beside the sources). The build folder for the WebAssembly is OUT/../wasm.
#   web/build.sh [OUT] [further cmake options, e.g. -DKIV_WEB_SINGLE_FILE=OFF]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-web/page}")
shift || true
command -v emcmake >/dev/null || { echo "web/build.sh: emcmake not found (apt-get install emscripten)" >&2; exit 77; }
# Debian's Emscripten runs its optimiser under node and finds its modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
wasm=$(dirname "$out")/wasm
if ! log=$(emcmake cmake -S "$root/web/wasm" -B "$wasm" -DCMAKE_BUILD_TYPE=Release -DKIV_PAGE_DIR="$out" "$@" 2>&1); then
    echo "$log" >&2
    exit 1
fi
cmake --build "$wasm" -j "$(nproc)"
