"""The command line of sound/check: how well a speech recogniser understands the voice lines as recorded."""

import argparse
import sys
import time

from . import StudioError, hearing, packages, recognisers, script, toolbox
from .command import select

RECOGNISERS = [f"whisper-{size}" for size in recognisers.WHISPER_SIZES] + ["pocketsphinx"]


def parse_arguments():
    parser = argparse.ArgumentParser(description="Transcribes the voice lines and counts the words heard wrongly.")
    parser.add_argument("names", nargs="*", metavar="NAME", help="a file name or a glob, as for sound/record")
    parser.add_argument("-r", "--recogniser", choices=RECOGNISERS, default="whisper-small",
                        help="who listens (default: whisper-small)")
    return parser.parse_args()


def run(arguments):
    lines = select(script.load(), arguments.names)
    missing = [line.path.name for line in lines if not line.path.exists()]
    if missing:
        raise StudioError(f"not recorded: {', '.join(missing)}")
    name = arguments.recogniser
    transcribe = recognisers.pocketsphinx() if name == "pocketsphinx" else recognisers.whisper(name.split("-")[1])
    start = time.monotonic()
    heard = transcribe([line.path for line in lines])
    print(hearing.report([hearing.Hearing(line, text) for line, text in zip(lines, heard)], name))
    print(f"\nListened to {len(lines)} lines in {time.monotonic() - start:.0f} s")


def main():
    try:
        packages.install_missing(packages.CHECKING)
        toolbox.enter(recognisers.PACKAGES)
        run(parse_arguments())
    except StudioError as error:
        print(f"check: {error}", file=sys.stderr)
        return 1
    return 0
