#!/usr/bin/env bash
# Says whether a Node.js version is one that every package of the browser test accepts, by the
# "engines" ranges recorded in web/test/package-lock.json.
#   scripts/check-node.sh [--lock FILE] [VERSION]   (default: the version of the node on PATH)
# Exit 0: accepted; 1: too old or outside a range (a message says which package wants what);
# 2: no node, or a range this script cannot read.
set -euo pipefail
lock="$(dirname "$0")/../web/test/package-lock.json"
if [ "${1:-}" = --lock ]; then
    lock=$2
    shift 2
fi

# A version as one comparable number: 18.20.4 -> 18020004 (missing parts are 0).
as_number() {
    local major minor patch
    IFS=. read -r major minor patch <<<"${1#v}"
    patch=${patch%%[-+]*}
    echo $(( ${major:-0} * 1000000 + ${minor:-0} * 1000 + ${patch:-0} ))
}

# Whether version $1 satisfies one comparator such as >=18, <21.0.0, ^18.2.0 or 20.1.0.
satisfies() {
    local v=$1 c=$2 op bound lo hi
    op=${c%%[0-9]*}
    bound=${c#"$op"}
    [[ $bound =~ ^[0-9]+(\.[0-9]+){0,2}$ ]] || return 2
    v=$(as_number "$v"); lo=$(as_number "$bound")
    case "$op" in
    '>=') (( v >= lo )) ;;
    '>') (( v > lo )) ;;
    '<=') (( v <= lo )) ;;
    '<') (( v < lo )) ;;
    '^') hi=$(( (lo / 1000000 + 1) * 1000000 )); (( v >= lo && v < hi )) ;;
    '~') hi=$(( (lo / 1000 + 1) * 1000 )); (( v >= lo && v < hi )) ;;
    '' | '=') (( v == lo )) ;;
    *) return 2 ;;
    esac
}

# Whether version $1 satisfies a range: alternatives joined by ||, each a list of comparators.
in_range() {
    local v=$1 alternative c ok status
    IFS='|' read -ra alternatives <<<"${2//||/|}"
    for alternative in "${alternatives[@]}"; do
        ok=1
        for c in $alternative; do
            status=0
            satisfies "$v" "$c" || status=$?
            [ "$status" -eq 2 ] && return 2
            [ "$status" -ne 0 ] && ok=0
        done
        [ "$ok" -eq 1 ] && return 0
    done
    return 1
}

version=${1:-}
if [ -z "$version" ]; then
    command -v node >/dev/null || { echo "check-node: no node on PATH" >&2; exit 2; }
    version=$(node --version)
fi
version=${version#v}
if ! [[ $version =~ ^[0-9]+(\.[0-9]+){0,2}([-+].*)?$ ]]; then
    echo "check-node: \"$version\" is not a Node.js version" >&2
    exit 2
fi
[ -r "$lock" ] || { echo "check-node: cannot read $lock" >&2; exit 2; }

# Each package of the lock with its engines' node range, as "path range" lines.
ranges=$(awk '
    /^    "node_modules\// { name = $1; gsub(/[":]/, "", name) }
    /^    "": / { name = "(the test itself)" }
    /"engines": \{/ { in_engines = 1 }
    in_engines && /"node":/ { r = $0; sub(/.*"node": *"/, "", r); sub(/".*/, "", r); print name " " r }
    in_engines && /\}/ { in_engines = 0 }' "$lock")

result=0
while read -r package range; do
    [ -n "$package" ] || continue
    status=0
    in_range "$version" "$range" || status=$?
    if [ "$status" -eq 2 ]; then
        echo "check-node: cannot read the Node.js range \"$range\" of $package" >&2
        exit 2
    elif [ "$status" -ne 0 ]; then
        echo "Node.js $version is too old (or outside the range) for the browser test:" \
             "${package#node_modules/} needs node $range." >&2
        result=1
    fi
done <<<"$ranges"
exit "$result"
