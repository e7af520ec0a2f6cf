#!/usr/bin/env bash
# The benchmarks' own bank and sitting stay usable: the bank is written, a seed draws a full test of 101
# questions, and the whole sitting runs to the program's end with every question marked.
#   check_sitting.sh BANK_WRITER VIRAV WORK_DIR
set -euo pipefail
writer=$1 virav=$2 work=$3
mkdir -p "$(dirname "$work")"
"$writer" "$work" | tee "$work.log"
grep -q 'draws 101 questions' "$work.log"
# Ask for the marking figures before End clears them.
sed 's/^click Form2.Command2$/state MarkedCount\n&/' "$work/sitting.script" >"$work/checked.script"
QT_QPA_PLATFORM=offscreen "$virav" --headless --data-root "$work/data" --script "$work/checked.script" \
    --print-to "$work/result.pdf" >"$work/output.jsonl"
grep -q '^{"state": "MarkedCount", "value": 101}$' "$work/output.jsonl"
tail -1 "$work/output.jsonl" | grep -q '^{"end": "end"}$'
test -s "$work/result.pdf"
echo "the maximal sitting ran to its end"
