"""The eight bottles of colour. Each stands on the origin of its own drawing, with its mouth `HEIGHT` above."""

from art.lib import (CREAM, WHITE, box, circle, cylinder, darker, edge, gilded, group, lighter, line, path, picture,
                     rect, star, tapered, wire)
from art.lib.color import from_rgb
from art.lib.motifs import blossom, gem, heart_shape, leaf, lotus, marigold, rose

HEIGHT, NECK_X = 86, -4  # The scene puts a cap a little to the left of its bottle's middle.
GLASS = "#e4f6ff"
STANDING, TIPPED, POURING = 1, 2, 3

# The colour that the scene mixes, the right half of the body from the neck down, and the label's height and emblem.
BOTTLES = (
    ((189, 61, 247), "V-66 C46 -58 44 -8 18 0", 31, lambda color: blossom(11, color)),
    ((255, 239, 6), "V-66 L35 -14 Q40 0 26 0", 22,
     lambda color: star(12, 5.5).fill("#ffb400", outline="#b97800", width=1)),
    ((61, 215, 52), "V-68 Q31 -66 31 -52 V-9 Q31 0 22 0", 30, lambda color: leaf(23).at(0, 11).rotated(25)),
    ((247, 19, 115), "V-64 C46 -80 46 -30 12 -7 L22 -3 V0", 40, lambda color: heart_shape(20).fill(color)),
    ((165, 40, 39), "V-68 L34 -52 V-18 L20 0", 33, lambda color: rose(11)),
    ((45, 30, 247), "V-70 C14 -52 36 -44 36 -22 Q36 0 16 0", 25, lambda color: gem(11, color, "drop")),
    ((239, 77, 25), "V-68 C32 -68 30 -50 22 -44 C42 -34 40 0 20 0", 23, lambda color: marigold(11)),
    ((0, 246, 197), "V-68 H28 Q35 -68 33 -58 L24 -6 Q23 0 16 0", 36, lambda color: lotus(24).at(0, 8)),
)


def _bottle(number, frame):
    channels, half, label_height, emblem = BOTTLES[number - 1]
    color = from_rgb(*(channel / 255 for channel in channels))
    shape = path(f"M0 {-HEIGHT} H10 {half} H0").symmetric()
    # It pours lying on its right side, so the colour then gathers there.
    level = {STANDING: rect(-50, -58, 100, 60), TIPPED: rect(-12, -80, 70, 90).rotated(10),
             POURING: rect(-2, -100, 60, 110)}[frame]
    liquid = group(shape.fill(cylinder(color, 0.25)).clipped(level),
                   level.stroke(lighter(color, 0.55), 3).clipped(shape))
    spill = tapered(path("M4 -84 Q6 -98 20 -99"), 11, 9, 5).fill(color) if frame == POURING else None
    gleam = group(shape.scaled(0.8, 0.88, (0, -36)).stroke(WHITE, 3.5, 0.7)).clipped(rect(-50, -62, 36, 42))
    label = circle(0, 0, 14.5).fill(CREAM) + wire(circle(0, 0, 14.5), 2.4) + emblem(color)
    neck = gilded(box(0, -74, 24, 5, 2)) + box(0, 2 - HEIGHT, 26, 6, 3).fill(GLASS, outline=edge(GLASS), width=1.4)
    return group(shape.fill(GLASS, 0.75), liquid, shape.stroke(darker(color, 0.55), 1.8), gleam,
                 label.at(0, -label_height), spill, neck).at(NECK_X, 0)


def _cap():
    dome = path("M0 -15 C4 -9 14 -8 14 3 H0").symmetric()
    return group(gilded(dome), gilded(box(0, 6, 30, 8, 3)), line((-10, 6), (11, 6)).dotted(CREAM, 3, 6.6))


def assets():
    for number in range(1, len(BOTTLES) + 1):
        for frame, height in ((STANDING, 92), (TIPPED, 92), (POURING, 108)):
            yield picture(f"Bottle{number}_{frame}.png", (88, height), _bottle, number, frame,
                          centre=(0, 1 - height / 2))
    yield picture("P4_PanelBottal_Cap_1.png", (34, 34), _cap)
