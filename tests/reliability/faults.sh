#!/usr/bin/env bash
# Damages, one at a time, each kind of file a full sitting reads and runs the sitting over the damaged tree. Each
# run must end by itself within its time: normally, by the program's own end, or at a script line the damaged
# tree makes impossible (status 2). A crash, a hang or an error escaping the program's handlers (status 1)
# fails. The outcomes are written as a table, kind of file by fault.
#   faults.sh VIRAV SAMPLE_DATA SCRIPT WORK_DIR
set -euo pipefail
virav=$1 sample=$2 script=$3 work=$4
limit=60

rm -rf "$work"
mkdir -p "$work"
data="$work/data"
cp -r "$sample" "$data"
# Root reads a file whatever its permissions, so as root the sitting over an unreadable file runs as nobody,
# printing into a folder everyone may write.
as_candidate=()
printouts="$work/printouts"
mkdir -p "$printouts"
chmod 1777 "$printouts"
if [ "$(id -u)" -eq 0 ]; then
    as_candidate=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # A checkout in a folder only root may enter (/root) keeps nobody from the program and the tree; there
    # the run stays root's, for whom permissions do not apply.
    if ! "${as_candidate[@]}" test -x "$virav" -a -r "$data/TestSets/Categories/Primary.txt" \
        -a -w "$printouts" 2>/dev/null; then
        echo "faults: nobody cannot reach the program or the tree here; unreadable files are read as root" >&2
        as_candidate=()
    fi
fi

test_folder="TestSets/Air Law/Air Law Final ExaminationSet"
set_folder="QuestionSet/Air Law"
# Question 59 of Air Law is drawn into slot 6 with seed 114; the sitting opens its figure and reviews it.
refs="Refs/Air LawRef/Q59"
kinds=(
    "catalogue|TestSets/Categories/Primary.txt"
    "test list|TestSets/Categories/Air Law.txt"
    "TestData|$test_folder/TestData.txt"
    "QuestionLink|$test_folder/QuestionLink.txt"
    "level|$set_folder/Level/Level58.txt"
    "points|$set_folder/Points/Points58.txt"
    "Disabled|History/Disabled.txt"
    "bank question|$set_folder/Ques/Question58.txt"
    "bank correct letter|$set_folder/Correct/Correct58.txt"
    "Area|$refs/Area.txt"
    "Comments|$refs/Comments.txt"
    "figure list|$refs/FigArray.txt"
    "answer figure list|$refs/AnsFigArray.txt"
    "figure|FigFiles/PapiLights.jpg"
)
faults=(missing empty truncated random directory unreadable 50MB)

# Applies a fault to the file at $1 (an absolute path; the original is in the sample tree).
damage() {
    local fault=$1 path=$2 size
    size=$(stat -c %s "$path")
    case $fault in
    missing) rm -f "$path" ;;
    empty) : >"$path" ;;
    # Half the file, so that the last item read is cut in the middle.
    truncated) truncate -s $((size / 2)) "$path" ;;
    # The same bytes on every run, so that the table can be reproduced.
    random) LC_ALL=C awk -v n=$((size > 64 ? size : 64)) \
        'BEGIN { srand(7); for (i = 0; i < n; i++) printf "%c", int(rand() * 255) + 1 }' >"$path" ;;
    directory) rm -f "$path" && mkdir "$path" ;;
    unreadable) chmod 000 "$path" ;;
    # The original start, then 50 MB of holes: costs no disk but must not cost 50 MB reads without end.
    50MB) truncate -s 50M "$path" ;;
    esac
}

# What one run did, in a few words: the messages shown, then how it ended.
describe() {
    local status=$1 output=$2 messages ending
    # Messages as plain ASCII (random bytes show as "?"), cut short, each once, with no "|" to break the table.
    messages=$(sed -n 's/^{"message": "\(.*\)"}$/\1/p' "$output" | sed 's/\\u[0-9a-f]\{4\}/?/g' |
        LC_ALL=C tr -c '[:print:]\n' '?' | tr '|' '/' | cut -c1-48 | awk '!seen[$0]++' |
        sed 's/.*/"&"/' | paste -sd ';' - | sed 's/;/; /g')
    case $status in
    0) ending=$(sed -n 's/^{"end": "\(.*\)"}$/\1/p' "$output")
       ending=${ending:+program ends ($ending)}
       ending=${ending:-script completed} ;;
    2) ending="stops at $(sed -n 's/^{"error": "\(line [0-9]*\).*/\1/p' "$output")" ;;
    124) ending="HANG (over ${limit}s)" ;;
    1) ending="ESCAPED ERROR: $(sed -n 's/^{"error": "\(.*\)"}$/\1/p' "$output")" ;;
    *) ending="CRASH (status $status)" ;;
    esac
    echo "${messages:+$messages; }$ending"
}

table="$work/table.md"
{
    printf '| file | %s |\n' "$(printf '%s | ' "${faults[@]}" | sed 's/ | $//')"
    printf '|---|%s\n' "$(printf -- '---|%.0s' "${faults[@]}")"
} >"$table"
failures=0
for entry in "${kinds[@]}"; do
    kind=${entry%%|*} file=${entry#*|}
    row="| $kind ($(basename "$file"))"
    for fault in "${faults[@]}"; do
        damage "$fault" "$data/$file"
        runner=()
        [ "$fault" = unreadable ] && runner=("${as_candidate[@]}")
        rm -f "$printouts/result.pdf"
        status=0
        QT_QPA_PLATFORM=offscreen timeout $limit "${runner[@]}" "$virav" --headless --script "$script" \
            --data-root "$data" --seed 114 --print-to "$printouts/result.pdf" >"$work/output.jsonl" \
            2>"$work/stderr.txt" || status=$?
        outcome=$(describe "$status" "$work/output.jsonl")
        row+=" | $outcome"
        if [ "$status" -ne 0 ] && [ "$status" -ne 2 ]; then
            failures=$((failures + 1))
            echo "faults: $kind, $fault: $outcome" >&2
            cp "$work/output.jsonl" "$work/failed-$failures.jsonl"
        fi
        rm -rf "${data:?}/$file"
        cp -p "$sample/$file" "$data/$file"
    done
    echo "$row |" >>"$table"
done
cat "$table"
[ "$failures" -eq 0 ] || { echo "faults: $failures runs crashed, hung or let an error escape" >&2; exit 1; }
