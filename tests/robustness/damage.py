"""Ways to damage a file, and a tour of the game to see what comes of it."""
import re

ABSURD_NUMBERS = ["0", "-1", "99", "65536", "2147483647", "-2147483648", "1e38", "nan", "", "x"]


def cut_short(dice, data):
    return data[:dice.randrange(1, len(data) * 9 // 10)]


def noise(dice, data):
    return dice.randbytes(min(len(data), 4096))


def speckles(dice, data):
    damaged = bytearray(data)
    for _ in range(dice.choice([1, 5, 50])):
        damaged[dice.randrange(min(len(data), dice.choice([64, len(data)])))] = dice.randrange(256)
    return damaged


def absurd_numbers(dice, data):
    share = dice.choice([0.02, 0.2, 1])
    return re.sub(rb"(?<![\w.])-?\d+(\.\d+)?(?![\w.])", lambda number: dice.choice(
        ABSURD_NUMBERS).encode() if dice.random() < share else number[0], data)


def lost_lines(dice, data):
    """Only lines that are whole in themselves, so that the file still parses."""
    share = dice.choice([0.1, 0.5, 1])
    return b"\n".join(line for line in data.split(b"\n") if dice.random() >= share
                      or not re.search(rb"<(\w+).*(</\1>|/>)\s*$|^[^<]*$", line))


def tour(game, dice, *options, draws=False):
    """Through the menu, the shop, another page and a battle, as far as they can be reached. As the
    shipped game does, it goes on past whatever is missing. Gives the log."""
    def monkey(seconds):
        return f"monkey {seconds} {dice.randrange(1_000_000)}"

    page = dice.choice(["signbutton", "menuachieve", "menuhelp", "vorgledict", "endgame"])
    draw = ["stats"] * draws
    battle = dice.choice(["endless", *dice.sample(range(1, 71), 3)])
    lines = ["menu", f"tap {page}", "wait 2", monkey(4), "relaunch",
             "menu", "tap menushop", "wait 3", *draw, monkey(8), "relaunch 1",
             f"enter {battle}", monkey(25) + " skilled", *draw]
    return game.play(lines, "--keep-going", "--size", "640x360", "--lang", dice.choice(["en", "zh"]),
                     *options, statuses=(0, 1)).stderr
