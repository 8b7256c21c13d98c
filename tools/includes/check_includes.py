#!/usr/bin/env python3
"""Fails on an include that goes against the order of the folders, and on a circle of feature folders."""

import graphlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# A folder of src/ includes only from itself and from those before it.
LAYERS = ["base", "stage", "platform", "model", "playengine", "services", "api", "widget", "shell", "player",
          "screens", "app"]
# Folders that may use less than their place would allow. The practice server never sees the client's models.
ONLY = {"playengine": {"base"}, "practice": {"base", "playengine"}}
# The core reaches the system through the Host interface alone.
HOST_LIBRARIES = re.compile(r"(SDL2?[/._]|curl/|jni\.h|httplib\.h)")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
# The build writes layouts/F.h from assets/F.xml, naming the tags of its layouts, for the code above the widgets.
TAG_HEADERS = "layouts"
TAG_USERS = LAYERS[LAYERS.index("shell"):]


def allowed_from(layer):
    return {layer} | (ONLY[layer] if layer in ONLY else set(LAYERS[:LAYERS.index(layer)]))


def includes():
    """Yields each include as (place, the including file's path as includes spell it, header, whether it is ours)."""
    for folder, base in ((ROOT / "src", ROOT / "src"), (ROOT / "practice", ROOT)):
        for file in sorted([*folder.rglob("*.h"), *folder.rglob("*.cpp")]):
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                if match := INCLUDE.match(line):
                    yield f"{file.relative_to(ROOT)}:{number}", file.relative_to(base).parts, match[2], match[1] == '"'


def problems():
    feature_uses = {}
    for place, source, header, is_ours in includes():
        target = header.split("/")
        if is_ours and target[0] == TAG_HEADERS:
            if source[0] not in TAG_USERS:
                yield f'{place}: {source[0]}/ may not include the layout tags "{header}"'
            elif ".." in target or not (ROOT / "assets" / header[len(TAG_HEADERS) + 1:]).with_suffix(".xml").is_file():
                yield f'{place}: "{header}" is made from no layout source assets/{header[len(TAG_HEADERS) + 1:-2]}.xml'
        elif not is_ours:
            if source[0] != "practice" and HOST_LIBRARIES.match(header):
                yield f"{place}: only hosts/ may include <{header}>"
        elif target[0] not in allowed_from(source[0]) or ".." in target:
            yield f'{place}: {source[0]}/ may not include "{header}"'
        elif source[0] == target[0] == "screens" and source[1] != target[1]:
            feature_uses.setdefault(source[1], set()).add(target[1])
    try:
        graphlib.TopologicalSorter(feature_uses).prepare()
    except graphlib.CycleError as error:
        yield "features use one another in a circle: " + " -> ".join(reversed(error.args[1]))


if __name__ == "__main__":
    sys.exit("\n".join(problems()) or None)
