#!/usr/bin/env bash
# The one command and its window module, as built and as laid out when installed:
#   WindowModuleTest.sh TENDRA EXAMPLE_FOLDER [MODULE]
# - `tendra` itself needs no window toolkit;
# - without the module, the window is refused with a message and exit 2, and --batch still runs;
# - with the module beside `tendra` (build tree) or in ../lib/tendra (install tree), the window
#   opens and paints (TENDRA_QUIT_AFTER_FIRST_PAINT ends it there).
set -uo pipefail
tendra="$1" example="$2" module="${3:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if needed="$(readelf -d "$tendra" 2>/dev/null | grep NEEDED)"; then
    grep -qi qt <<<"$needed" && fail "tendra links the window toolkit: $needed"
fi

mkdir -p "$scratch/alone/bin" "$scratch/folder"
cp "$tendra" "$scratch/alone/bin/tendra"
cp "$example"/*.dat "$scratch/folder/"
# Should a window open after all, it ends at its first paint instead of waiting.
message="$(TENDRA_QUIT_AFTER_FIRST_PAINT=1 "$scratch/alone/bin/tendra" --folder "$scratch/folder" 2>&1 >/dev/null)"
status=$?
[ "$status" -eq 2 ] || fail "window without its module: exit $status, expected 2"
grep -q "window is not installed" <<<"$message" || fail "window without its module: message '$message'"
"$scratch/alone/bin/tendra" --batch --folder "$scratch/folder" 2>/dev/null || fail "--batch without the module failed"
[ -s "$scratch/folder/dgn.dat" ] || fail "--batch without the module wrote no dgn.dat"

if [ -n "$module" ]; then
    name="$(basename "$module")"
    mkdir -p "$scratch/beside" "$scratch/installed/bin" "$scratch/installed/lib/tendra"
    cp "$tendra" "$module" "$scratch/beside/"
    cp "$tendra" "$scratch/installed/bin/tendra"
    cp "$module" "$scratch/installed/lib/tendra/$name"
    for program in "$scratch/beside/tendra" "$scratch/installed/bin/tendra"; do
        report="$(TENDRA_QUIT_AFTER_FIRST_PAINT=1 "$program" --folder "$scratch/folder" 2>&1 >/dev/null)"
        status=$?
        [ "$status" -eq 0 ] || fail "$program: window exit $status: $report"
        grep -q "^first paint: [0-9]*x[0-9]*$" <<<"$report" || fail "$program: no first paint reported: $report"
    done
fi
exit $((failures > 0))
