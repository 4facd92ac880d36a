#!/usr/bin/env bash
# scripts/wine-run, with a stand-in for wine that fails as told:
#   WineRunTest.sh WINE_RUN
# - a run that wine itself failed (its client lost the server, or it ended at once writing
#   nothing) is made once more, said in the log;
# - a run whose program reported an assertion is never made again, whatever wine said beside it;
# - a program's own exit status and its two streams come through as they are.
set -uo pipefail
wine_run="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cat >"$scratch/wine" <<'STANDIN'
#!/usr/bin/env bash
runs=$(( $(cat "$RUNS" 2>/dev/null || echo 0) + 1 )); echo "$runs" >"$RUNS"
lost='wine client error:0: recvmsg: Connection reset by peer'
case "$1" in
  lost-once) [ "$runs" -eq 1 ] && { echo "$lost" >&2; exit 1; }; echo "[  PASSED  ] 1 test."; exit 0 ;;
  lost-always) echo "$lost" >&2; exit 1 ;;
  silent-once) [ "$runs" -eq 1 ] && exit 1; echo "[  PASSED  ] 1 test."; exit 0 ;;
  assertion) echo "Test.cpp:12: Failure"; echo "[  FAILED  ] A.B"; echo "$lost" >&2; exit 1 ;;
  exits-4) echo "written"; echo "input.inp could not be restored" >&2; exit 4 ;;
esac
STANDIN
chmod +x "$scratch/wine"

# case, expected exit status, expected runs, expected lines in the log
while read -r case status runs logged; do
  export RUNS="$scratch/$case.runs" TENDRA_WINE="$scratch/wine" TENDRA_WINE_RETRY_LOG="$scratch/$case.log"
  : >"$TENDRA_WINE_RETRY_LOG"
  "$wine_run" "$case" >"$scratch/$case.out" 2>"$scratch/$case.err"
  got=$?
  [ "$got" -eq "$status" ] || fail "$case: exit $got, expected $status"
  [ "$(cat "$RUNS")" -eq "$runs" ] || fail "$case: run $(cat "$RUNS") times, expected $runs"
  [ "$(wc -l <"$TENDRA_WINE_RETRY_LOG")" -eq "$logged" ] || fail "$case: log '$(cat "$TENDRA_WINE_RETRY_LOG")'"
done <<'CASES'
lost-once 0 2 1
lost-always 1 2 1
silent-once 0 2 1
assertion 1 1 0
exits-4 4 1 0
CASES
[ "$(cat "$scratch/exits-4.out")" = written ] || fail "exits-4: standard output '$(cat "$scratch/exits-4.out")'"
[ "$(cat "$scratch/exits-4.err")" = "input.inp could not be restored" ] || fail "exits-4: standard error '$(cat "$scratch/exits-4.err")'"
grep -q "wine's own reason (wine client error" "$scratch/lost-once.log" || fail "lost-once: log '$(cat "$scratch/lost-once.log")'"

[ "$failures" -eq 0 ] && echo "wine-run: all cases passed"
exit $((failures > 0))
