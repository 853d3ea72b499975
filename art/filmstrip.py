"""Shows a skeleton's animations, a row each: python3 -m art.filmstrip screens.title_bride main /tmp/strip.png"""

import argparse
import importlib
from pathlib import Path

from art.lib import atlas, group, rect, spread, text
from art.pipeline.store import render

BACKDROP = "#bfe3e0"


def filmstrip(rig, names, count, height, view=None):
    """The SVG of `count` frames of each animation; `view` is the skeleton's (left, bottom, right, top) to show."""
    rows = [[rig.frame(name, time) for time in spread(0, rig.animations[name][0], count + 1)[:-1]] for name in names]
    if view:
        left, top, right, bottom = view[0], -view[3], view[2], -view[1]
    else:
        boxes = [box for box in atlas.measure([frame for row in rows for frame in row[::2]]) if box]
        left, top = (min(box[axis] for box in boxes) for axis in (0, 1))
        right, bottom = (max(box[axis] + box[axis + 2] for box in boxes) for axis in (0, 1))
    zoom = height / (bottom - top)
    width = round((right - left) * zoom)
    cell = rect(0, 0, width, height)
    size = width * count, height * len(rows)
    frames = (frame.at(-left * zoom, -top * zoom, zoom).clipped(cell).at(column * width, line * height)
              for line, row in enumerate(rows) for column, frame in enumerate(row))
    labels = (text(name, 16, "#123", anchor="start").at(4, line * height + 16) for line, name in enumerate(names))
    return group(rect(0, 0, *size).fill(BACKDROP), frames, labels).document(size, (0, 0, *size))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("module", help="the module that declares it, such as screens.title_bride")
    parser.add_argument("skeleton", help="its name, without .json")
    parser.add_argument("out", type=Path)
    parser.add_argument("animations", nargs="*", help="all, if none is named")
    parser.add_argument("--frames", type=int, default=8)
    parser.add_argument("--height", type=int, default=360, help="of a row, in pixels")
    parser.add_argument("--view", type=float, nargs=4, metavar=("LEFT", "BOTTOM", "RIGHT", "TOP"))
    options = parser.parse_args()
    declared = {asset.names[0]: asset for asset in importlib.import_module(f"art.{options.module}").assets()}
    rig = declared[f"{options.skeleton}.json"].rig()
    svg = filmstrip(rig, options.animations or list(rig.animations), options.frames, options.height, options.view)
    options.out.write_bytes(render(svg.encode()))


if __name__ == "__main__":
    main()
