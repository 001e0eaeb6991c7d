"""Checks that the game's folders include one another one way only: each folder under SRC includes
only folders that stand above it in the order below and that its library links, and within the
engine only the code that faces the platform includes SDL or GL. Prints each include that breaks
this, with its file and line.

Usage: includes.py SRC
"""

import re
import sys
from pathlib import Path

# Top to bottom; folders on one line are peers and include neither each other.
ORDER = [["engine"], ["core"], ["data"], ["ui"], ["dialogs"], ["enemies"], ["shop", "rewards"],
         ["battle"], ["frontend"], ["app"]]
RANK = {folder: rank for rank, line in enumerate(ORDER) for folder in line}

# The window, the drawing calls, the sound device, the font rasteriser and the picture decoder.
PLATFORM_FACING = ("engine/platform/", "engine/render/", "engine/audio/AudioDevice.",
                   "engine/text/TrueTypeFont.", "engine/drawing/Image.",
                   "engine/drawing/ImageLoader.")
PLATFORM_HEADER = re.compile(r"(SDL\w*|GLES\d*|GL|EGL|KHR)(/|\.h$)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def linked(src):
    """The folders each folder's library reaches through its links, itself included."""
    direct = {}
    for folder in RANK:
        lists = (src / folder / "CMakeLists.txt").read_text("utf-8")
        found = re.search(rf"vorgle_library\({folder}\b([^)]*)\)", lists)
        # The application links every library, as its CMakeLists.txt says.
        direct[folder] = found[1].split() if found else list(RANK)
    reach = {}

    def walk(folder):
        if folder not in reach:
            reach[folder] = {folder}
            for used in direct.get(folder, []):
                if used in RANK:
                    reach[folder] |= walk(used)
        return reach[folder]

    return {folder: walk(folder) for folder in RANK}


def faults(src):
    reach = linked(src)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(src).as_posix()
        folder = name.split("/")[0]
        code = path.read_text("utf-8")
        for match in INCLUDE.finditer(code):
            where = f"{name}:{code.count(chr(10), 0, match.start()) + 1}"
            quote, header = match[1], match[2]
            used = header.split("/")[0]
            if quote == '"' and used not in RANK:
                yield f'{where}: "{header}" does not name a folder of the game'
            elif quote == '"' and used != folder and RANK[used] >= RANK[folder]:
                yield f'{where}: "{header}": {folder} may include only folders above it'
            elif quote == '"' and used not in reach[folder]:
                yield f'{where}: "{header}": the {folder} library does not link {used}'
            elif quote == "<" and PLATFORM_HEADER.match(header) and \
                    not name.startswith(PLATFORM_FACING):
                yield f"{where}: <{header}> belongs only in the engine's platform-facing code"


def main(src):
    return "\n".join(faults(src)) or None


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
