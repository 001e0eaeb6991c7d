"""What the trials of this folder share: the game in a scratch folder, and running the rounds.

    python3 tests/robustness/TRIAL.py build-sanitize/vorgle-drive [--rounds N] [--first N] [--jobs N]

A round depends only on its number. One that fails leaves its folder behind, with the command that
repeats it.
"""
import argparse
import collections
import contextlib
import json
import os
import random
import shlex
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HANG_SECONDS = 300
# Weapon ids by slot of the loadout, the numbers under which supplies are counted, and the gods.
SLOTS = {"p1": range(1, 11), "p2": range(13, 23), "p3": range(25, 32), "p4": range(34, 39)}
SUPPLIES = [*range(31, 38), *range(40, 45)]
GODS = range(5)
# The sanitizers' own status, 1, would pass for a command that failed. The leak checker guesses
# where a thread's dynamic TLS blocks begin from an old C library's layout; now and then the guess
# lands on the allocator's own header, and the check at exit dies reading a range that is not
# memory. Not following those blocks spares it that.
ENVIRONMENT = dict(os.environ, SDL_AUDIODRIVER="dummy", UBSAN_OPTIONS="exitcode=99:print_stacktrace=1",
                   ASAN_OPTIONS="exitcode=99:handle_abort=1:verify_asan_link_order=0:hard_rss_limit_mb=3000"
                   ":intercept_tls_get_addr=0")


class Fault(Exception):
    pass


class Game:
    def __init__(self, driver, folder):
        self.driver, self.folder = driver, folder
        self.profile = folder / "profile.db"

    def command(self, *arguments):
        return [str(word) for word in [self.driver, "--data-dir", self.folder, *arguments]]

    def play(self, lines, *options, statuses=(0,), timeout=HANG_SECONDS, **environment):
        """Runs a script. The finished process also has the printed `results`."""
        script = self.folder / "script.drive"
        script.write_text("\n".join(lines) + "\n")
        command = self.command(*options, script)
        (self.folder / "repeat").write_text(shlex.join(command) + "\n")
        if self.profile.exists():
            shutil.copy(self.profile, self.folder / "profile.before")
        try:
            run = subprocess.run(command, capture_output=True, text=True, errors="replace",
                                 env=ENVIRONMENT | environment, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Fault("the game hangs") from None
        if run.returncode not in statuses:
            raise Fault(f"exit status {run.returncode}\n{run.stderr[-8000:]}")
        run.results = [json.loads(line) for line in run.stdout.splitlines()]
        return run

    def write_profile(self, values):
        for file in self.folder.glob("profile.db*"):
            file.unlink()
        if values:
            with contextlib.closing(sqlite3.connect(self.profile)) as database, database:
                database.execute("PRAGMA synchronous = OFF")
                database.execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value)")
                database.executemany("INSERT INTO kv VALUES(?, ?)", values.items())

    def read_profile(self):
        with contextlib.closing(sqlite3.connect(self.profile)) as database:
            is_empty = not database.execute("SELECT 1 FROM sqlite_master").fetchall()
            return {} if is_empty else dict(database.execute("SELECT key, value FROM kv"))


def veteran(dice):
    """Someone who has won every gate and owns everything, with a loadout by chance."""
    values = {"num": 70, "thew": 5000, "gold": 900_000, "dia": 9000}
    values |= {f"gate{gate}": 3 for gate in range(1, 71)}
    for slot, weapons in SLOTS.items():
        values |= {slot: dice.choice(weapons), **{f"w{weapon}": 1 for weapon in weapons}}
    values |= {f"b{supply}": 500 for supply in SUPPLIES}
    values |= {f"hp_{god}": 5 for god in GODS}
    values |= zip(["hs1", "hs2"], dice.sample(GODS, 2))
    return {key: str(value) for key, value in values.items()}


def run(trial, rounds):
    """Calls `trial(game, number, dice)` for each round, and prints the sum of what they count."""
    parser = argparse.ArgumentParser(description=sys.modules["__main__"].__doc__)
    parser.add_argument("driver", type=lambda path: Path(path).absolute())
    parser.add_argument("--rounds", type=int, default=rounds)
    parser.add_argument("--first", type=int, default=0, help="the number of the first round")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()

    def play_round(number):
        folder = Path(tempfile.mkdtemp(prefix=f"vorgle-{trial.__name__}-{number}-"))
        try:
            counts = trial(Game(options.driver, folder), number, random.Random(number))
        except Fault as fault:
            print(f"round {number} FAILED, see {folder}: {fault}", flush=True)
            return {"FAILED": 1}
        shutil.rmtree(folder)
        return {"rounds passed": 1, **counts}

    tally = collections.Counter()
    with ThreadPoolExecutor(options.jobs) as pool:
        for counts in pool.map(play_round, range(options.first, options.first + options.rounds)):
            tally.update(counts)
    print(json.dumps(tally))
    sys.exit("FAILED" in tally)
