"""The sangeet's courtyard by night: an arcade, a terrace for the audience, and a round dance floor below it."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, HEIGHT, LEFT, MARIGOLD, MAROON, MIDDLE, NIGHT, PINK, PLUM, RIGHT,
                     SAFFRON, TEAL, WHITE, WIDTH, along, background, box, circle, cylinder, darker, edge, ellipse,
                     gilded, glow, group, lighter, line, linear, path, place, placed, polygon, radial, rect, ring,
                     soft_shadow, spread, swag, wire)
from art.lib.motifs import (blossom, bolster, border, buti, curtain, cusped_arch, diya, fabric, fairy_lights, firework,
                            garland, gold_frame, lantern, lattice, line_mandala, mandala, marigold, palace, petal_shape,
                            pillar, posy, rose, sweets, tiled_floor)
from art.screens.scenery import fallen_petals, hills, planter, stars

WALL_FOOT, TERRACE_EDGE, GROUND = 250, 350, 378
FLOOR, FLOOR_RADIUS, FLOOR_SLANT = (664, 546), 450, 0.385
DRUMMER_X = 512
WALL, STONE = "#8a4fc8", "#c9a0e8"
ARCHES = [DRUMMER_X + side * x for side in (-1, 1) for x in (228, 418, 608)]


def _night():
    sky = linear("#1d2a86", "#3f56c8", "#b080e0")
    return group(rect(LEFT, 0, WIDTH, WALL_FOOT).fill(sky), stars(rect(LEFT, 40, WIDTH, 150), 130),
                 hills(WALL_FOOT, 54, "#5d48b0", 3),
                 (palace(150, "#9a70d0").at(x, WALL_FOOT - 4) for x in (-80, 930, 284)))


def _arcade():
    arches = [cusped_arch(150, 196, 3).at(x, WALL_FOOT) for x in ARCHES]
    wall = rect(LEFT, 0, WIDTH, WALL_FOOT)
    piers = [DRUMMER_X + side * x for side in (-1, 1) for x in (323, 513)]
    return group(group(wall.fill(linear(darker(WALL, 0.35), WALL, lighter(WALL, 0.15))),
                       wall.fill(lattice(30, GOLD_LIGHT, 0.22))).without(*arches),
                 (wire(arch, 5) for arch in arches), (pillar(170, 30, STONE, PINK).at(x, WALL_FOOT + 4) for x in piers))


def _backdrop():
    """Dim, so that the guests and their bars stand out."""
    bursts = ((94, 126, 42, GOLD), (958, 98, 22, "#ff9ad0"), (284, 118, 36, "#8ff5e6"), (722, 168, 24, GOLD))
    dusk = rect(LEFT, 0, WIDTH, WALL_FOOT + 4).fill(linear((0, NIGHT, 0.42), (1, NIGHT, 0.14)))
    return group(_night(), _arcade(), dusk, (firework(radius, color).at(x, y) for x, y, radius, color in bursts))


def _bandstand():
    """The glowing arch behind the drummer."""
    arch = cusped_arch(252, 238, 4)
    return group(glow(0, -110, 270, "#ffb0d0", 0.6, 190),
                 arch.fill(radial("#ffe9a8", "#ff9a70", "#e0407f", centre=(0.5, 0.55), radius=0.62)),
                 line_mandala(112, WHITE, 3, 1.5).at(0, -104).faded(0.65), gold_frame(arch, 12),
                 fairy_lights(arch.scaled(1.1, 1.06), 24, radius=3)).at(DRUMMER_X, WALL_FOOT + 2)


def _terrace():
    top = rect(LEFT, WALL_FOOT, WIDTH, TERRACE_EDGE - WALL_FOOT)
    riser = rect(LEFT, TERRACE_EDGE, WIDTH, GROUND - TERRACE_EDGE)
    carpet = "#b83a86"
    return group(top.fill(linear(darker(carpet, 0.4), carpet, lighter(carpet, 0.12))),
                 rect(LEFT, 0, WIDTH, 200).fill(lattice(40, GOLD, 0.3, "diamond")).scaled(1, 0.5).at(0, WALL_FOOT),
                 wire(line((LEFT, WALL_FOOT + 2), (RIGHT, WALL_FOOT + 2)), 4),
                 mandala(118, (TEAL, GOLD, PINK, MARIGOLD), 4).scaled(1, 0.24).at(DRUMMER_X, 319),
                 riser.fill(MAROON), border(line((LEFT, 364), (RIGHT, 364)), 26, darker(PLUM, 0.3)))


def _inlaid_petal(length, width, color):
    outline = petal_shape(length, width, "ogee")
    return group(outline.fill(linear(color, lighter(color, 0.45)), outline=CREAM, width=4),
                 outline.scaled(0.74, about=(0, -length * 0.45)).dotted(WHITE, 4.5, 10),
                 buti(length * 0.36, WHITE).at(0, -length * 0.46))


def _dance_floor():
    """Pale and warm, so that every dress stands out on it."""
    radius, rose_gold = FLOOR_RADIUS, "#f7a9a8"
    petals = ((24, 270, 150, 74, "#f79cb0"), (16, 150, 150, 84, "#ffbd78"), (12, 40, 130, 64, "#f9a0bc"))
    inlay = group(circle(0, 0, radius).fill(radial("#fff3d0", "#ffdcc0", rose_gold)),
                  ring(blossom(13, WHITE), 24, 394, 7.5), circle(0, 0, 262).dotted(WHITE, 9, 20),
                  (ring(_inlaid_petal(*petal), count, start) for count, start, *petal in petals),
                  circle(0, 0, 48).fill("#ffbd78"), line_mandala(46, WHITE, 2, 3),
                  circle(0, 0, radius - 16).stroke(TEAL, 30),
                  circle(0, 0, radius - 31).stroke(GOLD, 6))
    rim = ellipse(0, 0, radius, radius * FLOOR_SLANT)
    lamps = ellipse(0, 0, radius - 15, (radius - 15) * FLOOR_SLANT)
    return group(glow(0, 14, radius * 1.3, "#ff9ad0", 0.9, radius * 0.56),
                 rim.at(0, 16).fill(cylinder("#b0307a"), outline=edge(MAROON)), wire(rim.at(0, 16), 3),
                 inlay.scaled(1, FLOOR_SLANT), wire(rim, 5),
                 along(glow(0, 0, 15, GOLD_LIGHT, 0.9, 10) + ellipse(0, 0, 4.5, 3).fill(WHITE), lamps, 56)).at(FLOOR)


def _beams():
    """Coloured spotlights from the canopy onto the floor."""
    def beam(top, foot, color):
        light = linear((0, color, 0.2), (0.7, color, 0.06), (1, color, 0))
        return group((polygon((top - 6, 0), (top + 6, 0), (foot + half, 640), (foot - half, 640)).fill(light)
                      for half in (130, 100)), glow(foot, 580, 150, color, 0.3, 54))

    return group(beam(170, 400, WHITE), beam(1130, 900, PINK), beam(870, 660, GOLD_LIGHT))


def _divan():
    """Where Grandmother sits."""
    top, side = ellipse(0, 0, 150, 42), path("M-150 0 V26 A150 42 0 0 0 150 26 V0 Z")
    knots = [(-150, 4), (-112, 30), (-40, 42), (40, 42), (112, 30), (150, 4)]
    return group(soft_shadow(4, 42, 186, 50, 0.6), side.fill(cylinder(CRIMSON), outline=edge(CRIMSON)),
                 side.fill(fabric("dots", GOLD, 14)), top.fill(radial("#ffe08a", MARIGOLD)), wire(top, 5),
                 (garland(swag(a, b, 15), 6.5, "jasmine") for a, b in zip(knots, knots[1:])), place(rose(9), knots),
                 bolster(84, PLUM).at(84, -4), sweets(54).at(98, 16)).at(44, 488)


def _ground():
    lamps = ((280, 716, 48), (990, 738, 50), (420, 754, 50), (1112, 446, 36), (236, 420, 32))
    return group(tiled_floor(LEFT, RIGHT, GROUND, HEIGHT, "#7048c8", "#3a2080"),
                 rect(LEFT, GROUND, WIDTH, HEIGHT - GROUND).fill("#4a2a9a", 0.6),
                 fallen_petals(rect(LEFT, GROUND + 20, WIDTH, 370), 110), _dance_floor(), _divan(),
                 mandala(118, (PINK, GOLD, TEAL, MARIGOLD), 2).scaled(1, 0.36).at(90, 690), diya(58).at(90, 696),
                 (diya(width).at(x, y) for x, y, width in lamps))


def _canopy():
    knots = spread((LEFT, -4), (RIGHT, -4), 9)
    bulbs = (GOLD_LIGHT, "#ffb0d8", "#a8f5ea")
    side = curtain(104, 352, PINK, 0.62).at(LEFT - 6, 0)
    return group(side, side.flipped(MIDDLE),
                 (fairy_lights(swag(a, b, 46), 22, bulbs, 3) for a, b in zip(knots, knots[1:])),
                 (garland(swag(a, b, 18), 10) for a, b in zip(knots, knots[1:])), place(rose(15), knots),
                 (lantern(52, MARIGOLD, 34).at(x, 0) for x in (-1, 1025)))


def courtyard():
    return group(_backdrop(), _bandstand(), _ground(), _terrace(), _beams(), _canopy(),
                 planter(210, TEAL).at(-72, 764), planter(190, TEAL, MARIGOLD).at(1104, 768))


def railing():
    """Garlands on low posts along the terrace's edge, before the audience; the drummer has a gap."""
    post = group(box(0, -19, 9, 38, 3).fill(cylinder(GOLD), outline=edge(GOLD), width=1), gilded(ellipse(0, 0, 11, 4)),
                 posy(42).at(0, -38), marigold(7, SAFFRON).at(0, -50))

    def run(left, right):
        feet = spread((left, TERRACE_EDGE), (right, TERRACE_EDGE), 5)
        return group((garland(swag(a, b, 26).at(0, -36), 7.5) for a, b in zip(feet, feet[1:])), place(post, feet))

    return run(DRUMMER_X - 640, DRUMMER_X - 104) + run(DRUMMER_X + 104, DRUMMER_X + 640)


def assets():
    yield background("DanceSangeet_Bg_Ipad_1.png", courtyard)
    yield placed("DanceSangeet_Bg_Ipad_2.png", (MIDDLE, HEIGHT / 2), (WIDTH, 190), railing)
