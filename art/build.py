"""Builds the game's asset folder: python3 -m art.build --out build/assets [--only MODULE_OR_GLOB...]"""

import argparse
import fcntl
import importlib
import multiprocessing
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor, as_completed
from fnmatch import fnmatchcase
from pathlib import Path

from art.pipeline.sources import Sources
from art.pipeline.store import Store

ALWAYS_RUN = {"art.copies"}  # Its inputs are not Python sources.
_jobs = []  # (store, module, asset). Assets hold closures, so workers inherit them by forking and are sent an index.


class BuildError(Exception):
    """A fault in the declarations or the drawing code."""


def _names_module(pattern, module):
    """Whether "art/screens/main.py", "screens.main", "screens" or "main" means this module."""
    dotted = pattern.removesuffix(".py").strip("/").replace("/", ".")
    return fnmatchcase(f".{module}.", f"*.{dotted}.*")


def _declared(module):
    return list(importlib.import_module(module).assets())


def _select(modules, patterns):
    """The modules that the patterns name, and the patterns that name none and so are globs of file names."""
    if not patterns:
        return modules, []
    named = [module for module in modules if any(_names_module(pattern, module) for pattern in patterns)]
    return named, [pattern for pattern in patterns if not any(_names_module(pattern, module) for module in modules)]


def _matching(modules, globs):
    """The (module, asset) pairs that make a file matching one of the globs."""
    declared = [(module, asset) for module in modules for asset in _declared(module)] if globs else []
    for glob in globs:
        if not any(fnmatchcase(name, glob) for _, asset in declared for name in asset.names):
            raise BuildError(f"no module or file matches {glob!r}")
    return [(module, asset) for module, asset in declared
            if any(fnmatchcase(name, glob) for name in asset.names for glob in globs)]


def _check_names(claims):
    """Fails unless every (module, file name) is a plain name that is claimed once."""
    owners = {}
    for module, name in claims:
        if name in owners:
            raise BuildError(f"{name!r} is declared by both {owners[name]} and {module}")
        if Path(name).name != name:
            raise BuildError(f"{module} declares {name!r}, but the asset folder is flat")
        owners[name] = module


def _make(index):
    """Runs in a worker. Returns the keys of one asset's files by name, and the seconds it took."""
    store, _, asset = _jobs[index]
    started = time.monotonic()
    keys = {name: store.add(name, content) for name, content in zip(asset.names, asset.make(), strict=True)}
    return keys, time.monotonic() - started


def _make_all(store, work, workers):
    """Makes every (module, asset). Returns the keys of the files by module, and the modules that failed."""
    _jobs[:] = [(store, module, asset) for module, asset in work]
    made, failed, reported = {}, set(), time.monotonic()
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        futures = {pool.submit(_make, index): job for index, job in enumerate(work)}
        for done, future in enumerate(as_completed(futures), 1):
            module, asset = futures[future]
            if error := future.exception():
                if module not in failed:
                    print(f"art: {module}: {asset.names[0]}: {error.__cause__ or error}", file=sys.stderr)
                failed.add(module)
                continue
            keys, seconds = future.result()
            made.setdefault(module, {}).update(keys)
            if time.monotonic() - reported > 2 or seconds > 5:
                print(f"art: [{done}/{len(work)}] {asset.names[0]} ({seconds:.1f} s)", flush=True)
                reported = time.monotonic()
    return made, failed


def build(package, out, store, patterns=(), workers=None):
    """Brings `out` up to date with the modules in the folder `package`. Returns how many files it covers."""
    sources = Sources(package)
    modules = sources.declaring()
    chosen, globs = _select(modules, patterns)
    stale = [name for name in chosen if name in ALWAYS_RUN or not store.is_current(name, sources.fingerprint(name))]
    current = [name for name in modules if name not in stale and store.is_current(name, sources.fingerprint(name))]
    work = [(module, asset) for module in stale for asset in _declared(module)]
    picked = _matching([module for module in modules if module not in chosen], globs)
    _check_names([(module, name) for module in current for name in store.modules[module]["files"]] +
                 [(module, name) for module, asset in work + picked if module not in current for name in asset.names])

    made, failed = _make_all(store, work + picked, workers)
    store.modules = {module: record for module, record in store.modules.items() if module in modules}
    for module in set(stale) - failed:
        store.modules[module] = {"fingerprint": sources.fingerprint(module), "files": made.get(module, {})}
    store.save()

    kept = [store.modules[module]["files"] for module in chosen if module in current]
    files = {name: key for keys in (*kept, *made.values()) for name, key in keys.items()}
    for name, key in files.items():
        store.publish(key, out / name)
    if failed:
        raise BuildError(f"could not draw {', '.join(sorted(failed))}")
    if not patterns:
        store.prune()
        for file in out.iterdir():
            if file.name not in files and file.is_file() and not file.name.startswith("."):
                file.unlink()
    return len(files)


def main():
    parser = argparse.ArgumentParser(description="Draws and copies the game's assets.")
    parser.add_argument("--out", type=Path, required=True, help="the asset folder; its cache is OUT.cache")
    parser.add_argument("--only", nargs="+", default=[], metavar="MODULE_OR_GLOB",
                        help="modules or folders (screens.main, art/kit) or file names ('lvlScreen*.png')")
    parser.add_argument("-j", "--jobs", type=int, default=len(os.sched_getaffinity(0)), help="parallel renders")
    options = parser.parse_args()
    out, started = options.out.resolve(), time.monotonic()
    cache = out.with_name(out.name + ".cache")
    if not cache.exists() and not options.only and any(entry.is_dir() for entry in out.glob("*")):
        sys.exit(f"art: {out} is not an asset folder, and a build would delete the files in it")
    out.mkdir(parents=True, exist_ok=True)
    cache.mkdir(exist_ok=True)
    with open(cache / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            count = build(Path(__file__).resolve().parent, out, Store(cache), options.only, options.jobs)
        except BuildError as error:
            sys.exit(f"art: {error}")
    print(f"art: {count} files up to date in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
