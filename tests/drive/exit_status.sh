#!/bin/bash
# What the two programs and ./play say, and exit with, when they are misused or the game
# disappoints a script.
play=$2/play
cd "$1" || exit
failures=0

# expect STATUS MESSAGE SCRIPT PROGRAM [OPTION...]
expect() {
    local status=$1 message=$2 script=$3 output
    shift 3
    output=$(printf '%b\n' "$script" | "$@" 2>&1)
    if [[ $? != "$status" || $output != *"$message"* ]]; then
        echo "'$script' | $*: expected status $status and '$message', got: $output"
        failures=$((failures + 1))
    fi
}

expect 0 '{"key":"a","value":"b=c"}' '# comment\n\nstored a b=c' ./vorgle-drive --set a=b=c -
expect 1 'a is 1, not 2' 'stored a 2' ./vorgle-drive --set a=1 -
expect 1 ':2: tap "no such #1"#2' 'wait 0.1\ntap "no such #1"#2' ./vorgle-drive -
expect 1 'did not show within 0.5 s' 'until nothing.png 0.5' ./vorgle-drive -
expect 2 'no command dance' 'dance' ./vorgle-drive -
expect 2 'wait S' 'wait soon' ./vorgle-drive -
expect 2 'too many' 'up 1 2' ./vorgle-drive -
# A fight given a time lets go of a battle that is still on, and says so. A player who has
# reached the end meets no lesson and no offer on the way in.
finished="--set num=70 --set thew=-100 --set gold=900000 --set dia=9000 --set w10=1 --set p1=10 --set w22=1 --set p2=22 --set w25=1 --set p3=25 --set b31=60 --set w34=1 --set p4=34 --set b40=60 --set hp_0=5 --set hp_3=5 --set hs1=0 --set hs2=3"
# shellcheck disable=SC2086
expect 0 '{"gate":5,"result":"open","seconds":3}' 'enter 5\nfight idle 3' ./vorgle-drive $finished -
expect 2 'fight [idle|novice|skilled] [S]' 'fight idle soon' ./vorgle-drive -
expect 2 'cannot read' '' ./vorgle-drive no-such.drive
expect 2 '--now' '' ./vorgle-drive --now 2026-02-30T12:00:00 -
for size in 0x0 100x100 119x720 1280x8193 1280 1280x720x2 wide; do
    expect 2 "$size is not a window size such as 1280x720, each side from 120 to 8192 pixels" '' \
        ./vorgle --size "$size"
done
expect 2 '--record: /nowhere/a.wav cannot be written' 'stored a 1' ./vorgle-drive --live --set a=1 --record /nowhere/a.wav -
expect 2 '--record requires --live' '' ./vorgle-drive --record a.wav -
expect 1 'resources are not in' '' ./vorgle --resources /nowhere
expect 1 'cannot open a window' '' env SDL_VIDEODRIVER=none ./vorgle

# Without a sound card the game's own line is all that is said of it.
output=$(echo 'wait 0.1' | SDL_AUDIODRIVER=alsa ./vorgle-drive --live - 2>&1)
if [[ $output == *"ALSA lib"* ]]; then
    echo "the sound library speaks for itself: $output"
    failures=$((failures + 1))
fi

# ./play answers these before it installs or builds anything, in the game's own words and with
# its status: a build would have said so.
for question in --help -h --version "--lang zh --version" --bogus "--lang zh --bogus=1" "a b" \
    --size "--size 10x10" "--size=0128x99999" "--lang fr" --data-dir --resources=; do
    # shellcheck disable=SC2086
    played=$("$play" $question 2>&1; echo "status $?")
    # shellcheck disable=SC2086
    if [[ $played != "$(./vorgle $question 2>&1; echo "status $?")" ]]; then
        echo "./play $question does not answer as the game does: $played"
        failures=$((failures + 1))
    fi
done
exit $failures
