#!/usr/bin/env python3
"""Compiles each source of a build once without the precompiled header, syntax only, so that a file that does not
include what it uses fails here and not later, on the day the precompiled header changes.

Usage: compile_alone.py BUILD_FOLDER [JOBS]. A source passes again without a compile while neither it nor any header
it read has changed since it last passed (the stamps live in BUILD_FOLDER/alone/). The headers that the build writes
from the layouts are made first, as sources include them."""

import hashlib
import json
import os
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def alone(arguments):
    """The command without its output, its precompiled header and its -c, checking syntax only."""
    kept, index = [], 0
    while index < len(arguments):
        argument, rest = arguments[index], arguments[index + 1:]
        if argument in ("-o", "-MF", "-MT", "-MQ") or (argument == "-include" and "cmake_pch" in rest[0]):
            index += 2
        elif argument == "-Xclang" and len(rest) > 2 and rest[0].startswith("-include") and "cmake_pch" in rest[2]:
            index += 4  # clang's spelling: -Xclang -include-pch -Xclang FILE
        else:
            if argument not in ("-c", "-MD", "-MMD", "-Winvalid-pch"):
                kept.append(argument)
            index += 1
    return kept + ["-fsyntax-only"]


def sources(build):
    for entry in json.loads((build / "compile_commands.json").read_text(encoding="utf-8")):
        file = Path(entry["directory"], entry["file"]).resolve()
        if ROOT in file.parents and build not in file.parents:
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            yield file, alone(arguments)


def unchanged(stamp, command):
    """Whether the stamp holds this command and its check began after the last change to every file it read."""
    try:
        lines = stamp.read_text(encoding="utf-8").splitlines()
        written = stamp.stat().st_mtime
        return lines[0] == command and all(os.stat(path).st_mtime <= written for path in lines[1:])
    except (OSError, IndexError):
        return False


def check(build, file, arguments):
    command = shlex.join(arguments)
    # A source that two targets build, with other flags, is checked once for each.
    stamp = build / "alone" / (hashlib.sha1(f"{file}\n{command}".encode()).hexdigest() + ".stamp")
    if unchanged(stamp, command):
        return None
    depends = stamp.with_suffix(".d")
    began = time.time()
    run = subprocess.run(arguments + ["-MD", "-MF", str(depends)], cwd=build, capture_output=True, text=True)
    if run.returncode:
        stamp.unlink(missing_ok=True)
        return f"{file.relative_to(ROOT)} does not compile alone:\n{run.stderr}"
    read = depends.read_text(encoding="utf-8").replace("\\\n", " ").split(":", 1)[1].split()
    depends.unlink()
    stamp.write_text("\n".join([command, *read]) + "\n", encoding="utf-8")
    os.utime(stamp, (began, began))  # A header edited while it compiled makes it compile again.
    return None


def main():
    build = Path(sys.argv[1]).resolve()
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    (build / "alone").mkdir(exist_ok=True)
    made = subprocess.run(["cmake", "--build", str(build), "-j", str(jobs), "--target", "layout_tags"],
                          capture_output=True, text=True)
    if made.returncode:
        return f"the headers of layout tags were not made:\n{made.stdout}{made.stderr}"
    # Several targets may build one source with the same flags; two checks of it at once would share one
    # dependency file, so each is checked once.
    unique = list({(file, shlex.join(arguments)): (file, arguments) for file, arguments in sources(build)}.values())
    with ThreadPoolExecutor(jobs) as pool:
        failures = [f for f in pool.map(lambda source: check(build, *source), unique) if f]
    return "\n".join(failures) or None


if __name__ == "__main__":
    sys.exit(main())
