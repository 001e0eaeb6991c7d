"""Follows names and string numbers through the game's code: into the functions that hand a
parameter on to a helper, and out of the constants, enumerators, local variables, tables, struct
members and function results that hold them. It reads text, not a parse tree, so it follows what
it can see and leaves the rest alone.
"""

import re
from functools import cache
from itertools import product

KEYWORDS = {"if", "for", "while", "switch", "return", "catch", "sizeof", "alignof", "decltype"}
LITERAL = re.compile(r'"((?:\\.|[^"\\])*)"')
NAME_PARAMETER = re.compile(
    r"(?:const\s+)?(?:std::string(?:_view)?|char\s*(?:const\s*)?\*|int)\s*&?\s*(\w+)(?:\s*=.*)?$")
SIGNATURE = re.compile(r"\b(\w+)\s*\(((?:[^(){};]|\{\}|\([^(){};]*\))*)\)"
                       r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>*& ]+)?",
                       re.S)
ENUM = re.compile(r"\benum\b[^{;]*\{([^}]*)\}")
SPACE, SEPARATOR, BODY = re.compile(r"\s*"), re.compile(r"\s*,"), re.compile(r"\s*\{")
INITIALIZER = re.compile(r"\s*[\w:<>]+\s*([({])")
LOOP = re.compile(r"for\s*\(\s*const\s+(?:auto|\w+)\s*&?\s*(\[[^\]]*\]|\w+)\s*:\s*"
                  r"(?:(k\w+)|(?:\w+::)*(\w+)\([^()]*\))\)")


class Definition:
    """A function written out: its name, its parameters, and the span from its name to the end
    of its body, constructor initializers included."""

    def __init__(self, name, parameters, start, end):
        self.name, self.parameters, self.start, self.end = name, parameters, start, end


def definitions(code):
    for match in SIGNATURE.finditer(code):
        if match[1] in KEYWORDS or initializes(code[:match.start()].rstrip()):
            continue
        index = SPACE.match(code, match.end()).end()
        if code.startswith(":", index) and not code.startswith("::", index):
            # Past the constructor's initializers: names, each with its arguments in brackets.
            index += 1
            while found := INITIALIZER.match(code, index):
                index = closing(code, found.end() - 1)
                if not (separator := SEPARATOR.match(code, index)):
                    break
                index = separator.end()
        if body := BODY.match(code, index):
            yield Definition(match[1], match[2], match.start(), closing(code, body.end() - 1))


def initializes(before):
    """Whether a name with brackets after this text stands among a constructor's initializers."""
    return before.endswith(",") or (before.endswith(":") and not before.endswith("::")
                                    and not re.search(r"\b(public|protected|private):$", before))


def walk(text, start=0):
    """Each character outside string literals, with the number of brackets around it."""
    depth, index = 0, start
    while index < len(text):
        char = text[index]
        if char == '"':
            index = LITERAL.match(text, index).end()
            continue
        depth -= char in ")]}"
        yield index, char, depth
        depth += char in "([{"
        index += 1


def closing(code, start):
    """The index just after the bracket that closes the one at `start`."""
    return next((index + 1 for index, char, depth in walk(code, start)
                 if depth == 0 and char in ")]}"), len(code))


def split_top(text, separator=","):
    """The pieces of `text` between separators that stand outside any bracket or string."""
    cuts = [index for index, char, depth in walk(text) if depth == 0 and char == separator]
    pieces = [text[begin + 1:end] for begin, end in zip([-1, *cuts], [*cuts, len(text)])]
    return [piece.strip() for piece in pieces if piece.strip()]


def split_choice(text):
    """The two branches of a conditional expression at the top level, or None."""
    question = None
    for index, char, depth in walk(text):
        if depth == 0 and char == "?" and question is None:
            question = index
        elif depth == 0 and char == ":" and question is not None and \
                text[index - 1:index + 2].count(":") == 1:
            return text[question + 1:index], text[index + 1:]
    return None


def leading(code, start):
    """The expression that starts here and ends at a comma or a bracket that closes around it."""
    end = next((index for index, char, depth in walk(code, start)
                if depth < 0 or (depth == 0 and char in ",;")), len(code))
    return code[start:end]


@cache
def calls(code, name):
    """The argument lists of each call of `name` in the code."""
    found = []
    for match in re.finditer(rf"(?<![\w:])(?:\w+::)?{name}\s*\(", code):
        end = closing(code, match.end() - 1)
        found.append(split_top(code[match.end():end - 1]))
    return found


def initializer(code, name):
    """What a constant, variable or table of that name is first set to in the code."""
    found = re.search(rf"\b{name}\s*(?:\[\w*\])?\s*(=\s*\{{|\{{|=)", code)
    if not found:
        return None
    if found[1].endswith("{"):
        start = found.end() - 1
        return code[start:closing(code, start)]
    end = min(code.find(mark, found.end()) % (len(code) + 1) for mark in ";}")
    return split_top(code[found.end():end])[0]


def enumerated(code, name):
    """The value of an enumerator, counting on from the last one given."""
    for body in ENUM.findall(code):
        value = -1
        for enumerator in split_top(body):
            given = re.fullmatch(r"(\w+)\s*=\s*(\d+)", enumerator)
            value = int(given[2]) if given else value + 1
            if (given[1] if given else enumerator) == name:
                return value
    return None


def member_names(body):
    """The names of the data members declared in a struct's body, in order."""
    members = [re.sub(r"\s*(=.*|\{.*\})$", "", member.strip(), flags=re.S).split()
               for member in body.split(";") if "(" not in member and member.strip()]
    return [member[-1].strip("*&") for member in members if member]


def fields(code, field):
    """The struct that has this field, and the field's place among its members."""
    for match in re.finditer(r"\bstruct\s+(?:\w+::)*(\w+)\s*\{", code):
        names = member_names(code[match.end():closing(code, match.end() - 1) - 1])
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
        for the first that does). Forwarders may take several, so each helper has a set."""
        self.sources = sources
        self.helpers = {name: {(kind, place, None)} for name, (kind, place) in helpers.items()}
        self.bases = set(helpers)
        # Where each forwarder is written: only code that sees it can call it.
        self.homes = {}
        self.structs = None
        self.seen = {}
        self.definitions = [(file, definition) for file, code in sources.items()
                            for definition in definitions(code)]
        self.included = {file: set(re.findall(r'#include "(.+?)\.h"', code))
                         for file, code in sources.items()}
        self.find_forwarders()

    def sees(self, file, home):
        """Whether code in `file` sees what is declared in `home` (a path without its ending)."""
        if file not in self.seen:
            seen, work = set(), [file.rsplit(".", 1)[0]]
            while work:
                stem = work.pop()
                if stem not in seen:
                    seen.add(stem)
                    work += [included for ending in (".h", ".cpp")
                             for included in self.included.get(stem + ending, ())]
            self.seen[file] = seen
        return home in self.seen[file]

    def find_forwarders(self):
        """Functions that hand a parameter on to a helper become helpers too: the parameter
        itself, a member of it, or the member that a constructor sets from it."""
        changed = True
        while changed:
            changed = False
            for file, definition in self.definitions:
                name, home = definition.name, file.rsplit(".", 1)[0]
                # The helpers themselves, and another function of the same name, stay as they are.
                if name in self.bases or self.homes.get(name, home) != home:
                    continue
                known = self.helpers.get(name, set())
                if found := set(self.forwarding(file, definition)) - known:
                    self.helpers[name] = known | found
                    self.homes[name] = home
                    changed = True

    def forwarding(self, file, definition):
        """Each kind, parameter and member (or None) by which a function forwards a name."""
        body = self.sources[file][definition.start:definition.end]
        body = body[body.index(")"):]
        for index, part in enumerate(split_top(definition.parameters)):
            declared = re.sub(r"\s*=.*", "", part, flags=re.S).split()
            if len(declared) < 2:
                continue
            parameter = declared[-1].strip("*&")
            places = [(parameter, None)] if NAME_PARAMETER.match(part) else []
            places += [(f"{parameter}.{member}", place)
                       for place, member in enumerate(self.members(declared[-2].strip("*&")))]
            held = re.search(rf"\b(m_\w+)\({parameter}\)", body)
            for expression, member in places:
                for kind in self.reached(body, expression):
                    yield kind, index, member
            if held:
                home = file.rsplit(".", 1)[0]
                for other, code in self.sources.items():
                    if other.rsplit(".", 1)[0] == home:
                        for kind in self.reached(code, held[1]):
                            yield kind, index, None

    def reached(self, code, expression):
        """The kinds of name that this expression is to the helpers in the code."""
        return {kind for helper, uses in list(self.helpers.items())
                for kind, place, member in uses if member is None
                for arguments in calls(code, helper)
                if expression in self.name_arguments(arguments, place)}

    def members(self, struct):
        """The members of a struct of the game's code, in order, or none."""
        if self.structs is None:
            self.structs = {}
            for code in self.sources.values():
                for match in re.finditer(r"\bstruct\s+(?:\w+::)*(\w+)\s*\{", code):
                    body = code[match.end():closing(code, match.end() - 1) - 1]
                    self.structs.setdefault(match[1], member_names(body))
        return self.structs.get(struct, [])

    @staticmethod
    def name_arguments(arguments, place):
        return arguments[place:place + 1] if place is not None else arguments[:2]

    def requests(self):
        """Each (kind, name, file) that reaches a helper through a forwarder, a constant, a
        variable or a table."""
        for file, code in self.sources.items():
            for helper, uses in self.helpers.items():
                home = self.homes.get(helper)
                if home and not self.sees(file, home):
                    continue
                for (kind, place, member), arguments in product(uses, calls(code, helper)):
                    for argument in self.name_arguments(arguments, place):
                        if member is not None:
                            elements = split_top(argument[1:-1]) if argument.startswith("{") else []
                            argument = elements[member] if member < len(elements) else ""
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
        if choice := split_choice(expression):
            return [value for branch in choice for value in self.values(file, branch, depth + 1)]
        table = re.fullmatch(r"([\w:]+)\s*\[.*\]", expression, re.S)
        if table:
            held = self.held(file, table[1])
            return [value for element in split_top((held or "{}").strip("{} \n"))
                    for value in self.values(file, element, depth + 1)]
        if call := re.fullmatch(r"([\w:]+)\(.*\)", expression, re.S):
            return self.returned(file, call[1].split("::")[-1], depth)
        member = re.fullmatch(r".*(?:\.|->)(\w+)", expression, re.S)
        if member:
            return self.field_values(file, member[1], depth)
        if re.fullmatch(r"[\w:]+", expression):
            bound = self.bound(file, expression)
            if bound:
                return bound
            number = enumerated(code, expression.split("::")[-1])
            if number is not None:
                return [number]
            held = self.held(file, expression)
            return self.values(file, held, depth + 1) if held else []
        return []

    def returned(self, file, name, depth):
        """What the functions of that name that this file sees may give back."""
        found = []
        for other, definition in self.definitions:
            if definition.name == name and self.sees(file, other.rsplit(".", 1)[0]):
                body = self.sources[other][definition.start:definition.end]
                for given in re.findall(r"\breturn\s+([^;]+);", body):
                    found += self.values(other, given, depth + 1)
        return found

    def held(self, file, name):
        """A constant's value, from this file or, for one in a namespace, from any."""
        if "::" not in name:
            return initializer(self.sources[file], name)
        space, name = name.rsplit("::", 1)
        for code in self.sources.values():
            found = f"namespace {space.split('::')[-1]} {{" in code and initializer(code, name)
            if found:
                return found
        return initializer(self.sources[file], name)

    def field_values(self, file, field, depth):
        """What a member is given: in the rows of this file's tables, and by name anywhere."""
        code, found = self.sources[file], []
        if place := fields(code, field):
            struct, index = place
            found += [value for row in rows(code, struct) if index < len(row)
                      for value in self.values(file, row[index], depth + 1)]
        # Only code that sees a struct with that member can name it.
        homes = {other.rsplit(".", 1)[0] for other, text in self.sources.items()
                 if fields(text, field)}
        for other, text in self.sources.items():
            if any(self.sees(other, home) for home in homes):
                for match in re.finditer(rf"\.{field}\s*=\s*", text):
                    found += self.values(other, leading(text, match.end()), depth + 1)
        return found

    def bound(self, file, name):
        """The values of a name that a loop binds to a member of the rows of a table, or of the
        rows that a function gives back."""
        for match in LOOP.finditer(self.sources[file]):
            binding, table, function = match[1], match[2], match[3]
            names = [part.strip() for part in binding.strip("[]").split(",")]
            if name not in names or not binding.startswith("["):
                continue
            if table:
                held = initializer(self.sources[file], table) or "{}"
                groups = split_top(held[1:-1])
            else:
                groups = [body[start:closing(body, start)] for body in self.bodies(file, function)
                          for start in (found.start() for found in re.finditer(r"\{", body))]
            index = names.index(name)
            return [LITERAL.fullmatch(row[index])[1]
                    for row in (split_top(group[1:-1]) for group in groups)
                    if index < len(row) and LITERAL.fullmatch(row[index])]
        return []

    def bodies(self, file, name):
        """The bodies of the functions of that name that this file sees."""
        return [self.sources[other][definition.start:definition.end]
                for other, definition in self.definitions
                if definition.name == name and self.sees(file, other.rsplit(".", 1)[0])]
