"""Lets the driver's monkey loose on the game for hours of game time.

    python3 -B tests/robustness/soak.py build-sanitize/vorgle-drive [--rounds N] [--first N] [--jobs N]

A round is some minutes of play, and its number alone decides the profile, language, window, date
and script. It passes if the driver does and the game logs nothing. The last line adds up the
hours the monkeys played and what they saw.
"""
import collections
import time

import trial

# A boss round alone plays four minutes.
HANG_SECONDS = 600

LAST_GATE, ENDLESS_GATE, BOSS_EVERY, UNLIMITED_THEW = 70, 50, 10, -100


def player_at(dice, gate):
    """Someone who has come as far as that gate, rich or poor, with some of everything."""
    profile = {"num": gate, "thew": dice.choice([5000, UNLIMITED_THEW]),
               "gold": dice.choice([0, 3000, 900_000]), "dia": dice.choice([0, 30, 9000]),
               "up": dice.choice([0, 5_000_000])}
    profile |= {f"gate{done}": dice.randint(1, 3) for done in range(1, gate)}
    for slot, weapons in trial.SLOTS.items():
        owned = dice.sample(weapons, dice.randint(1, len(weapons) * gate // LAST_GATE or 1))
        profile |= {slot: owned[0], **{f"w{weapon}": 1 for weapon in owned}}
    profile |= {f"b{supply}": dice.choice([0, 2, 60]) for supply in trial.SUPPLIES}
    profile |= {f"gr{counter}": dice.choice([0, 10_000]) for counter in range(1, 17)}
    gods = dice.sample(trial.GODS, dice.randint(0, len(trial.GODS)))
    profile |= {f"hp_{god}": dice.randint(1, 20) for god in gods}
    return profile | dict(zip(["hs1", "hs2"], gods))


def romp(dice, seconds, partner=""):
    """The monkey, and the proof that it has left a way back to the menu."""
    return [f"host video {dice.choice(['watched', 'skipped', 'silent'])}",
            f"host network {dice.choice(['on', 'on', 'off'])}",
            f"monkey {seconds} {dice.randrange(1_000_000)} {partner}",
            f"home {dice.choice(['', '', '', 'skilled'])}"]


def outing(dice, gate):
    """A romp that begins on the menu or the title, in a battle or at the end of one."""
    starts = [[], ["relaunch 1"], [f"enter {dice.randint(1, gate)}"], [f"enter {gate}"],
              [f"enter {dice.randint(1, gate)}", "fight"]]
    if gate >= ENDLESS_GATE:
        starts += [["enter endless"], ["enter endless", "fight novice"]]
    if gate >= BOSS_EVERY and dice.random() < 0.15:
        # A boss comes last, so it takes time and a good partner to meet one.
        return [f"enter {dice.randrange(BOSS_EVERY, gate + 1, BOSS_EVERY)}", *romp(dice, 240, "skilled")]
    partner = dice.choice(["", "novice", "skilled"])
    return dice.choice(starts) + romp(dice, dice.choice([20, 60, 120]), partner)


def at_the_wheel(dice):
    """The third win in a row offers it."""
    next_gate = ["fight", "wait 2", "tap nextbutton.png", "gone nextbutton.png"]
    return ["enter 4", *next_gate * 2, "fight", "wait 2", "tap drawgift", *romp(dice, 40)]


def plan(dice, number):
    """The profile and the script: of a new, a learning, a mid-game and a finished player in turn."""
    gate = [1, dice.randint(2, 5), dice.randint(6, LAST_GATE - 1), LAST_GATE][number % 4]
    if gate == 1:
        return {}, [line for partner in ["", "skilled", "novice"]
                    for line in [*romp(dice, 100, partner), "relaunch 1"]]
    profile = player_at(dice, gate)
    lines = ["home", *(line for _ in range(4) for line in outing(dice, gate))]
    if number % 16 == 3:
        return profile | {"p1": 10, "w10": 1}, at_the_wheel(dice) + lines
    return profile, lines


def options_for(dice, profile):
    now = time.gmtime(dice.randrange(1_770_000_000, 1_830_000_000))
    return ["--lang", dice.choice(["en", "zh"]), "--size", dice.choice(["1280x720", "1024x768"]),
            "--now", time.strftime("%Y-%m-%dT%H:%M:%S", now),
            *(f"--set={key}={value}" for key, value in profile.items())]


def soak(game, number, dice):
    profile, lines = plan(dice, number)
    run = game.play(lines, *options_for(dice, profile), timeout=HANG_SECONDS)
    if run.stderr:
        raise trial.Fault(run.stderr[:4000])
    sightings = [result for result in run.results if "saw" in result]
    hours = sum(result["monkey_seconds"] for result in sightings) / 3600
    print(f"round {number}: {hours:.2f} hours of play", flush=True)
    saw = collections.Counter()
    for result in sightings:
        saw.update({f"saw {name}": count for name, count in result["saw"].items()})
    return {"monkey hours": hours, **saw}


trial.run(soak, rounds=280)
