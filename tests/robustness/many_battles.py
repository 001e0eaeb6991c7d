"""Battle after battle in one launch: the live objects, the textures and the memory stay flat.
LAPS=20 makes it a hundred battles."""
import os

import trial

LAPS = int(os.environ.get("LAPS", 3))
SLACK = {"nodes": 30, "texture_mb": 0.5, "heap_mb": 1}


def many_battles(game, number, dice):
    endings = [["fight"], ["fight idle"], ["monkey 20 1 skilled"], ["wait 5"], ["fight"]]
    lap = [line for ending in endings for line in [f"enter {dice.randint(5, 70)}", *ending, "home"]]
    game.write_profile(trial.veteran(dice))
    results = game.play([*lap, "wait 30", "stats"] * LAPS).results
    for measure, slack in SLACK.items():
        values = [result[measure] for result in results if measure in result]
        print(f"{measure} after each lap:", *values)
        # The first laps fill the caches.
        if values[-1] > max(values[:(LAPS + 1) // 2]) + slack:
            raise trial.Fault(f"{measure} keeps growing")
    return {"battles": LAPS * len(endings)}


trial.run(many_battles, rounds=1)
