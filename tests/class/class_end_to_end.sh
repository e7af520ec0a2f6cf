#!/usr/bin/env bash
# Three candidates sit the quiz at once, each in their own process with their own history, against one class
# database; the instructor's report shows all three with the figures their own histories hold. A fourth sits
# while the server is down: the result waits and goes with the next start, once.
# Runs beside with_cluster.sh's server:
#   class_end_to_end.sh VIRAV DATA_ROOT SITTING_SCRIPT WORK_FOLDER
set -euo pipefail
virav=$1 data=$2 sitting=$3 work=$4
rm -rf "$work"
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config PGPASSFILE=$VIRAV_TEST_PG_PASSFILE
export PGOPTIONS="-c client_min_messages=warning"
unset XDG_DATA_HOME VIRAV_RESULTS

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/class_logins.sh"
server=127.0.0.1:$VIRAV_TEST_PG_PORT
database=school_$$
psql -q -X -v ON_ERROR_STOP=1 "postgresql://postgres@$server/postgres" -c "CREATE DATABASE $database"
"$virav" class init "postgresql://postgres@$server/$database" >"$work/init.txt"
grep -q 'The class database is ready' "$work/init.txt" || fail "init: $(cat "$work/init.txt")"
"$virav" class init "postgresql://postgres@$server/$database" | grep -q 'up to date' || fail "a second init"

# What a school does: a login per candidate in virav_candidate, one for the instructor in virav_instructor.
for login in e2e_anna e2e_ben e2e_carl e2e_dora; do
    add_login "$login" virav_candidate
done
add_login e2e_teacher virav_instructor

# The quiz on one seed, its first question answered with the button given (Command1 to Command4 for a to d;
# on this seed d is the right one), so that the candidates' figures differ.
sit() {  # sit LOGIN NAME ANSWER [OUTPUT]
    sed "s/Form1.Command1/Form1.$3/" "$sitting" >"$work/$1-$3.script"
    "$virav" --headless --script "$work/$1-$3.script" --data-root "$data" --seed 1 --history "$work/$1.sqlite" \
        --results "postgresql://$1@$server/$database" --candidate "$2" >"$work/${4:-$1}.jsonl"
}
sit e2e_anna "Anna Berg" Command4 & anna=$!
sit e2e_ben "Ben O'Hara" Command1 & ben=$!
sit e2e_carl "=Carl+1" Command2 & carl=$!
wait "$anna" && wait "$ben" && wait "$carl" || fail "a candidate's run failed"
for login in e2e_anna e2e_ben e2e_carl; do
    ! grep -q 'could not be' "$work/$login.jsonl" || fail "$login: $(grep 'could not be' "$work/$login.jsonl")"
done

# The fourth candidate sits while the server is down: one message, and the result waits.
"$VIRAV_TEST_PG_CTL" stop
sit e2e_dora "Dora" Command1 dora-down
"$VIRAV_TEST_PG_CTL" start
[ "$(grep -c 'could not be sent to the class database: the server could not be reached' "$work/dora-down.jsonl")" = 1 ] ||
    fail "no single message for a server that is down"
grep -q '"end": "end"' "$work/dora-down.jsonl" || fail "the sitting did not go on to its end"
# The next start sends it with the next sitting, and nothing twice. Times are kept to the second, and two
# sittings of one second have no order of their own: the next one is marked a second later, as a real one is.
sleep 1
sit e2e_dora "Dora" Command4 e2e_dora

"$virav" class report "postgresql://e2e_teacher@$server/$database" --html "$work/class.html" \
    --csv "$work/class.csv" >"$work/report.txt"
grep -q '^Class: 4 candidates, 5 sittings$' "$work/report.txt" || fail "report: $(head -3 "$work/report.txt")"

# Every candidate's percentages in the class report are those of their own history.
csv_percentages() {  # the percentage column of virav history's CSV
    "$virav" history --history "$work/$1.sqlite" --csv "$work/$1.csv" >/dev/null
    tail -n +2 "$work/$1.csv" | cut -d, -f7 | tr -d '\r' | tr '\n' ' '
}
class_percentages() {  # the percentages of one candidate in the class CSV's sittings table
    awk -F, -v name="$1" '/^\r?$/ { exit } NR > 2 && $1 == name { printf "%s ", $6 }' "$work/class.csv"
}
for pair in "e2e_anna|Anna Berg" "e2e_ben|Ben O'Hara" "e2e_carl|'=Carl+1" "e2e_dora|Dora"; do
    login=${pair%%|*} name=${pair#*|}
    own=$(csv_percentages "$login")
    [ -n "$own" ] || fail "$login has no sitting in their own history"
    [ "$(class_percentages "$name")" = "$own" ] || fail "$name: class has $(class_percentages "$name"), own $own"
done
# One of the three answers to the same first question is the right one: the candidates' figures are not all alike.
[ "$(tail -q -n +2 "$work"/e2e_anna.csv "$work"/e2e_ben.csv "$work"/e2e_carl.csv | cut -d, -f7 | sort -u | wc -l)" = 2 ] ||
    fail "the three candidates' percentages do not differ as their answers do"
# The test's mean is the mean of the five percentages.
expected_mean=$(tail -q -n +2 "$work"/e2e_*.csv | cut -d, -f7 | awk '{ sum += $1 } END { printf "%.1f", sum / NR }')
grep -q "^Air Law,Air Law Quick Quiz,5,4,$expected_mean," "$work/class.csv" ||
    fail "the test's figures: $(grep '^Air Law,Air Law Quick' "$work/class.csv"), mean $expected_mean"
grep -q '<h3>Ben O&#39;Hara</h3>' "$work/class.html" || fail "the page does not name Ben, escaped"
grep -q 'class="pass-mark"' "$work/class.html" || fail "the page's chart has no pass mark"

# A candidate's login reads only its own sittings, whatever it asks for.
"$virav" class report "postgresql://e2e_ben@$server/$database" >"$work/ben-report.txt" 2>"$work/ben-report.err"
grep -q '^Class: 1 candidate, 1 sitting$' "$work/ben-report.txt" || fail "Ben saw: $(head -1 "$work/ben-report.txt")"
grep -q 'is not in the role virav_instructor' "$work/ben-report.err" || fail "Ben was not told"
echo "class end to end: passed"
