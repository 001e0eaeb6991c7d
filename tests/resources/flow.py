"""Follows names and string numbers through the game's code: into the functions that hand a
parameter on to a helper, and out of the constants, local variables and tables that hold them.
It reads text, not a parse tree, so it follows what it can see and leaves the rest alone.
"""

import re

KEYWORDS = {"if", "for", "while", "switch", "return", "catch", "sizeof", "alignof", "decltype"}
LITERAL = re.compile(r'"((?:\\.|[^"\\])*)"')
NAME_PARAMETER = re.compile(
    r"(?:const\s+)?(?:std::string(?:_view)?|char\s*(?:const\s*)?\*|int)\s*&?\s*(\w+)(?:\s*=.*)?$")
DEFINITION = re.compile(r"\b(\w+)\s*\(([^(){};]*)\)\s*(?:const\s*)?(?:override\s*)?"
                        r"(?::[^{;]*?)?\{", re.S)


def closing(code, start):
    """The index just after the bracket that closes the one at `start`."""
    depth, index, pairs = 0, start, {"(": 1, "[": 1, "{": 1, ")": -1, "]": -1, "}": -1}
    while index < len(code):
        if code[index] == '"':
            index = LITERAL.match(code, index).end()
            continue
        depth += pairs.get(code[index], 0)
        index += 1
        if depth == 0:
            break
    return index


def split_top(text, separator=","):
    """The pieces of `text` between separators that stand outside any bracket or string."""
    pieces, depth, start, index = [], 0, 0, 0
    while index < len(text):
        char = text[index]
        if char == '"':
            index = LITERAL.match(text, index).end()
            continue
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
        elif char == separator and depth == 0:
            pieces.append(text[start:index].strip())
            start = index + 1
        index += 1
    pieces.append(text[start:].strip())
    return [piece for piece in pieces if piece]


def calls(code, name):
    """The argument lists of each call of `name` in the code."""
    for match in re.finditer(rf"(?<![\w:])(?:\w+::)?{name}\s*\(", code):
        end = closing(code, match.end() - 1)
        yield split_top(code[match.end():end - 1])


def initializer(code, name):
    """What a constant, variable or table of that name is first set to in the code."""
    found = re.search(rf"\b{name}\s*(?:\[\w*\])?\s*(=\s*\{{|\{{|=)", code)
    if not found:
        return None
    if found[1].endswith("{"):
        start = found.end() - 1
        return code[start:closing(code, start)]
    return code[found.end():code.index(";", found.end())]


def fields(code, field):
    """The struct that has this field, and the field's place among its members."""
    for match in re.finditer(r"\bstruct\s+(\w+)\s*\{", code):
        body = code[match.end():closing(code, match.end() - 1) - 1]
        members = [re.sub(r"\s*(=.*|\{.*\})$", "", member.strip(), flags=re.S).split()
                   for member in body.split(";") if "(" not in member and member.strip()]
        names = [member[-1].strip("*&") for member in members if member]
        if field in names:
            return match[1], names.index(field)
    return None


def rows(code, struct):
    """The rows of each constant table of that struct, each split into its elements."""
    for match in re.finditer(rf"\b{struct}\s+k\w+\s*(\[\w*\])?\s*=?\s*\{{", code):
        table = code[match.end() - 1:closing(code, match.end() - 1)]
        found = split_top(table[1:-1]) if match[1] is not None else [table]
        for row in found:
            if row.startswith("{"):
                yield split_top(row[1:-1])


class Flow:
    def __init__(self, sources, helpers):
        """`helpers` gives, for each helper, its kind and the parameter that takes the name (None
        for the first that does)."""
        self.sources = sources
        self.helpers = dict(helpers)
        # Where each forwarder is written: only code that sees it can call it.
        self.homes = {}
        self.definitions = [(file, match) for file, code in sources.items()
                            for match in DEFINITION.finditer(code) if match[1] not in KEYWORDS]
        self.find_forwarders()

    def find_forwarders(self):
        """Functions that hand one of their parameters on to a helper become helpers too."""
        changed = True
        while changed:
            changed = False
            for file, match in self.definitions:
                name = match[1]
                if name in self.helpers:
                    continue
                parameters = [NAME_PARAMETER.match(part) for part in split_top(match[2])]
                code = self.sources[file]
                body = code[match.end() - 1:closing(code, match.end() - 1)]
                for helper, (kind, place) in list(self.helpers.items()):
                    for arguments in calls(body, helper):
                        for index, parameter in enumerate(parameters):
                            if parameter and parameter[1] in self.name_arguments(arguments, place):
                                self.helpers[name] = (kind, index)
                                self.homes[name] = file.rsplit(".", 1)[0]
                                changed = True

    @staticmethod
    def name_arguments(arguments, place):
        return arguments[place:place + 1] if place is not None else arguments[:2]

    def requests(self):
        """Each (kind, name, file) that reaches a helper through a forwarder, a constant, a
        variable or a table."""
        for file, code in self.sources.items():
            for helper, (kind, place) in self.helpers.items():
                home = self.homes.get(helper)
                if home and not (file.startswith(home) or f'#include "{home}.h"' in code):
                    continue
                for arguments in calls(code, helper):
                    for argument in self.name_arguments(arguments, place):
                        for value in self.values(file, argument):
                            yield kind, value, file

    def values(self, file, expression, depth=0):
        """The literals an expression may stand for, as far as they can be seen."""
        code, expression = self.sources[file], expression.strip()
        if depth > 4 or expression.startswith("concat("):
            return []
        if re.fullmatch(r"\d+", expression):
            return [int(expression)]
        if LITERAL.fullmatch(expression):
            return [LITERAL.fullmatch(expression)[1]]
        choice = re.fullmatch(r"[^?]+\?(.+)", expression, re.S)
        if choice:
            return [value for branch in split_top(choice[1], ":")
                    for value in self.values(file, branch, depth + 1)]
        table = re.fullmatch(r"([\w:]+)\s*\[.*\]", expression, re.S)
        if table:
            held = self.held(file, table[1])
            return [value for element in split_top((held or "{}").strip("{} \n"))
                    for value in self.values(file, element, depth + 1)]
        member = re.fullmatch(r".*(?:\.|->)(\w+)", expression, re.S)
        if member:
            return self.field_values(file, member[1], depth)
        if re.fullmatch(r"[\w:]+", expression):
            bound = self.bound(code, expression)
            if bound:
                return bound
            held = self.held(file, expression)
            return self.values(file, held, depth + 1) if held else []
        return []

    def held(self, file, name):
        """A constant's value, from this file or, for one in a namespace, from any."""
        local = initializer(self.sources[file], name.split("::")[-1])
        if local or "::" not in name:
            return local
        for code in self.sources.values():
            found = initializer(code, name.split("::")[-1])
            if found:
                return found
        return None

    def field_values(self, file, field, depth):
        code = self.sources[file]
        found = fields(code, field)
        if not found:
            return []
        struct, index = found
        return [value for row in rows(code, struct) if index < len(row)
                for value in self.values(file, row[index], depth + 1)]

    def bound(self, code, name):
        """The values of a name that a loop binds to a table's elements, or to one of their members."""
        for match in re.finditer(r"for\s*\(\s*const\s+(?:auto|\w+)\s*&?\s*(\[[^\]]*\]|\w+)\s*:\s*(k\w+)\)",
                                 code):
            binding, table = match[1], match[2]
            names = [part.strip() for part in binding.strip("[]").split(",")]
            if name in names and binding.startswith("["):
                held = initializer(code, table) or "{}"
                index = names.index(name)
                return [LITERAL.fullmatch(row[index])[1]
                        for row in (split_top(element[1:-1]) for element in split_top(held[1:-1]))
                        if index < len(row) and LITERAL.fullmatch(row[index])]
        return []
