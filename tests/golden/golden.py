"""The golden set: scripted runs that together reach every screen, every game type, every enemy
kind and boss, the gods, the weather, every weapon, the shop, the rewards and a slice of the
campaign, each keeping what it prints, `dump`s at fixed times and `stored` keys included. The game
repeats a run exactly, so a change that should alter nothing must leave the set as it was.

    python3 -B tests/golden/golden.py record DIR [--drive build/vorgle-drive] [-j N] [--only WORD]
    python3 -B tests/golden/golden.py compare OLD NEW [--only WORD]

`record` writes one NAME.txt a run into DIR (keep it outside the repo or under build/), with the
exit status at its end and the game's log after it; it fails if a run does. `compare` prints the
differing lines of each run that differs and fails if any does. When a change is meant to show,
record anew and keep the new set as the baseline.

The runs are the scenarios, with a `dump` after each wait and at the end; the scripts of runs/,
whose first line may give the driver's options as the scenarios' does; and the rows of the tables
below, which vary one thing over many battles.
"""
import argparse
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
ENVIRONMENT = dict(os.environ, SDL_AUDIODRIVER="dummy")
TIMEOUT_SECONDS = 900
# What `stats` measures of the machine rather than of the game.
MEASURED = re.compile(r'"(heap_mb|step_ms_mean|step_ms_max)":[0-9.e+-]+')


# One gate of each game type, in the order of their numbers, and the endless voyage.
GAME_TYPES = {"defend": 5, "rob": 8, "line": 6, "boat": 16, "ambush": 12, "pumpkins": 14}
# The bosses close every tenth gate; gate 69 brings nearly every kind, 32 and 39 fog.
HARD_GATES = [10, 20, 30, 32, 39, 40, 50, 60, 69, 70]

SOURCE = HERE.parents[1] / "src" / "data"


def read_weapons():
    """The weapon ids by name, the resource ids by weapon id and the weapons of each kind in the
    order of their ids, as the weapon table gives them."""
    ids = {name: int(number) for name, number in re.findall(
        r"inline constexpr WeaponId (k\w+)\{(\d+)\};", (SOURCE / "WeaponId.h").read_text())}
    kinds = {name: range(int(first), int(last) + 1) for name, first, last in re.findall(
        r"inline constexpr WeaponRange (k\w+)\{WeaponId\{(\d+)\}, WeaponId\{(\d+)\}\};",
        (SOURCE / "WeaponId.h").read_text())}
    resources = {ids[name]: int(number) for name, number in re.findall(
        r"\.id = (k\w+), \.resourceId = ResourceId\{(\d+)\}",
        (SOURCE / "WeaponTable.cpp").read_text())}
    unread = [id for numbers in kinds.values() for id in numbers if id not in resources]
    if unread:
        sys.exit(f"no row of the weapon table read for weapon ids {unread}")
    return ids, resources, {kind: list(numbers) for kind, numbers in kinds.items()}


WEAPON, RESOURCE, KINDS = read_weapons()

# Each gun and each pistol in the hand for a whole battle, with a bomb and a help item beside it.
GUNS, PISTOLS, BOMBS, HELP_ITEMS = (KINDS[kind] for kind in
                                    ("kGuns", "kPistols", "kBombs", "kHelpItems"))


def equipped(weapon, slot, stock=None):
    """Options that unlock a weapon, put it in its slot (1 gun, 2 pistol, 3 bomb, 4 help item) and
    give it stock, which is kept under its resource id."""
    options = f"--set w{weapon}=1 --set p{slot}={weapon}"
    return options if stock is None else f"{options} --set b{RESOURCE[weapon]}={stock}"


# A player who has reached the end, with money, bombs, help items and both gods.
RICH = ("--set num=70 --set thew=-100 --set gold=900000 --set dia=9000 "
        f"{equipped(WEAPON['kLavaDragon'], 1)} {equipped(WEAPON['kTidalWhale'], 2)} "
        f"{equipped(WEAPON['kDepthKeg'], 3, 60)} {equipped(WEAPON['kSergeantShell'], 4, 60)} "
        "--set hp_0=5 --set hp_3=5 --set hs1=0 --set hs2=3")


# A returning player who has reached the end; the loadout is added.
PLAYER = "--set num=70 --set thew=-100 --set gold=1000 --set dia=0"


def watched(gate):
    """Looks at a battle left alone at fixed times, lets it end, and looks at what follows."""
    return [f"enter {gate}", "wait 4", "dump", "wait 12", "dump", "wait 12", "dump", "wait 20",
            "dump", "wait 30", "dump", "wait 30", "dump", "home", "dump"]


def played(gate):
    """Lets the bot play a battle from its start, looking at its start and at the victory page."""
    return [f"enter {gate}", "wait 1", "dump", "fight skilled", "dump"]


def battle_runs():
    runs = {}
    for name, gate in GAME_TYPES.items():
        runs[f"type_{name}_skilled"] = (RICH, played(gate))
        runs[f"type_{name}_idle"] = (f"{PLAYER} {equipped(WEAPON['kOldBarnacle'], 1)}",
                                     watched(gate))
    for gate in HARD_GATES:
        runs[f"gate{gate}"] = (RICH, played(gate))
        # The gods alone hold out long enough for the last waves and their bosses.
        runs[f"gate{gate}_watched"] = (RICH, watched(gate))
    # A battle in a window of the narrow shape, where the HUD, the rack and the dialogs have least
    # room: its talk, its gods under the HUD, the revive dialog and the offers after it.
    runs["gate10_watched_4x3"] = (f"{RICH} --size 1024x768", watched(10))
    for index, gun in enumerate(GUNS):
        bomb, helper = BOMBS[index % len(BOMBS)], HELP_ITEMS[index % len(HELP_ITEMS)]
        loadout = (f"{PLAYER} {equipped(gun, 1)} {equipped(bomb, 3, 30)} "
                   f"{equipped(helper, 4, 30)}")
        runs[f"gun{gun}"] = (loadout, played(45))
    for pistol in PISTOLS:
        runs[f"pistol{pistol}"] = (f"{PLAYER} --set p1=0 {equipped(pistol, 2)}",
                                   played(25))
    return runs


def with_dumps(lines):
    looks = [[line, "dump"] if line.split()[:1] in (["wait"], ["fight"]) else [line] for line in lines]
    return [line for pair in looks for line in pair] + ["dump"]


def read_script(path):
    lines = path.read_text().splitlines()
    options = lines[0].removeprefix("# options:") if lines[0].startswith("# options:") else ""
    return options, lines


def all_runs():
    runs = {}
    for script in sorted((HERE.parent / "scenarios").glob("*.drive")):
        options, lines = read_script(script)
        if "--live" not in options:
            runs[f"scenario_{script.stem}"] = (options, with_dumps(lines))
    for script in sorted((HERE / "runs").glob("*.drive")):
        runs[script.stem] = read_script(script)
    runs.update(battle_runs())
    return runs


def record_one(driver, folder, name, options, lines):
    with tempfile.TemporaryDirectory() as scratch:
        script = Path(scratch) / f"{name}.drive"
        script.write_text("\n".join(lines) + "\n")
        command = [driver, *shlex.split(options), "--data-dir", f"{scratch}/data", str(script)]
        try:
            run = subprocess.run(command, capture_output=True, text=True, errors="replace",
                                 env=ENVIRONMENT, timeout=TIMEOUT_SECONDS)
            status, printed, log = run.returncode, run.stdout, run.stderr
        except subprocess.TimeoutExpired:
            status, printed, log = "timeout", "", ""
    printed, log = MEASURED.sub(r'"\1":"-"', printed), log.replace(scratch, "SCRATCH")
    (folder / f"{name}.txt").write_text(f"{printed}# exit {status}\n{log}")
    return name, status


def record(arguments):
    folder = Path(arguments.folder)
    folder.mkdir(parents=True, exist_ok=True)
    runs = {name: run for name, run in all_runs().items() if arguments.only in name}
    driver = str(Path(arguments.drive).resolve())
    with ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(pool.map(lambda item: record_one(driver, folder, item[0], *item[1]),
                                runs.items()))
    failed = [f"{name} (exit {status})" for name, status in results if status != 0]
    print(f"{len(results)} runs recorded in {folder}", file=sys.stderr)
    if failed:
        print("failed: " + ", ".join(failed), file=sys.stderr)
    return 1 if failed else 0


def compare(arguments):
    old, new = Path(arguments.old), Path(arguments.new)
    names = sorted({path.stem for path in [*old.glob("*.txt"), *new.glob("*.txt")]
                    if arguments.only in path.stem})
    differing = 0
    for name in names:
        before, after = (folder / f"{name}.txt" for folder in (old, new))
        if not before.exists() or not after.exists():
            print(f"== {name}: only in {old if before.exists() else new}")
            differing += 1
            continue
        lines = list(difflib.unified_diff(before.read_text().splitlines(),
                                          after.read_text().splitlines(), lineterm="", n=0))
        if lines:
            differing += 1
            print(f"== {name}")
            print("\n".join(line for line in lines[2:] if not line.startswith("@@")))
    print(f"{differing} of {len(names)} runs differ", file=sys.stderr)
    return 1 if differing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    recording = commands.add_parser("record", help="records the set into a folder")
    recording.add_argument("folder")
    recording.add_argument("--drive", default=str(HERE.parents[1] / "build" / "vorgle-drive"))
    recording.add_argument("-j", "--jobs", type=int, default=6)
    recording.add_argument("--only", default="", help="only the runs whose names contain this")
    comparing = commands.add_parser("compare", help="prints how two recorded sets differ")
    comparing.add_argument("old")
    comparing.add_argument("new")
    comparing.add_argument("--only", default="", help="only the runs whose names contain this")
    arguments = parser.parse_args()
    return record(arguments) if arguments.command == "record" else compare(arguments)


if __name__ == "__main__":
    sys.exit(main())
