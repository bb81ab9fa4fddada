# Sourced by the shell tests. need TOOL...: each tool on PATH, or the test is skipped (exit 77);
# in CI (CI=true), where build.sh installs every tool the tests use, a missing one fails it.
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        if [ "${CI:-}" = true ]; then
            echo "FAIL: $tool is missing (build.sh installs it)"
            exit 1
        fi
        echo "skipped: $tool is missing"
        exit 77
    done
}
