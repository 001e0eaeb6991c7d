"""Checks that the pictures, animations, texts and sounds which the code names have been baked, in
both languages. Play reaches only some of them; this reads the sources instead: the literal names,
and those that reach a helper through a function that hands them on (also as a member of a struct
or of the object it builds), a constant, an enumerator, a variable, a function's result, a table or
a member given by name, the rows a function returns (see flow.py), and the names in the data
files. It does not see names put together at run time other than by concat().

Usage: names.py SRC RESOURCES
"""

import plistlib
import re
import sys
from itertools import product
from pathlib import Path
from xml.etree import ElementTree

from flow import Flow

# Language: how its sheets' names begin, its theme, the ending of its pictures with words.
LANGUAGES = {
    "english": ("langdata_eng_", "default", "_en.png"),
    "chinese": ("langdata_china_", "chinese", ".png"),
}

# The functions whose first literal argument is a name, by the kind of name.
HELPERS = {
    "theme key": "themeImage|themeSprite|themedPicture|themedButton",
    "localized": "localizedPicture|localizedSprite|showBanner|showWaveBanner",
    "animation": "animSprite|loopingSprite|oneShotSprite|getAnimSpriteByName|addPart|swapPart",
}

EXEMPT = {"ss.jpg"}  # The screenshot for sharing, which is written while the game runs.


def span(first, last):
    return range(first, last + 1)


def families(resources):
    """The names put together by concat(): kind, pattern, and the values of each {} in it."""

    def weapons(*lists):
        return [weapon.get("id") for name in lists
                for weapon in xml(resources / f"vorgle/weapon/{name}.xml").iter("weapon")]

    every_weapon = weapons("gun", "pistol", "bomb", "help")
    return [
        ("file or frame", "vorgle/gate/waters{}.png", span(1, 7)),
        ("file or frame", "vorgle/gate/gate{}.xml", span(1, 7)),
        ("file or frame", "vorgle/bg/bgmap{}.tmx", span(0, 6)),
        ("file or frame", "sound/sound{}.xml", span(1, 3)),
        ("file or frame", "star{}.png", span(1, 3)),
        ("file or frame", "level{}.png", span(1, 4)),
        ("file or frame", "linenum{}.png", span(1, 10)),
        ("file or frame", "shop{}_selected.png", span(1, 4)),
        ("file or frame", "emptyslot{}.png", span(1, 4)),
        ("file or frame", "weaponicon{}.png", every_weapon),
        ("file or frame", "weaponicon{}big.png", weapons("bomb")),
        ("file or frame", "{}{}.png", ["gatenum", "fjnum"], span(0, 9)),
        ("file or frame", "gatenum{}.png", span(0, 9)),  # On the map boat's sail.
        ("file or frame", "combo_{}.png", span(0, 9)),
        ("file or frame", "wastebullte{}.png", span(1, 4)),
        ("file or frame", "headpiece_{}.png", span(1, 7)),
        ("file or frame", "bodypiece_{}.png", span(1, 18)),
        ("file or frame", "sblood{}.png", span(1, 7)),
        ("file or frame", "npc{}_bodypiece_{}.png", [1, 2, 3, 6, "6_gold"], span(1, 3)),
        ("file or frame", "npc11_bodypiece_{}.png", span(1, 2)),
        ("file or frame", "npc11_gold_bodypiece_{}.png", span(1, 3)),
        ("file or frame", "npc4_dead{}{}.png", ["", "_gold"], ["", "_hole"]),
        ("localized", "weapon_name_{}", every_weapon),
        ("localized", "vorgle/intro/introtxt{}", span(0, 20)),
        ("localized", "ach{}", span(1, 17)),
        ("localized", "npcword{}", span(1, 4)),
        ("localized", "effect{}_{}", span(1, 3), span(1, 3)),
        ("english only", "zarnword{}_en.png", span(1, 4)),  # In Chinese these are spoken.
        ("english only", "help{}txt_en.png", span(1, 5)),
        ("theme key", "menuword{}", span(1, 5)),
        ("theme key", "drawtip{}", span(1, 3)),
        ("theme key", "won{}", span(1, 5)),
        ("theme key", "mermaid{}", span(1, 6)),
        ("theme key", "weapontip{}", span(1, 3)),
        ("theme key", "shoptitle{}", span(1, 4)),
        ("theme key", "killinfo_hit{}", span(2, 6)),
        ("animation", "weapon{}", weapons("gun", "pistol", "bomb")),
        ("animation", "fireeffect{}", span(1, 4)),
        ("animation", "npc{}_{}", span(1, 3), ["head", "body"]),
        ("animation", "npc{}_head_hole", [1, 2, 3, 6, 12]),
    ]


# The menu's figures are named by a table of bare stems, and the menu always shows them all.
UNNUMBERED_STEMS = {"vorgle/ui/bg/"}


def xml(path):
    return ElementTree.parse(path).getroot()


def read_sources(src):
    """The game's code without its comments, by file."""
    token = re.compile(r'''("(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])')|//.*''')
    paths = {path.relative_to(src).as_posix(): path for path in sorted(src.rglob("*"))}
    return {name: token.sub(lambda match: match[1] or "", path.read_text("utf-8"))
            for name, path in paths.items()
            if path.suffix in (".h", ".cpp") and not name.startswith(("engine/", "ui/skins/"))}


def registered_animations(sources):
    """The file of each animation that is loaded with a sheet."""
    code = sources["data/SheetDef.cpp"]
    folders = dict(re.findall(r'(k\w+)\[\] = "(.*)"', code))
    return {name: f"{folders.get(folder, folder)}{name}/{name}.xml"
            for folder, names in re.findall(r'\{"?([\w/]+)"?,\s*"\w*",\s*\{([^}]*)\}', code)
            for name in re.findall(r'"(\w+)"', names)}


def listed_animations(resources):
    """The animations that the baker lists beside each sheet, which are loaded with it too."""
    return {name: f"{path.parent.relative_to(resources).as_posix()}/{name}/{name}.xml"
            for path in sorted(resources.rglob("*.animations"))
            for name in path.read_text("utf-8").split()}


def literal_requests(sources):
    for file, code in sources.items():
        for name in re.findall(r'"(\w[\w/]*\.(?:png|jpg|plist|xml|tmx|fnt|ttf|mp3|wav))"', code):
            if not re.search(rf'(?:concat\([^;]*,|\+ \([^;]*)\s*"{name}"', code):
                yield "file or frame", name, file
        for kind, helpers in HELPERS.items():
            for argument in re.findall(rf'\b(?:{helpers})\((?:[*\w]+,)?([^(),]*)[,)]', code):
                for name in re.findall(r'"([\w/]+)"', argument):
                    yield kind, name, file
        for number in re.findall(r"\b(?:langString|addTitle)\((\d+)", code):
            yield "string", int(number), file
    for number in re.findall(r"= (\d+);", sources["rewards/Titles.h"]):
        yield "string", int(number), "rewards/Titles.h"


def forwarded_requests(sources):
    """The names and string numbers that reach a helper by way of something else."""
    helpers = {helper: (kind, None)
               for kind, names in HELPERS.items() for helper in names.split("|")}
    helpers |= {"langString": ("string", 0), "addTitle": ("string", 0)}
    for kind, value, file in Flow(sources, helpers).requests():
        if isinstance(value, int) == (kind == "string") and value != "":
            yield kind, value, file


def data_requests(resources):
    """The names in the data files: the bosun's tips in the gates, the particles' pictures."""
    for path in sorted(resources.glob("vorgle/gate/*.xml")):
        for tip in xml(path).iter("tip"):
            for number in filter(None, tip.text.split(",")):
                yield "string", int(number), path.name
    for path in sorted(resources.rglob("*.plist")):
        recipe = plistlib.loads(path.read_bytes())
        if "picture" in recipe:
            yield "file or frame", recipe["picture"], path.name


def sound_requests(sources):
    code = sources["core/SoundId.h"]
    runs = re.findall(r"(\w+) = (\d+),()", code) + re.findall(r"(k\w+)\{(\d+), (\d+)\}", code)
    for name, first, count in runs:
        for index in range(int(count or 1)):
            yield "sound", int(first) + index, name


def family_requests(resources):
    for kind, pattern, *values in families(resources):
        for choice in product(*values):
            yield kind, pattern.format(*choice), pattern


def unknown_families(sources, resources):
    known = UNNUMBERED_STEMS | {pattern.split("{")[0] for _, pattern, *_ in families(resources)}
    for file, code in sources.items():
        for stem in re.findall(r'concat\("([\w/]+)",[^;]*?\.png"', code):
            if stem not in known:
                yield f'{file}: "{stem}" has no row in families()'


class Baked:
    """What the game finds when it runs in one language."""

    def __init__(self, resources, language, animations):
        sheets, theme, self.ending = LANGUAGES[language]
        self.resources, self.language, self.animations = resources, language, animations
        self.names = {path.relative_to(resources).as_posix() for path in resources.rglob("*.*")}
        for path in resources.rglob("*.plist"):
            if path.stem.startswith(sheets) or not path.stem.startswith("langdata"):
                self.names.update(plistlib.loads(path.read_bytes()).get("frames", {}))
        themes = xml(resources / "vorgle/ui/xml/uitheme.xml")
        self.theme = {key.tag: key.text for name in ("default", theme)
                      for key in themes.find(f"theme[@name='{name}']") if len(key) == 0}
        texts = xml(resources / "vorgle/ui/xml/lang.xml").find(f"lang[@name='{language}']")
        self.strings = {int(text.get("num")) for text in texts if text.text}
        self.sounds = {int(sound.get("num")): sound.text
                       for path in resources.glob("sound/*.xml") for sound in xml(path)}

    def has(self, kind, name):
        return {
            "file or frame": lambda: name in self.names,
            "english only": lambda: self.language != "english" or name in self.names,
            "localized": lambda: name + self.ending in self.names,
            "theme key": lambda: self.theme.get(name) in self.names,
            "animation": lambda: self.has_animation(name),
            "string": lambda: name in self.strings,
            "sound": lambda: self.sounds.get(name) in self.names,
        }[kind]()

    def has_animation(self, name):
        if self.animations.get(name) not in self.names:
            return False
        field = xml(self.resources / self.animations[name]).findtext
        return all(f"{field('prefix')}{frame}{field('postfix')}" in self.names
                   for frame in span(int(field("start")), int(field("end"))))


def main(src, resources):
    sources = read_sources(src)
    animations = listed_animations(resources) | registered_animations(sources)
    languages = {language: Baked(resources, language, animations) for language in LANGUAGES}

    requests = {*literal_requests(sources), *forwarded_requests(sources), *data_requests(resources),
                *sound_requests(sources), *family_requests(resources)}
    requests.update(("animation", name, "data/SheetDef.cpp") for name in animations)
    for baked in languages.values():
        requests.update(("theme key", key, "uitheme.xml") for key in baked.theme)
        requests.update(("string", number, "lang.xml") for number in baked.strings)
        requests.update(("sound", number, "the sound lists") for number in baked.sounds)

    faults = list(unknown_families(sources, resources))
    for kind, name, origin in requests:
        lacking = [language for language, baked in languages.items() if not baked.has(kind, name)]
        if lacking and name not in EXEMPT:
            faults.append(f'{origin}: {kind} "{name}" is missing in {" and ".join(lacking)}')
    return "\n".join(sorted(faults)) or None


if __name__ == "__main__":
    sys.exit(main(*map(Path, sys.argv[1:])))
