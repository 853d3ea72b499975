"""Every source of a recording.

A source (a voice line, a score or an effect) has a `path`, a `perform()` that returns its finished clip, and a
`fingerprint()` of what went into it. The fingerprint is kept in the MP3's own tag, so there is no list to keep in step.
"""

import importlib

from . import RECORDINGS, SOUND, StudioError, mp3, script
from .score import Score


def declared_in(folder):
    """The top-level objects of a folder's modules."""
    for path in sorted((SOUND / folder).glob("*.py")):
        yield from vars(importlib.import_module(f"{folder}.{path.stem}")).values()


def load():
    """All sources, the slowest to record first. The game sees one flat folder, so a name may be used only once."""
    scores = [value for value in declared_in("scores") if isinstance(value, Score)]
    effects = [value.source for value in declared_in("effects") if hasattr(value, "source")]
    sources = scores + effects + script.load()
    paths = {}
    for source in sources:
        name = source.path.name
        if name in paths:
            raise StudioError(f"'{name}' is declared twice: for {paths[name].parent} and {source.path.parent}")
        paths[name] = source.path
    return sources


def is_current(source):
    """Whether the source's recording exists and was made from the source as it stands."""
    return source.path.exists() and mp3.read(source.path).fingerprint == source.fingerprint()


def orphans(sources):
    """The recordings that no source makes."""
    return sorted(set(RECORDINGS.rglob("*.mp3")) - {source.path for source in sources})
