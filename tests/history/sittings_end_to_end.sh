#!/usr/bin/env bash
# Three scripted sittings kept with --history and read back by `virav history` as text, page and CSV; a script
# run without --history leaves no file anywhere in its home.
#   sittings_end_to_end.sh VIRAV DATA_ROOT SITTING_SCRIPT WORK_FOLDER
set -euo pipefail
virav=$1 data=$2 sitting=$3 work=$4
rm -rf "$work"
mkdir -p "$work/home"
export HOME=$work/home
unset XDG_DATA_HOME

fail() { echo "FAIL: $*" >&2; exit 1; }

"$virav" --headless --script "$sitting" --data-root "$data" >/dev/null
[ -z "$(find "$work/home" -mindepth 1 -print -quit)" ] || fail "a script without --history left $(find "$work/home")"

for sitting_number in 1 2 3; do
    "$virav" --headless --script "$sitting" --data-root "$data" --history "$work/history.sqlite" \
        >"$work/sitting$sitting_number.jsonl"
    ! grep -q '"message": "This result could not be added' "$work/sitting$sitting_number.jsonl" ||
        fail "sitting $sitting_number was not kept"
done

"$virav" history --history "$work/history.sqlite" --html "$work/history.html" --csv "$work/history.csv" \
    >"$work/report.txt"
grep -q '^History: 3 sittings of 1 test$' "$work/report.txt" || fail "report: $(cat "$work/report.txt")"
grep -q '^Air Law / Air Law Quick Quiz (pass mark [0-9]* %)$' "$work/report.txt" || fail "no test line"
grep -q '^  Trend: no change over 3 sittings$' "$work/report.txt" || fail "no trend line"
grep -q '^Areas answered worst over the last 3 sittings$' "$work/report.txt" || fail "no areas"
[ "$(grep -o '<circle class="sitting"' "$work/history.html" | wc -l)" = 3 ] || fail "the chart has not three points"
grep -q 'class="pass-mark"' "$work/history.html" || fail "the chart has no pass mark"
[ "$(wc -l <"$work/history.csv")" = 4 ] || fail "the CSV has not a header and three sittings"
grep -q ',Air Law,Air Law Quick Quiz,' "$work/history.csv" || fail "CSV: $(cat "$work/history.csv")"

# A history that cannot be written says so once, after the result window is shown, and the sitting goes on.
"$virav" --headless --script "$sitting" --data-root "$data" --history "$work/report.txt/history.sqlite" \
    >"$work/refused.jsonl"
[ "$(grep -c '"message": "This result could not be added to your history: the history file cannot be written.' \
    "$work/refused.jsonl")" = 1 ] || fail "no single message for a history that cannot be written"
grep -q '"end": "end"' "$work/refused.jsonl" || fail "the sitting did not go on to its end"
echo "history end to end: passed"
