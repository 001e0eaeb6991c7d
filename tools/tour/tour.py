"""The screenshot tour: every screen of the game in four variants, English and Chinese, on a wide
and on a squarer window, and a contact sheet of the four for each screen.

    python3 -B tools/tour/tour.py OUT_DIR [--drive build/vorgle-drive] [-j N] [--only WORD]

Each script of screens/ reaches one screen or a group of them and takes a `shot NAME.png` of
each, NAME being the screen's name below. Its first line may give the driver's options, as a
scenario's does. The pictures that hold words are named with `_en` in English and without it in
Chinese: `{_en|}` in a script stands for that ending; in general `{ENGLISH|CHINESE}` stands for
the one or the other, as do words that a target names. Besides the driver's commands, a script
may say:

    fight SKILL until TARGET [S]    the bot plays until TARGET shows, and the script fails after
                                    S seconds (120). TARGET has just come, within a tenth of a
                                    second, when the next line runs.
    after TARGET S [LIMIT]          waits until TARGET has shown and then stayed away S seconds,
                                    and fails after LIMIT (60).
    clear TARGET S [LIMIT]          waits until TARGET has stayed away S seconds, whether or not
                                    it showed, and fails after LIMIT (60).
    see TARGET...                   fails unless each TARGET shows.

Here a TARGET may also be several parted by `|`, any of which will do, and `TARGET#N` asks that
they show N times in all.

The bot plays each variant otherwise, so that a wait that fits one would not fit all four.
The runner plays every script once a variant, writes OUT_DIR/NAME-VARIANT.png and
OUT_DIR/sheets/NAME.png, and fails, naming the screens, if a script fails or misses a shot. The
game repeats a run exactly, so the same build takes the same pictures.
"""
import argparse
import json
import os
import queue
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
ENVIRONMENT = dict(os.environ, SDL_AUDIODRIVER="dummy")
TIMEOUT_SECONDS = 900

# The variants: language, window, and how the sheets label them.
VARIANTS = {
    "E16": ("en", "1280x720", "English 1280x720"),
    "E43": ("en", "1024x768", "English 1024x768"),
    "Z16": ("zh", "1280x720", "Chinese 1280x720"),
    "Z43": ("zh", "1024x768", "Chinese 1024x768"),
}

# Every screen of the tour, by the names under which raters know them.
SCREENS = """
title main-menu door endless-locked map-page1 map-page2 map-page3 map-page4 map-page5 map-page6
map-page7 trophies-top trophies-end book-page01 book-page07 book-page14 book-page21 shop-guns
shop-pistols shop-bombs shop-help-items shop-gods shop-after-defeat ranking
settings help daily-gift daily-gift-opened map-stats welcome-gift victory victory-rankup
wheel-offer wheel-before-spin wheel-after-spin nickname-empty nickname-typed defeat revive
flash-sale out-of-ammo pause
lesson-gate1-talk lesson-gate1-bubble talk-skip-hint god-banner battle-gods-gauge
galleon-callout type-plunder-goal type-blockade-left type-diamond type-quickdraw type-escort
type-guard weather-rain weather-storm weather-fog endless boss-gate10 boss-gate20 boss-gate30
boss-gate40 boss-gate50 boss-gate60 boss-gate70
""".split()

# The lines of a script that the runner reads itself.
SHOT = re.compile(r"^shot\s+(\S+)\.png\s*$")
IN_EACH_LANGUAGE = re.compile(r"\{([^{}|]*)\|([^{}|]*)\}")
FIGHT_UNTIL = re.compile(r"^fight\s+(\w+)\s+until\s+(\S+|\"[^\"]*\")(?:\s+([0-9.]+))?\s*$")
AFTER = re.compile(r"^(after|clear)\s+(\S+|\"[^\"]*\")\s+([0-9.]+)(?:\s+([0-9.]+))?\s*$")
SEE = re.compile(r"^see\s+(.+?)\s*$")
FIGHT_STEP_SECONDS = 1
FIGHT_PRECISION_SECONDS = 0.1
AFTER_STEP_SECONDS = 0.1
# The driver answers this with one line, after all that the lines before it printed.
MARK = "stored tour.mark"


def read_scripts():
    """The scripts by name, each with its options, its lines and the screens it shoots."""
    scripts = {}
    for path in sorted((HERE / "screens").glob("*.drive")):
        lines = path.read_text().splitlines()
        options = lines[0].removeprefix("# options:") if lines[0].startswith("# options:") else ""
        shots = [match[1] for match in map(SHOT.match, lines) if match]
        scripts[path.stem] = (options, lines, shots)
    shot = [screen for _, _, shots in scripts.values() for screen in shots]
    unknown = sorted(set(shot) - set(SCREENS))
    twice = sorted({screen for screen in shot if shot.count(screen) > 1})
    if unknown or twice:
        sys.exit(f"the scripts shoot unknown screens {unknown}, or these twice: {twice}")
    return scripts


class Drive:
    """The driver, fed line by line, with what it prints read as it comes."""

    def __init__(self, command, cwd):
        self.process = subprocess.Popen(command, cwd=cwd, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                        errors="replace", env=ENVIRONMENT)
        self.printed = queue.Queue()
        self.log = []
        self.readers = [threading.Thread(target=self._read, args=(stream, keep), daemon=True)
                        for stream, keep in ((self.process.stdout, self.printed.put),
                                             (self.process.stderr, self.log.append))]
        for reader in self.readers:
            reader.start()

    @staticmethod
    def _read(stream, keep):
        for line in stream:
            keep(line.rstrip("\n"))
        keep(None)

    def send(self, line):
        # After a failed command the driver has ended, and says why on standard error.
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass

    def answer(self):
        """What the driver printed since the last mark, up to the next one; None if it ended."""
        self.send(MARK)
        lines = []
        while (line := self.printed.get(timeout=TIMEOUT_SECONDS)) is not None:
            if line.startswith('{"key":"tour.mark"'):
                return lines
            lines.append(line)
        return None

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        status = self.process.wait(timeout=TIMEOUT_SECONDS)
        for reader in self.readers:
            reader.join()
        return status


def shows(dump, target, size):
    """Whether a `dump` shows TARGET on screen: a picture's name or a label's text in quotes, or
    any of several such parted by `|`; with `#N`, whether they show N times in all."""
    target, _, count = target.partition("#")
    names = target.split("|")
    width, height = map(int, size.split("x"))
    seen = 0
    for line in dump:
        sight = json.loads(line)
        if "name" not in sight:
            continue
        named = any((sight["text"] == name[1:-1]) if name.startswith('"') else (
            sight["name"] == name or sight["name"].endswith("/" + name)) for name in names)
        inside = (sight["x"] < width and sight["y"] < height and sight["x"] + sight["w"] > 0
                  and sight["y"] + sight["h"] > 0)
        seen += named and inside
    return seen >= int(count or 1)


class Found(Exception):
    """A fight has learnt more of when its TARGET comes: the script is played again."""

    def __init__(self, when):
        super().__init__()
        self.when = when


def fight_until(drive, skill, target, seconds, size, when):
    """Lets the bot play until TARGET shows; returns what went wrong, or None.

    The bot plays in turns of a second until TARGET shows. Then the script is played again to the
    turn before, and that turn is cut ever shorter, halving what is not known, until TARGET is
    known to come within a tenth of a second. The bot plays a shorter turn as it would have played
    the start of the longer one."""
    def look():
        drive.send("dump")
        dump = drive.answer()
        if dump is None:
            return "the driver stopped"
        for result in ("won", "lost"):
            if any(f'"result":"{result}"' in line for line in dump):
                return f"the battle was {result} before {target} showed"
        return shows(dump, target, size)

    if when:
        for _ in range(when["turn"] - 1):
            drive.send(f"fight {skill} {FIGHT_STEP_SECONDS}")
        if when["shown"] - when["hidden"] <= FIGHT_PRECISION_SECONDS:
            drive.send(f"fight {skill} {when['shown']:.3f}")
            return None
        middle = (when["hidden"] + when["shown"]) / 2
        drive.send(f"fight {skill} {middle:.3f}")
        seen = look()
        if isinstance(seen, str):
            return seen
        raise Found(dict(when, **{"shown" if seen else "hidden": middle}))
    for turn in range(1, int(float(seconds or 120) / FIGHT_STEP_SECONDS) + 1):
        drive.send(f"fight {skill} {FIGHT_STEP_SECONDS}")
        seen = look()
        if isinstance(seen, str):
            return seen
        if seen:
            raise Found({"turn": turn, "hidden": 0, "shown": FIGHT_STEP_SECONDS})
    return f"{target} did not show within {seconds or 120} s"


def after(drive, kind, target, seconds, limit, size):
    """Waits until TARGET has stayed away for SECONDS, after it has shown unless KIND is `clear`;
    returns what went wrong."""
    seen, away = kind == "clear", 0.0
    for _ in range(int(float(limit or 60) / AFTER_STEP_SECONDS)):
        drive.send(f"wait {AFTER_STEP_SECONDS}")
        drive.send("dump")
        dump = drive.answer()
        if dump is None:
            return "the driver stopped"
        if shows(dump, target, size):
            seen, away = True, 0.0
        elif seen:
            away += AFTER_STEP_SECONDS
            if away >= float(seconds) - AFTER_STEP_SECONDS / 2:
                return None
    shown = "" if kind == "clear" else "show and then "
    return f"{target} did not {shown}stay away {seconds} s within {limit or 60} s"


def play(driver, out, name, script, variant):
    """Plays a script in one variant and moves its shots into OUT; returns what went wrong."""
    for screen in script[2]:
        (out / f"{screen}-{variant}.png").unlink(missing_ok=True)
        (out / "sheets" / f"{screen}.png").unlink(missing_ok=True)
    # What is known of when the bot's fights, by their lines, see their targets.
    turns = {}
    while True:
        try:
            return play_once(driver, out, name, script, variant, turns)
        except Found:
            pass


def play_once(driver, out, name, script, variant, turns):
    """Plays a script once, from a new profile; raises `Found` to have it played again."""
    options, lines, shots = script
    lang, size, _ = VARIANTS[variant]
    chosen = 1 if lang == "en" else 2
    with tempfile.TemporaryDirectory() as scratch:
        drive = Drive([driver, "--lang", lang, "--size", size, *shlex.split(options),
                       "--data-dir", f"{scratch}/data", "-"], scratch)
        trouble = None
        try:
            for number, line in enumerate(lines, 1):
                line = IN_EACH_LANGUAGE.sub(lambda words: words[chosen], line)
                if fighting := FIGHT_UNTIL.match(line):
                    try:
                        trouble = fight_until(drive, *fighting.groups(), size,
                                              turns.get(number))
                    except Found as found:
                        turns[number] = found.when
                        raise
                elif seeing := SEE.match(line):
                    drive.send("dump")
                    dump = drive.answer()
                    missing = [target for target in seeing[1].split()
                               if dump is not None and not shows(dump, target, size)]
                    trouble = ("the driver stopped" if dump is None else
                               f"{', '.join(missing)} not on screen" if missing else None)
                elif waiting := AFTER.match(line):
                    trouble = after(drive, *waiting.groups(), size)
                else:
                    drive.send(line)
                if trouble:
                    trouble = f"line {number}: {line}: {trouble}"
                    break
        finally:
            status = drive.close()
        lost = [screen for screen in shots if not (Path(scratch) / f"{screen}.png").exists()]
        for screen in shots:
            if screen not in lost:
                shutil.move(Path(scratch) / f"{screen}.png", out / f"{screen}-{variant}.png")
    if status == 0 and not lost and not trouble:
        return None
    log = [line for line in drive.log if line][-6:]
    tail = "\n".join(f"    {line}" for line in ([trouble] if trouble else []) + log)
    return (f"{name} {variant} (exit {status}): screens {', '.join(lost or shots)} "
            f"{'not shot' if lost else 'maybe wrong'}\n{tail}")


def sheet(out, screen):
    """A labelled 2x2 sheet of a screen's four variants."""
    pictures = []
    for variant, (_, _, label) in VARIANTS.items():
        pictures += ["-label", f"{variant}  {label}", str(out / f"{screen}-{variant}.png")]
    subprocess.run(["montage", "-font", "DejaVu-Sans", "-pointsize", "18", "-title", screen,
                    *pictures, "-tile", "2x2", "-geometry", "960x768>+8+8",
                    "-background", "#d8d8d8", str(out / "sheets" / f"{screen}.png")],
                   check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out")
    parser.add_argument("--drive", default=str(ROOT / "build" / "vorgle-drive"))
    parser.add_argument("-j", "--jobs", type=int, default=6)
    parser.add_argument("--only", default="",
                        help="only the scripts whose name, or a screen's, contains this")
    arguments = parser.parse_args()
    every = read_scripts()
    scripts = {name: script for name, script in every.items()
               if arguments.only in name or any(arguments.only in shot for shot in script[2])}
    unshot = [screen for screen in SCREENS
              if screen not in (shot for script in every.values() for shot in script[2])]
    out = Path(arguments.out)
    (out / "sheets").mkdir(parents=True, exist_ok=True)
    driver = str(Path(arguments.drive).resolve())
    started = time.monotonic()
    runs = [(name, variant) for name in scripts for variant in VARIANTS]
    with ThreadPoolExecutor(arguments.jobs) as pool:
        failures = [failure for failure in pool.map(
            lambda run: play(driver, out, run[0], scripts[run[0]], run[1]), runs) if failure]
    screens = [screen for script in scripts.values() for screen in script[2]]
    with ThreadPoolExecutor(arguments.jobs) as pool:
        list(pool.map(lambda screen: sheet(out, screen),
                      [screen for screen in screens
                       if all((out / f"{screen}-{variant}.png").exists() for variant in VARIANTS)]))
    print(f"{len(screens)} screens, {len(runs)} runs in {time.monotonic() - started:.0f} s, "
          f"into {out}", file=sys.stderr)
    for failure in failures:
        print(f"FAILED {failure}", file=sys.stderr)
    if unshot:
        print(f"FAILED no script shoots {', '.join(unshot)}", file=sys.stderr)
    return 1 if failures or unshot else 0


if __name__ == "__main__":
    sys.exit(main())
