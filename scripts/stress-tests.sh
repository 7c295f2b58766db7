#!/usr/bin/env bash
# Runs the whole ctest suite of build/ N times in a row (default 10) while stress-ng keeps
# every core busy, as on a loaded CI machine. Prints how many runs passed and every test that
# failed at least once, with the runs it failed in; each run's output stays in
# build/stress/run-N.log. Exits non-zero when any run failed.
#   ./scripts/stress-tests.sh [RUNS] [extra ctest arguments, e.g. -L e2e]
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
shift || true
if ! command -v stress-ng >/dev/null; then
  echo "stress-tests: stress-ng is missing (run ./scripts/setup.sh as root)" >&2
  exit 1
fi
if [ ! -f build/CTestTestfile.cmake ]; then
  echo "stress-tests: build/ holds no build; run ./scripts/test.sh first" >&2
  exit 1
fi

logs=build/stress
rm -rf "$logs"
mkdir -p "$logs"
cores=$(nproc)
stress-ng --cpu "$cores" --timeout 0 --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null' EXIT

passed=0
declare -A failures=()
for run in $(seq 1 "$runs"); do
  log="$logs/run-$run.log"
  started=$(date +%s)
  (cd build && ctest --output-on-failure -j "$cores" "$@") >"$log" 2>&1
  status=$?
  took=$(($(date +%s) - started))
  # The failing cases inside each failed ctest test: unittest's FAIL/ERROR lines, GoogleTest's
  # FAILED lines and ctest's own list (a crash or time-out names only the ctest test).
  failed=$( {
    grep -E '^(FAIL|ERROR): ' "$log" | sed -E 's/^(FAIL|ERROR): [^ ]+ \(([^)]+)\).*/\2/'
    grep -E '^\[  FAILED  \] [A-Za-z_0-9/.]+(\.| )' "$log" | grep -v ' tests\?, listed below' |
      awk '{print $4}'
    sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^\s+[0-9]+ - ' |
      sed -E 's/^\s+[0-9]+ - ([^ ]+).*/\1/'
  } | sort -u)
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    echo "run $run: passed (${took} s)"
  else
    echo "run $run: FAILED (${took} s): $(echo "$failed" | tr '\n' ' ')"
    while read -r name; do
      [ -n "$name" ] && failures[$name]+="$run "
    done <<<"$failed"
  fi
done

echo
echo "$passed of $runs runs passed under stress-ng --cpu $cores"
if [ ${#failures[@]} -gt 0 ]; then
  echo "failed at least once (name: runs):"
  for name in "${!failures[@]}"; do
    echo "  $name: ${failures[$name]}"
  done | sort
fi
[ "$passed" -eq "$runs" ]
