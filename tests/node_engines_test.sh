#!/usr/bin/env bash
# The browser test's packages against the Node.js that Debian 12 ships: the pinned versions must
# accept it, the lock must be in step with package.json, and the version check that build.sh
# runs must tell accepted, too old and unreadable ranges apart.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=$root/scripts/check-node.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Debian 12 released with Node.js 18.13.0 and now ships 18.20.4.
for debian in 18.13.0 18.20.4; do
    "$check" "$debian" || fail "the committed lock does not accept Debian 12's Node.js $debian"
done

# package.json's pins are the versions the lock installs.
while read -r name pin; do
    locked=$(awk -v key="\"node_modules/$name\": {" '
        index($0, key) { found = 1 }
        found && /"version":/ { gsub(/[",]/, "", $2); print $2; exit }' "$root/web/test/package-lock.json")
    [ "$pin" = "$locked" ] || fail "package.json pins $name $pin, the lock has ${locked:-nothing}"
done < <(awk '/"dependencies"|"devDependencies"/ { on = 1; next }
              on && /\}/ { on = 0 }
              on { gsub(/[",:]/, ""); print $1, $2 }' "$root/web/test/package.json")

# The check itself, on small locks: range, version, expected exit status.
lock_with() {
    printf '{\n  "packages": {\n    "node_modules/pkg": {\n      "version": "1.0.0",\n' >"$tmp/lock"
    printf '      "engines": {\n        "node": "%s"\n      }\n    }\n  }\n}\n' "$1" >>"$tmp/lock"
}
while read -r range version expected; do
    lock_with "${range//_/ }"
    status=0
    "$check" --lock "$tmp/lock" "$version" 2>"$tmp/err" || status=$?
    [ "$status" -eq "$expected" ] ||
        fail "range '${range//_/ }', version $version: status $status, expected $expected"
    if [ "$expected" -eq 1 ] && ! grep -q "pkg needs node ${range//_/ }" "$tmp/err"; then
        fail "range '${range//_/ }': the message does not say what is needed: $(cat "$tmp/err")"
    fi
done <<'CASES'
>=18 18.20.4 0
>=18 v18.0.0 0
>=20 18.20.4 1
>=18.19 18.13.0 1
^18.2.0_||_>=20 18.20.4 0
^18.2.0_||_>=20 19.9.0 1
>=14_<19 18.20.4 0
>=14_<19 20.1.0 1
~18.20.1 18.20.4 0
~18.20.1 18.21.0 1
>=18 not-a-version 2
latest 18.20.4 2
CASES

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; exit 0; fi
echo "0 passed, 1 failed"
exit 1
