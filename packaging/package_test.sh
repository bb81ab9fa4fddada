#!/usr/bin/env bash
# Builds the Debian package of a build tree with cpack into a temporary folder, checks what it
# holds and what it depends on, unpacks it and runs the unpacked kiv-headless from there.
#   packaging/package_test.sh BUILD_DIR WITH_SDL(0|1) [WITH_TERM(0|1)]
set -euo pipefail
build=$(cd "$1" && pwd)
with_sdl=$2
with_term=${3:-0}
source "$(dirname "$0")/../scripts/need-tools.sh"
need cpack dpkg-deb
work=$(mktemp -d "${TMPDIR:-/tmp}/kiv-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" --config CPackConfig.cmake) >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

expected=(./usr/bin/kiv-headless ./usr/share/man/man1/kiv-headless.1.gz)
[ "$with_sdl" = 1 ] && expected+=(./usr/bin/kiv ./usr/share/man/man1/kiv.1.gz
    ./usr/share/applications/kivarra.desktop ./usr/share/icons/hicolor/scalable/apps/kivarra.svg)
[ "$with_term" = 1 ] && expected+=(./usr/bin/kiv-term ./usr/share/man/man1/kiv-term.1.gz)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' >"$work/contents"
for path in "${expected[@]}"; do
    grep -qx -- "$path" "$work/contents" || fail "the package lacks $path"
done
# Nothing but /usr, and no file the list above does not name (folders aside).
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package holds other files"

[ "$(dpkg-deb -f "$deb" Package)" = kivarra ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
if [ "$with_sdl" = 1 ]; then
    [[ "$depends" == *libsdl2-2.0-0* ]] || fail "no dependency on libsdl2-2.0-0: $depends"
fi
if [ "$with_term" = 1 ]; then
    for library in libchafa0 libtermkey1 libtinfo6; do
        [[ "$depends" == *"$library"* ]] || fail "no dependency on $library: $depends"
    done
fi

# The unpacked runner works from where it lies, in a folder of its own.
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/run"
(cd "$work/run" && "$work/root/usr/bin/kiv-headless" --keys Esc >"$work/stdout" 2>"$work/stderr") ||
    fail "the unpacked kiv-headless --keys Esc: status $?, $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "standard error: $(cat "$work/stderr")"
grep -q "Thank you for using KIV." "$work/stdout" || fail "no banner: $(cat "$work/stdout")"
[ "$with_sdl" = 1 ] && { [ -x "$work/root/usr/bin/kiv" ] || fail "kiv is not executable"; }
# The unpacked kiv-term answers --help, and without a terminal ends with the fatal line.
if [ "$with_term" = 1 ]; then
    "$work/root/usr/bin/kiv-term" --help | grep -q -- "--mode" || fail "kiv-term --help"
    status=0
    (cd "$work/run" && "$work/root/usr/bin/kiv-term" </dev/null >"$work/stdout" 2>"$work/stderr") ||
        status=$?
    [ $status -eq 1 ] && grep -q "^Fatal error: " "$work/stderr" ||
        fail "kiv-term without a terminal: status $status, $(cat "$work/stderr")"
fi

# The manual pages format without a warning, where groff is at hand.
if command -v groff >/dev/null; then
    for page in "$work"/root/usr/share/man/man1/*.gz; do
        warnings=$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    done
    # Every option a program lists in its --help is described in its page.
    describes_options() {  # program
        local page option
        page=$(gzip -dc "$work/root/usr/share/man/man1/$1.1.gz" | groff -man -Tascii 2>/dev/null |
            sed 's/.\x08//g')
        for option in $("$work/root/usr/bin/$1" --help | grep -oE -- '--[a-z-]+' | sort -u); do
            grep -q -- "$option" <<<"$page" || fail "$1.1 does not describe $option"
        done
    }
    describes_options kiv-headless
    [ "$with_term" = 1 ] && describes_options kiv-term
fi
if [ "$with_sdl" = 1 ] && command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/root/usr/share/applications/kivarra.desktop" || fail "desktop entry"
fi
echo "package $(basename "$deb"): ${#expected[@]} files, depends on: $depends"
