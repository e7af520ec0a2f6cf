#!/usr/bin/env bash
# A simulated class of 200 candidates of known ability answers a bank with five planted faults, and
# `virav-bank items` reads their sittings from a history file: it must flag all five, each for its fault, and
# at most one sound question, and its page must show the chart with the flagged questions labelled and the
# option bars of the upper and lower group. With "class", beside with_cluster.sh's server, the same sittings
# go to a class database as well, and every report read from there is the one read from the file, byte for
# byte.
#   simulated_class_items.sh WRITER VIRAV VIRAV_BANK WORK_FOLDER [class]
set -euo pipefail
writer=$1 virav=$2 bank=$3 work=$4 mode=${5:-file}
rm -rf "$work"
mkdir -p "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

results=()
if [ "$mode" = class ]; then
    export PGPASSFILE=$VIRAV_TEST_PG_PASSFILE PGOPTIONS="-c client_min_messages=warning"
    server=127.0.0.1:$VIRAV_TEST_PG_PORT
    database=items_$$
    psql -q -X -v ON_ERROR_STOP=1 "postgresql://postgres@$server/postgres" -c "CREATE DATABASE $database"
    "$virav" class init "postgresql://postgres@$server/$database" >/dev/null
    source "$(dirname "$0")/../class/class_logins.sh"
    # The class's trainers send as a candidate's login; the instructor reads.
    add_login sim_class virav_candidate
    add_login sim_teacher virav_instructor
    results=(--results "postgresql://sim_class@$server/$database")
fi

"$writer" "$work/sources" "$work/history.sqlite" "${results[@]}" >"$work/planted.txt"
[ "$(wc -l <"$work/planted.txt")" = 5 ] || fail "the writer planted: $(cat "$work/planted.txt")"
"$bank" build "$work/sources" "$work/tree" >/dev/null

xpath() {  # xpath FILE EXPRESSION: the string value of the expression in the page
    xmllint --xpath "$2" "$1"
}

# Checks one run's CSV and page in FOLDER.
check_report() {
    local folder=$1 csv=$1/items.csv html=$1/items.html
    [ "$(tail -n +2 "$csv" | wc -l)" = 30 ] || fail "$folder: the CSV has not one row per question"
    # The first 27 columns are names and figures without a comma; the flags follow.
    tail -n +2 "$csv" | tr -d '\r' | awk -F, '{ printf "%s|", $4; for (i = 28; i <= NF; ++i) printf "%s%s", $i, (i < NF ? "," : ""); print "" }' \
        >"$folder/flags.txt"
    local number kind words planted_numbers=" "
    while read -r number kind; do
        planted_numbers+="$number "
        case $kind in
            wrong-key) words="probably a wrong key" ;;
            dead-distractor) words="was chosen by nobody" ;;
            too-easy) words="almost everybody answers it" ;;
            negative-discrimination) words="negative discrimination" ;;
            distractor-favours-upper) words="drew more of the upper group" ;;
            *) fail "unknown planted fault $kind" ;;
        esac
        grep -q "^$number|.*$words" "$folder/flags.txt" ||
            fail "$folder: question $number ($kind) not flagged so: $(grep "^$number|" "$folder/flags.txt")"
    done <"$work/planted.txt"
    local sound_flagged=0 flags
    while IFS='|' read -r number flags; do
        if [ -n "$flags" ] && [[ $planted_numbers != *" $number "* ]]; then
            sound_flagged=$((sound_flagged + 1))
            echo "sound question $number flagged: $flags" >&2
        fi
    done <"$folder/flags.txt"
    [ "$sound_flagged" -le 1 ] || fail "$folder: $sound_flagged sound questions flagged"

    xmllint --noout "$html" || fail "$folder: the page is not well-formed"
    local plot="//*[local-name()='svg'][starts-with(*[local-name()='title'], 'Facility against discrimination')]"
    [ "$(xpath "$html" "count($plot)")" = 1 ] || fail "$folder: no chart of facility against discrimination"
    [ "$(xpath "$html" "count($plot/*[local-name()='circle'])")" = 30 ] || fail "$folder: not a point per question"
    # The labels of the chart are the flagged questions, no more and no fewer.
    local labelled flagged
    labelled=$(xpath "$html" "count($plot/*[local-name()='text'][starts-with(., 'Sim ')])")
    flagged=$(awk -F'|' '$2 != ""' "$folder/flags.txt" | wc -l)
    [ "$labelled" = "$flagged" ] || fail "$folder: $labelled labels for $flagged flagged questions"
    while read -r number kind; do
        [ "$(xpath "$html" "count($plot/*[local-name()='text'][. = 'Sim $number'])")" = 1 ] ||
            fail "$folder: question $number is not labelled on the chart"
    done <"$work/planted.txt"

    # Every question has its option bars: an upper and a lower bar per option (A to D and none).
    local row option bar
    for number in $(seq 1 30); do
        row="//*[local-name()='tr'][*[local-name()='td'][1] = 'Sim $number']"
        for bar in upper lower; do
            [ "$(xpath "$html" "count($row//*[local-name()='rect'][@class='$bar'])")" = 5 ] ||
                fail "$folder: question $number lacks its $bar bars"
        done
    done
    width() {  # width QUESTION OPTION GROUP: the length of that bar
        xpath "$html" "string(//*[local-name()='tr'][*[local-name()='td'][1] = 'Sim $1']//*[local-name()='text'][starts-with(., '$2')]/following-sibling::*[local-name()='rect'][@class='$3'][1]/@width)"
    }
    while read -r number kind; do
        case $kind in
            dead-distractor)
                [ "$(width "$number" D upper)" = 0.0 ] && [ "$(width "$number" D lower)" = 0.0 ] ||
                    fail "$folder: the dead distractor of $number has a bar" ;;
            distractor-favours-upper)
                awk -v upper="$(width "$number" C upper)" -v lower="$(width "$number" C lower)" \
                    'BEGIN { exit !(upper > lower) }' || fail "$folder: C of $number does not draw the upper group" ;;
        esac
    done <"$work/planted.txt"
}

mkdir "$work/file"
"$bank" items "$work/tree" --history "$work/history.sqlite" --csv "$work/file/items.csv" \
    --html "$work/file/items.html" >"$work/file/items.txt"
grep -q '^Simulation / Simulated Class Test$' "$work/file/items.txt" || fail "no test line"
grep -q '^  200 first sittings of 200 kept' "$work/file/items.txt" || fail "not 200 sittings: $(sed -n 2p "$work/file/items.txt")"
check_report "$work/file"

if [ "$mode" = class ]; then
    mkdir "$work/class"
    teacher="postgresql://sim_teacher@$server/$database"
    "$bank" items "$work/tree" --results "$teacher" --csv "$work/class/items.csv" --html "$work/class/items.html" \
        >"$work/class/items.txt" 2>"$work/class/items.err"
    [ ! -s "$work/class/items.err" ] || fail "the instructor was warned: $(cat "$work/class/items.err")"
    for report in items.txt items.csv items.html; do
        cmp "$work/file/$report" "$work/class/$report" || fail "$report differs between the file and the database"
    done
    check_report "$work/class"

    # A candidate's login reads only its own sittings, and is told so.
    "$bank" items "$work/tree" --results "postgresql://sim_class@$server/$database" >/dev/null 2>"$work/own.err"
    grep -q 'the login sim_class is not in the role virav_instructor' "$work/own.err" ||
        fail "the candidate's login was not told: $(cat "$work/own.err")"
    # A test the class never sat is named with the database, and the run fails.
    ! "$bank" items "$work/tree" --results "$teacher" --test "Nothing" >/dev/null 2>"$work/none.err" ||
        fail "an unknown test succeeded"
    grep -q "no sitting of the test \"Nothing\" in the class database $teacher" "$work/none.err" ||
        fail "unknown test: $(cat "$work/none.err")"
fi
echo "simulated class items ($mode): ok"
