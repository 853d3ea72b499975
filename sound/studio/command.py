"""The command line of sound/record."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from fnmatch import fnmatchcase

from . import RECORDINGS, StudioError, catalogue, mp3, packages, script, speech, toolbox


def parse_arguments():
    parser = argparse.ArgumentParser(description="Remakes the recordings whose sources have changed.")
    parser.add_argument("names", nargs="*", metavar="NAME",
                        help="a file name or a glob: 'nice.mp3', '*Story*', 'music/*' (default: all)")
    parser.add_argument("-f", "--force", action="store_true", help="remake them even if they are up to date")
    parser.add_argument("-j", "--jobs", type=int, help="recordings made at once (default: one a core)")
    return parser.parse_args()


def select(sources, patterns):
    """The sources whose file name, or path below the recordings, matches one of the patterns."""
    chosen = {}
    for pattern in patterns or ["*"]:
        matches = [source for source in sources
                   if pattern in (source.path.name, source.path.stem)
                   or fnmatchcase(source.path.name, pattern)
                   or fnmatchcase(str(source.path.relative_to(RECORDINGS)), pattern)]
        if not matches:
            raise StudioError(f"no voice line, score or effect matches '{pattern}'")
        chosen.update((source.path, source) for source in matches)
    return list(chosen.values())


def record(source):
    """Makes one recording and returns its length in seconds."""
    mp3.write(source.path, source.perform(), source.fingerprint())
    return mp3.read(source.path).seconds


def record_all(sources, pool):
    """Records the sources side by side, showing progress; returns how many failed."""
    jobs = {pool.submit(record, source): source for source in sources}
    failures = 0
    for count, job in enumerate(as_completed(jobs), 1):
        name = jobs[job].path.name
        try:
            print(f"[{count}/{len(jobs)}] {job.result():5.2f} s  {name}", flush=True)
        except StudioError as error:
            print(f"[{count}/{len(jobs)}] FAILED   {name}: {error}", file=sys.stderr, flush=True)
            failures += 1
    return failures


def without_missing_voices(sources):
    """The sources less the lines of speakers whose voice cannot be had, whose recordings stay as they are: a speaker
    never speaks with two voices."""
    speakers = {source.speaker for source in sources if isinstance(source, script.Line)}
    absent = speech.missing(speakers)
    for speaker, reason in absent.items():
        print(f"The {speaker}'s lines stay as they are: {reason}", file=sys.stderr, flush=True)
    return [source for source in sources if getattr(source, "speaker", None) not in absent]


def run(arguments):
    sources = catalogue.load()
    wanted = select(sources, arguments.names)
    with ProcessPoolExecutor(arguments.jobs) as pool:
        if not arguments.force:
            wanted = [source for source, current in zip(wanted, pool.map(catalogue.is_current, wanted)) if not current]
        wanted = without_missing_voices(wanted)
        failures = record_all(wanted, pool)
    for path in catalogue.orphans(sources):
        print(f"{path} has no source any more: delete it", file=sys.stderr)
    if failures:
        raise StudioError(f"{failures} of {len(wanted)} recordings failed")
    print(f"{len(wanted)} recorded" if wanted else "Everything is up to date")


def main():
    try:
        arguments = parse_arguments()
        packages.install_missing(packages.RECORDING)
        toolbox.enter(speech.PACKAGES)
        run(arguments)
    except StudioError as error:
        print(f"record: {error}", file=sys.stderr)
        return 1
    return 0
