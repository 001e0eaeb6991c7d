"""Checks that every character the code may draw with a bitmap font is in that font, in both
languages. It follows each label's text as names are followed (flow.py): string literals, the
strings behind langString(), the numbers that concat() writes, and what reaches the label through
the functions, variables and tables in between, also when the text is set later. A label without
a bitmap font uses the TrueType default, which has every character.

Usage: glyphs.py SRC RESOURCES
"""

import re
import sys
from pathlib import Path
from xml.etree import ElementTree

from flow import LITERAL, Flow, closing, initializer, split_choice, split_top
from names import data_requests, read_sources

DIGITS = set("0123456789")
SITE = re.compile(r"(?:make<BitmapLabel>|(?<![\w:<])BitmapLabel)\s*\(")
FONT = re.compile(r"font::(k\w+)")
DECLARED = re.compile(r"(?:const\s+)?[\w:<>]+[\s*&]+\w+(?:\s*=.*)?", re.S)


def known(resources):
    """The string numbers of the texts that the reading cannot follow: the chapter titles, after
    string 17 one for each of the map's pages 1 to 7, and the bosun's tips, which the gates name."""
    tips = {number for kind, number, _ in data_requests(resources) if kind == "string"}
    return {"kChapterStrings + m_page": set(range(18, 25)), "m_talkTips.front()": tips}


class Drawn:
    """What a label may show: characters, the strings of some numbers, and the parameters of the
    enclosing function that bring the rest."""

    def __init__(self):
        self.characters, self.strings, self.parameters, self.unknown = set(), set(), set(), []

    def take(self, other):
        self.characters |= other.characters
        self.strings |= other.strings
        self.parameters |= other.parameters
        self.unknown += other.unknown
        return self


class Scope:
    """A function of the game's code: its file, its parameters and where it stands."""

    def __init__(self, file, name="", parameters=(), start=0, end=0):
        self.file, self.name, self.start, self.end = file, name, start, end
        declared = [re.sub(r"\s*=.*", "", part, flags=re.S) for part in parameters]
        self.parameters = [part.split()[-1].strip("*&") if part.split() else ""
                           for part in declared]
        # The others are numbers, which concat() writes in digits.
        self.texts = {name for name, part in zip(self.parameters, declared)
                      if re.search(r"\bstring|\bchar\b", part)}


class Reader:
    def __init__(self, sources, known):
        self.sources, self.known = sources, known
        self.flow = Flow(sources, {})
        # Texts met in another function than the one being read, to be read there.
        self.spawned = []
        self.scopes = {file: [] for file in sources}
        for file, definition in self.flow.definitions:
            self.scopes[file].append(Scope(file, definition.name, split_top(definition.parameters),
                                           definition.start, definition.end))

    def scope_at(self, file, index):
        """The innermost function around a place in a file."""
        around = [scope for scope in self.scopes[file] if scope.start <= index < scope.end]
        return min(around, key=lambda scope: scope.end - scope.start, default=Scope(file))

    def function(self, file, name):
        return next((scope for scope in self.scopes[file] if scope.name == name), None)

    def text(self, scope, expression, in_concat=False, depth=0):
        """What an expression may show, read in a scope."""
        expression, drawn = expression.strip(), Drawn()
        if depth > 6:
            return drawn
        if LITERAL.fullmatch(expression):
            drawn.characters |= set(LITERAL.fullmatch(expression)[1])
        elif split_choice(expression):
            for branch in split_choice(expression):
                drawn.take(self.text(scope, branch, in_concat, depth + 1))
        elif re.fullmatch(r"langString\((.*)\)", expression, re.S):
            drawn.take(self.string(scope, expression[len("langString("):-1], depth))
        elif re.fullmatch(r"concat\((.*)\)", expression, re.S):
            for part in split_top(expression[len("concat("):-1]):
                drawn.take(self.text(scope, part, True, depth + 1))
        elif expression in scope.texts:
            kind = "concat" if in_concat else "text"
            drawn.parameters.add((scope.parameters.index(expression), kind))
        elif expression in scope.parameters:
            drawn.characters |= DIGITS
        elif re.fullmatch(r"\w+\(.*\)", expression, re.S) and \
                self.function(scope.file, expression.split("(")[0]):
            drawn.take(self.returned(scope, expression, depth))
        else:
            values = [value for value in self.flow.values(scope.file, expression)
                      if isinstance(value, str)]
            local = re.fullmatch(r"\w+", expression) and initializer(
                self.sources[scope.file][scope.start:scope.end], expression)
            if values:
                drawn.characters |= {char for value in values for char in value}
            elif self.member(scope, expression, "{}"):
                pass
            elif local:
                drawn.take(self.text(scope, local, in_concat, depth + 1))
            elif in_concat:
                drawn.characters |= DIGITS
            else:
                drawn.unknown.append(expression)
        return drawn

    def string(self, scope, expression, depth=0):
        """The strings a string number may stand for."""
        drawn, expression = Drawn(), expression.strip()
        if expression in self.known:
            drawn.strings |= self.known[expression]
        elif expression in scope.parameters:
            drawn.parameters.add((scope.parameters.index(expression), "string"))
        elif self.member(scope, expression, "langString({})"):
            pass
        else:
            numbers = [value for value in self.flow.values(scope.file, expression)
                       if isinstance(value, int)]
            if numbers:
                drawn.strings |= set(numbers)
            else:
                drawn.unknown.append(f"langString({expression})")
        return drawn

    def member(self, scope, expression, wrapping):
        """A member that a constructor sets from its parameter is read as that parameter, in the
        constructor, whose calls are then followed."""
        code = self.sources[scope.file]
        found = re.fullmatch(r"m_\w+", expression) and \
            re.search(rf"\b{expression}\((\w+)\)", code)
        if not found:
            return False
        constructor = self.scope_at(scope.file, found.start())
        if found[1] not in constructor.parameters:
            return False
        place = f"{scope.file}:{code.count(chr(10), 0, found.start()) + 1}"
        self.spawned.append((constructor, wrapping.format(found[1]), place))
        return True

    def returned(self, scope, call, depth):
        """What a call of a function of the same file gives back, for these arguments."""
        name = call.split("(")[0]
        callee = self.function(scope.file, name)
        code = self.sources[scope.file]
        drawn = Drawn()
        for expression in re.findall(r"\breturn\s+([^;]+);", code[callee.start:callee.end]):
            drawn.take(self.text(callee, expression, False, depth + 1))
        arguments = split_top(call[len(name) + 1:-1])
        return self.bind(scope, drawn, arguments, depth)

    def bind(self, scope, drawn, arguments, depth=0):
        """Replaces the parameters of a callee by what the caller's arguments show."""
        bound = Drawn().take(drawn)
        bound.parameters = set()
        for index, kind in drawn.parameters:
            if index >= len(arguments):
                continue
            if kind == "string":
                bound.take(self.string(scope, arguments[index], depth + 1))
            else:
                bound.take(self.text(scope, arguments[index], kind == "concat", depth + 1))
        return bound


def label_sites(reader):
    """Each place where a bitmap label is made or given a text: (scope, text, fonts, place)."""
    sources = reader.sources
    styled = set(re.findall(r"\bfont = font::(k\w+)", "\n".join(sources.values())))
    makers, held = {}, {}
    for file, code in sources.items():
        for match in SITE.finditer(code):
            arguments = split_top(code[match.end():closing(code, match.end() - 1) - 1])
            if len(arguments) < 2:
                continue
            fonts = set(FONT.findall(arguments[1])) or styled
            scope = reader.scope_at(file, match.start())
            yield scope, arguments[0], fonts, f"{file}:{code.count(chr(10), 0, match.start()) + 1}"
            prefix = code[code.rfind(";", 0, match.start()) + 1:match.start()]
            if "Label" in code[code.rfind("\n", 0, scope.start):scope.start + len(scope.name)]:
                makers[scope.name] = fonts
            holder = re.search(r"(\w+)\s*=[^=;]*$", prefix) or \
                re.search(r"\b(m_\w+)\([^;]*$", prefix)
            if holder:
                held.setdefault((file, holder[1]), set()).update(fonts)
    for file, code in sources.items():
        for name, fonts in makers.items():
            for match in re.finditer(rf"(\w+)\s*=[^=;]*\b{name}\(", code):
                held.setdefault((file, match[1]), set()).update(fonts)
    for (file, holder), fonts in held.items():
        code = sources[file]
        for match in re.finditer(rf"\b{holder}(?:->|\.)setText\(", code):
            text = code[match.end():closing(code, match.end() - 1) - 1]
            place = f"{file}:{code.count(chr(10), 0, match.start()) + 1}"
            yield reader.scope_at(file, match.start()), text, fonts, place


def drawn_texts(reader):
    """What each bitmap font may be asked to show, with the place that asks."""
    work = list(label_sites(reader))
    seen = set()
    while work:
        scope, text, fonts, place = work.pop()
        drawn = reader.text(scope, text) if isinstance(text, str) else text
        yield drawn, fonts, place
        work += [(where, text, fonts, f"{line}, through {place}")
                 for where, text, line in reader.spawned]
        reader.spawned.clear()
        if not drawn.parameters or (scope.file, scope.name) in seen:
            continue
        # The function hands its parameters to the label: follow each of its calls.
        seen.add((scope.file, scope.name))
        handed = Drawn()
        handed.parameters = drawn.parameters
        for file, code in reader.sources.items():
            if not reader.flow.sees(file, scope.file.rsplit(".", 1)[0]):
                continue
            for match in re.finditer(rf"(?:(?<![\w:])(?:\w+::)?|make<){scope.name}>?\s*\(", code):
                if match.start() == scope.start:
                    continue
                caller = reader.scope_at(file, match.start())
                arguments = split_top(code[match.end():closing(code, match.end() - 1) - 1])
                if any(DECLARED.fullmatch(argument) for argument in arguments):
                    continue  # A declaration, not a call.
                bound = reader.bind(caller, handed, arguments)
                where = f"{file}:{code.count(chr(10), 0, match.start()) + 1}"
                work.append((caller, bound, fonts, f"{where}, through {place}"))


def main(src, resources):
    sources = read_sources(src)
    fonts = {}
    named = re.findall(r'(k\w+)\[\] = "(fonts/\w+\.fnt)"', sources["core/Resources.h"])
    for constant, file in named:
        table = (resources / file).read_text("utf-8")
        numbers = re.findall(r"^char id=(\d+)", table, re.M)
        fonts[constant] = {chr(int(number)) for number in numbers}
    strings = {}
    for language in ElementTree.parse(resources / "vorgle/ui/xml/lang.xml").getroot():
        for text in language:
            strings.setdefault(int(text.get("num")), []).append(text.text or "")

    faults = set()
    for drawn, used, place in drawn_texts(Reader(sources, known(resources))):
        for expression in drawn.unknown:
            faults.add(f"{place}: cannot tell what {expression} shows; add it to known()")
        characters = drawn.characters | {char for number in drawn.strings
                                         for text in strings.get(number, []) for char in text}
        for font in used:
            lacking = "".join(sorted(characters - fonts[font] - {"\n"}))
            if lacking:
                faults.add(f"{place}: font::{font} has no glyph for {lacking!r}")
    return "\n".join(sorted(faults)) or None


if __name__ == "__main__":
    sys.exit(main(*map(Path, sys.argv[1:])))
