#!/bin/bash
# What the two programs say, and exit with, when they are misused or the game disappoints a script.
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
expect 2 'cannot read' '' ./vorgle-drive no-such.drive
expect 2 '--now' '' ./vorgle-drive --now 2026-02-30T12:00:00 -
expect 2 '--record: /nowhere/a.wav cannot be written' 'stored a 1' ./vorgle-drive --live --set a=1 --record /nowhere/a.wav -
expect 2 '--record requires --live' '' ./vorgle-drive --record a.wav -
expect 2 '--size' '' ./vorgle --size 0x0
expect 1 'resources are not in' '' ./vorgle --resources /nowhere
expect 1 'cannot open a window' '' env SDL_VIDEODRIVER=none ./vorgle
exit $failures
