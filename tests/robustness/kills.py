"""Kills the game around a save: the next launch finds the old profile or the new one, never a mix."""
import contextlib
import itertools
import signal
import subprocess
import time

import trial

SAVE = "background"
KILLS_BY_THE_CLOCK = 5


@contextlib.contextmanager
def launched(game):
    """A running game, killed at the end of the block."""
    with subprocess.Popen(game.command("-"), env=trial.ENVIRONMENT, text=True, stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as process:
        print("stored launched", file=process.stdin, flush=True)
        if not process.stdout.readline():
            raise trial.Fault("the game does not launch")
        yield process
        process.kill()


def kill_after(game, seconds):
    """That long after the save is asked for; without a time, tells how long the save takes."""
    with launched(game) as process:
        start = time.monotonic()
        print(SAVE, "stored saved", sep="\n", file=process.stdin, flush=True)
        process.stdout.readline() if seconds is None else time.sleep(seconds)
        return time.monotonic() - start


def kills(game, number, dice):
    # The first save of all, or one that adds many values and replaces some.
    old = trial.veteran(dice) | {"gold": "-7", "gate70": "03", "p4": "99"} if number % 2 else {}
    game.write_profile(old)
    duration = kill_after(game, None)
    new = game.read_profile()
    outcomes = []

    def check(how):
        inside = game.profile.with_name("profile.db-journal").exists()
        with launched(game):
            found = game.read_profile()
        if found not in (old, new) or any(game.folder.glob("*.damaged")):
            raise trial.Fault(f"killed {how}, the profile is {found}")
        outcomes.append(f"{how}, {'in' if inside else 'out'}side the transaction: "
                        f"{'old' if found == old else 'new'}")

    killer = str(game.driver.parent / "tests/libkill_at_write.so")
    for write in itertools.count(1):
        game.write_profile(old)
        if game.play([SAVE], statuses=(0, -signal.SIGKILL), LD_PRELOAD=killer,
                     KILL_AT_WRITE=str(write)).returncode == 0:
            break
        check("in a write")
    if old == new or not any("inside" in outcome for outcome in outcomes):
        raise trial.Fault("no kill fell inside a save")

    for _ in range(KILLS_BY_THE_CLOCK):
        game.write_profile(old)
        kill_after(game, dice.uniform(0, duration))
        check("by the clock")
    return {outcome: outcomes.count(outcome) for outcome in outcomes}


trial.run(kills, rounds=2)
