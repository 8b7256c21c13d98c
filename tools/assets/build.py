#!/usr/bin/env python3
"""Builds what changed under assets/: art, sounds, layouts, the font links and the storage server's archives."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True

from media import image_jobs, sound_jobs
from template import BUILTINS, Record, SourceError

ICON_NAMES = Path("/usr/share/fonts-font-awesome/scss/_variables.scss")
DESTINATIONS = {"server": "unpacked", "photos": "storage"}
ARCHIVES = {"layouts.zip": {".ccbi"}, "sounds.zip": {".wav", ".mp3", ".ogg"}}
OTHER_ARCHIVE = "images.zip"
LAYOUT_SERVER_ONLY = "server/test"
MEDIA_SOURCES = {".svg": image_jobs, ".sounds": sound_jobs}


def stamp(path):
    return os.stat(path).st_mtime_ns if os.path.exists(path) else 0


def files_under(folder):
    return sorted(os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names)


class AssetBuild:
    def __init__(self, options):
        self.sources = options.sources
        self.bin = options.bin
        self.work = options.work
        self.compiler = options.compiler
        # Shared by all build folders, like the compiler cache: a fresh checkout renders nothing twice.
        self.cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pennant-assets"
        if not os.access(next(folder for folder in [self.cache, *self.cache.parents] if folder.exists()), os.W_OK):
            self.cache = self.work / "cache"
        self.ledger_file = self.work / "media.json"
        self.theme = ElementTree.parse(self.sources / "common/theme.xml").getroot()
        self.errors = []
        for folder in (self.work, self.cache, self.bin / "storage"):
            folder.mkdir(parents=True, exist_ok=True)

    def output(self, path):
        return self.bin / DESTINATIONS.get(path.partition("/")[0], "package") / path

    def template_variables(self):
        icons = dict(re.findall(r'\$fa-var-([\w-]+): "\\(\w+)"', ICON_NAMES.read_text()))
        variables = dict(BUILTINS, icon=lambda name: f"&#x{icons[name]};")
        variables.update((color.get("name"), color.get("value")) for color in self.theme.iter("color"))
        for path in self.sources.glob("data/*.json"):
            variables.update(json.loads(path.read_text(), object_hook=Record))
        return variables

    def link_fonts(self):
        for font in self.theme.iter("font"):
            link = self.output(font.get("path"))
            if not link.is_symlink():
                link.parent.mkdir(parents=True, exist_ok=True)
                link.symlink_to(font.get("file"))

    def make(self, job):
        cached = self.cache / job.key()
        try:
            if not cached.exists():
                partial = cached.with_name(f"{os.getpid()}-{id(job)}-{cached.name}")
                job.make(partial)
                partial.replace(cached)
            self.output(job.path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(cached, self.output(job.path))
            return True
        except RuntimeError as error:
            self.errors.append(f"{job.source}:1: error: {job.path}: {error}")
            return False

    def plan(self, source, variables):
        """The jobs of one source, and the files that they depend on."""
        inputs = [*self.sources.glob("data/*.json"), self.sources / "common/theme.xml", *Path(__file__).parent.glob("*.py")]

        def read(path):
            inputs.append(path)
            return path.read_text()

        jobs = MEDIA_SOURCES[source.suffix](source, variables, read)
        return jobs, {str(path): stamp(path) for path in inputs}

    def build_media(self):
        """The ledger holds, for each source, the stamps of its inputs and the keys of its outputs."""
        old = json.loads(self.ledger_file.read_text()) if self.ledger_file.exists() else {}
        made = {path: key for entry in old.values() for path, key in entry["outputs"].items() if self.output(path).exists()}
        ledger, due, variables = {}, [], self.template_variables()
        for source in files_under(self.sources):
            if Path(source).suffix not in MEDIA_SOURCES:
                continue
            entry = old.get(source)
            if entry and all(stamp(p) == s for p, s in entry["inputs"].items()) and entry["outputs"].keys() <= made.keys():
                ledger[source] = entry
                continue
            try:
                jobs, inputs = self.plan(Path(source), variables)
            except SourceError as error:
                self.errors.append(str(error))
                continue
            ledger[source] = {"inputs": inputs, "outputs": {job.path: job.key() for job in jobs}}
            due += [job for job in jobs if made.get(job.path) != job.key()]
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            for job, done in zip(due, pool.map(self.make, due)):
                if not done:
                    self.output(job.path).unlink(missing_ok=True)

        makers = {}
        for source, entry in ledger.items():
            for path in entry["outputs"]:
                if makers.setdefault(path, source) != source:
                    self.errors.append(f"{source}:1: error: {path} is also made by {makers[path]}")
        for path in made.keys() - makers.keys():
            self.output(path).unlink()
        if ledger != old:
            self.ledger_file.write_text(json.dumps(ledger))

    def build_layouts(self):
        command = [self.compiler, self.sources, "--package", self.bin / "package", "--server", self.bin / "unpacked",
                   "--icons", ICON_NAMES, "--ledger", self.work / "layouts.json"]
        done = subprocess.run(command, stderr=subprocess.PIPE, text=True)
        if done.returncode:
            self.errors.append(done.stderr.strip() or f"the layout compiler ended with {done.returncode}")

    def build_archives(self):
        """Entries are stored, not deflated: every first launch unpacks them, and most are compressed already."""
        root = self.bin / "unpacked"
        members = {name: [] for name in [*ARCHIVES, OTHER_ARCHIVE]}
        for path in files_under(root):
            if Path(path).is_relative_to(root / LAYOUT_SERVER_ONLY):
                continue
            suffix = os.path.splitext(path)[1]
            members[next((name for name, suffixes in ARCHIVES.items() if suffix in suffixes), OTHER_ARCHIVE)].append(path)
        for name, paths in members.items():
            archive, record = self.bin / "storage" / name, self.work / f"{name}.json"
            contents = json.dumps({path: stamp(path) for path in paths})
            if not paths or (archive.exists() and record.exists() and record.read_text() == contents):
                continue
            with zipfile.ZipFile(self.work / name, "w") as target:
                for path in paths:
                    target.writestr(zipfile.ZipInfo(os.path.relpath(path, root)), Path(path).read_bytes())
            (self.work / name).replace(archive)
            record.write_text(contents)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the assets folder")
    parser.add_argument("--bin", type=Path, required=True, help="the folder of the programs")
    parser.add_argument("--work", type=Path, required=True, help="where to note what is up to date")
    parser.add_argument("--compiler", type=Path, required=True, help="the layout compiler")
    build = AssetBuild(parser.parse_args())
    build.link_fonts()
    build.build_media()
    build.build_layouts()
    build.build_archives()
    sys.exit("\n".join(build.errors) or None)


if __name__ == "__main__":
    main()
