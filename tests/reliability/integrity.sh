#!/usr/bin/env bash
# A full sitting leaves the data tree as it found it: every file byte-identical, nothing added or removed, and
# no file under the data root opened for writing, created, truncated, renamed or removed (seen by strace, so that
# a write undone before the end is caught too).
#   integrity.sh VIRAV SAMPLE_DATA SCRIPT WORK_DIR
set -euo pipefail
virav=$1 sample=$2 script=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
data="$work/data"
cp -r "$sample" "$data"
snapshot() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum -- && find . | sort); }
snapshot >"$work/before"

status=0
QT_QPA_PLATFORM=offscreen strace -f -qq -o "$work/strace.log" \
    -e trace=openat,open,creat,truncate,rename,unlink,renameat,renameat2,unlinkat \
    "$virav" --headless --script "$script" --data-root "$data" --seed 114 --print-to "$work/result.pdf" \
    >"$work/output.jsonl" || status=$?
fail() { echo "integrity: $*" >&2; exit 1; }
[ "$status" -eq 0 ] || fail "virav ended with status $status (output in $work/output.jsonl)"
grep -q '^{"end": "end"}$' "$work/output.jsonl" || fail "the sitting did not reach its end"
[ -s "$work/result.pdf" ] || fail "no result was printed"

snapshot >"$work/after"
diff -u "$work/before" "$work/after" >&2 || fail "the data tree changed"

# The sitting must have read the tree, or the checks below would prove nothing.
grep -qF "\"$data/TestSets/Categories/Primary.txt\", O_RDONLY" "$work/strace.log" ||
    fail "strace saw no read of the catalogue (log in $work/strace.log)"
writes=$(grep -F "\"$data" "$work/strace.log" |
    grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(creat|truncate|rename|renameat2?|unlink|unlinkat)\(' || true)
[ -z "$writes" ] || fail "files under the data root were touched for writing:"$'\n'"$writes"
echo "integrity: $(grep -cF "\"$data" "$work/strace.log") file operations under the data root, none for writing"
