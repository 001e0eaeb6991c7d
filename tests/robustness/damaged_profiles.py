"""A damaged profile is set aside with a line in the log, and absurd values in one do no harm."""
import damage
import trial

DAMAGES = [damage.noise, damage.cut_short, damage.speckles]
ABSURD_VALUES = ["2147483647", "-2147483648", "-5,2147483647,,-2147483648,7", None, "-1", "0", "1", "99",
                 "9" * 40, "1e38", "nan", "", "海" * 300, b"\xff\x00\xfe", ",".join(["99999"] * 200)]


def damaged_profiles(game, number, dice):
    game.write_profile(trial.veteran(dice))
    game.play(["menu"])
    lap, has_absurd_values = divmod(number, 2)
    if has_absurd_values:
        # First each value under every key, then mixtures.
        values = game.read_profile()
        for key in [*values, *(f"wt{weapon}" for weapon in range(1, 45))]:
            if lap < len(ABSURD_VALUES):
                values[key] = ABSURD_VALUES[lap]
            elif dice.random() < 0.5:
                values[key] = dice.choice(ABSURD_VALUES)
        game.write_profile(values)
        log = damage.tour(game, dice)
        if "missing or unreadable" in log:
            raise trial.Fault(f"the log says\n{log[-2000:]}")
        return {"absurd values": 1}

    harm = DAMAGES[lap % len(DAMAGES)]
    game.profile.write_bytes(harm(dice, game.profile.read_bytes()))
    log = game.play(["menu", "relaunch", "menu"]).stderr
    set_aside = "the profile is damaged" in log and game.profile.with_suffix(".db.damaged").exists()
    # A speckle may fall where it changes nothing, or only a value.
    if "cannot save" in log or not (set_aside or harm is damage.speckles):
        raise trial.Fault(f"after {harm.__name__} the log says\n{log}")
    return {harm.__name__: 1, "set aside": int(set_aside)}


trial.run(damaged_profiles, rounds=8)
