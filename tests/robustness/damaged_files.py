"""Damages the data files of one kind: the game goes on, and names those that it cannot read."""
import os
import shutil

import damage
import trial

TEXTS = ["vorgle/gate/*.xml", "vorgle/weapon/*.xml", "vorgle/npc/*.xml", "**/uitheme.xml", "**/lang.xml",
         "sound/*.xml", "vorgle/[enwi]*/*/*.xml", "vorgle/*/*.plist", "vorgle/*.plist", "**/*.fnt",
         "**/*.tmx", "*.txt"]
KINDS = TEXTS + ["**/*.png", "**/*.jpg", "**/*.ttf", "sound/*.[mw][pa][3v]"]
DAMAGES = [damage.noise, damage.cut_short, damage.speckles, damage.absurd_numbers, damage.lost_lines]


def damaged_files(game, number, dice):
    lap, kind = divmod(number, len(KINDS))
    pattern = KINDS[kind]
    harm = DAMAGES[(lap + kind) % (len(DAMAGES) if pattern in TEXTS else 3)]
    copy = game.folder / "resources"
    shutil.copytree(game.driver.with_name("resources").resolve(), copy, copy_function=os.symlink)
    files = sorted(copy.glob(pattern))
    if harm is not damage.noise and dice.random() < 0.5:
        files = dice.sample(files, len(files) // 4 or 1)
    for file in files:
        data = harm(dice, file.read_bytes())
        file.unlink()
        file.write_bytes(data)

    # A new player meets no TrueType text on the tour: the first is on the gods' rows in the shop,
    # which are offered from a gate on. Nor does a new player's tour reach a battle, and the
    # enemies' records are read only for one, or for the enemy book.
    is_read_late = pattern.endswith(".ttf") or pattern == "vorgle/npc/*.xml"
    game.write_profile(trial.veteran(dice) if number % 3 or is_read_late else {})
    log = damage.tour(game, dice, "--resources", copy, *["--live"] * (pattern not in TEXTS),
                      draws=not pattern.endswith("xml") and not pattern.startswith("sound"))
    if harm is damage.noise and not any(file.name in log for file in files):
        raise trial.Fault(f"the log names no {pattern}\n{log[:2000]}")
    return {"files damaged": len(files), "reached the battle": int(": enter " not in log)}


trial.run(damaged_files, rounds=len(KINDS))
