"""The small template language of art and sound sources: {{expression}} and <?directive?>."""

import math
import re
from pathlib import Path
from random import Random

TOKEN = re.compile(r"\{\{(.+?)\}\}|<\?(for|if|elif|else|end|let|include|image)\b(.*?)\?>", re.S)


class SourceError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


class Record(dict):
    """A JSON object whose members read as attributes."""

    __getattr__ = dict.__getitem__


def mix(first, second, share):
    """The colour that lies `share` of the way from one #RRGGBB colour to another."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


BUILTINS = {"math": math, "Random": Random, "mix": mix}


class Template:
    """A source text turned into a Python program that writes it out."""

    def __init__(self, path, text, first_line=1):
        self.path = Path(path)
        self.statements = []
        self.lines = []  # the source line of each statement
        self.depth = 0
        at = 0
        for token in TOKEN.finditer(text):
            line = first_line + text.count("\n", 0, token.start())
            self._add(f"_write({text[at:token.start()]!r})", line)
            self._translate(token, line)
            at = token.end()
        last_line = first_line + text.count("\n")
        self._add(f"_write({text[at:]!r})", last_line)
        if self.depth:
            raise SourceError(path, last_line, "an <?end?> is missing")
        try:
            self.code = compile("\n".join(self.statements), "<template>", "exec")
        except SyntaxError as error:
            raise SourceError(path, self.lines[error.lineno - 1], error.msg) from None

    def _add(self, statement, line):
        self.statements.append(" " * self.depth + statement.replace("\n", " "))
        self.lines.append(line)

    def _translate(self, token, line):
        expression, word, rest = token.groups()
        if expression:
            self._add(f"_write(str({expression}))", line)
        elif word == "let":
            self._add(rest.strip(), line)
        elif word in ("include", "image"):
            self._add(f"_{word}({rest.strip()!r}, {line})", line)
        else:
            if word in ("elif", "else", "end"):
                if not self.depth:
                    raise SourceError(self.path, line, f"<?{word}?> closes nothing")
                self.depth -= 1
            if word != "end":
                self._add(f"{word} {rest}:", line)
                self.depth += 1

    def render(self, variables, read, on_image=None):
        """`read` gives an included file's text; `on_image` gets each image's arguments and the variables at that point."""
        parts = []
        scope = dict(variables)

        def fill(text, line):
            return Template(self.path, text, line).render(scope, read)

        def include(name, line):
            path = self.path.parent / fill(name, line)
            parts.append(Template(path, read(path)).render(scope, read))

        def image(arguments, line):
            on_image(fill(arguments, line), dict(scope))

        scope.update(_write=parts.append, _include=include, _image=image)
        try:
            exec(self.code, scope)
        except SourceError:
            raise
        except Exception as error:
            line = self.lines[error.__traceback__.tb_next.tb_lineno - 1]
            raise SourceError(self.path, line, f"{type(error).__name__}: {error}") from None
        return "".join(parts)
