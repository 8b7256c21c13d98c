"""Turns art and sound sources into jobs, each of which makes one file."""

import hashlib
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

from template import SourceError, Template

PIXELS_PER_POINT = 2
SAMPLE_FORMAT = ["-r", "22050", "-c", "1", "-b", "16"]


def run(command, stdin=None):
    done = subprocess.run(command, input=stdin, capture_output=True)
    if done.returncode:
        raise RuntimeError(done.stderr.decode().strip().partition("\n")[0])


@dataclass
class Job:
    source: Path
    path: str
    recipe: str
    width: float = 0

    def key(self):
        """Names the result, so that equal recipes are made once."""
        return hashlib.sha1(f"{self.width} {self.recipe}".encode()).hexdigest() + Path(self.path).suffix


class ImageJob(Job):
    def make(self, target):
        size = ["-w", str(round(self.width * PIXELS_PER_POINT))] if self.width else ["-z", str(PIXELS_PER_POINT)]
        run(["rsvg-convert", *size, "-a", "-o", target], self.recipe.encode())


class SoundJob(Job):
    def make(self, target):
        layers, _, effects = self.recipe.partition("|")
        with tempfile.TemporaryDirectory() as folder:
            inputs = []
            for number, layer in enumerate(layers.split(" + ")):
                inputs.append(f"{folder}/{number}.wav")
                run(["sox", "-R", "-n", *SAMPLE_FORMAT, inputs[-1], *layer.split()])
            run(["sox", "-R", *(["-m"] if len(inputs) > 1 else []), *inputs, target, *effects.split()])


def image_jobs(source, variables, read):
    """An SVG that names no image is a fragment for others to include."""
    text = read(source)
    start = text.find("<svg")
    if "<?image" not in text[:start]:
        return []
    picture = Template(source, text[start:], 1 + text.count("\n", 0, start))
    jobs = []

    def add(arguments, scope):
        path, width = re.fullmatch(r"(.+?)(?:\s+([\d.]+))?", arguments).groups()
        jobs.append(ImageJob(source, path, picture.render(scope, read), float(width or 0)))

    Template(source, text[:start]).render(variables, read, add)
    return jobs


def sound_jobs(source, variables, read):
    text = Template(source, read(source)).render(variables, read)
    text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
    jobs = []
    for entry in re.split(r"\n(?=\S)", text):
        if not entry.strip():
            continue
        path, bar, recipe = entry.partition("|")
        if not bar:
            raise SourceError(source, 1, f'"{entry.strip()}" is not of the form PATH | effects')
        jobs.append(SoundJob(source, path.strip(), " ".join(recipe.split())))
    return jobs
