"""The five floors: a raised stage with steps, and the sacred fire in its middle."""

from art.lib import (CLAY, CREAM, CRIMSON, GOLD, GOLD_LIGHT, INK, LEAF, MARIGOLD, MAROON, NIGHT, PINK, PLUM, SAFFRON,
                     SAPPHIRE, TEAL, WHITE, WOOD, along, arc, circle, cylinder, darker, edge, glow, group, lighter,
                     line, linear, mirror, path, polygon, radial, rect, ring, scalloped, scatter, shaded, soft_shadow,
                     spread, star, swag, wire)
from art.lib.motifs import (MARBLE, blossom, border, diya, fabric, fairy_lights, flame, garland, jasmine, lattice,
                            line_mandala, loose_petal, lotus, mandala, marigold, petal, rose, sweets, tiled_floor)
from art.scenes.story.mandap.layout import in_hall

FAR, NEAR, RISE = 512, 700, 30
FIRE = 644
SLANT = 0.25


def _lying(drawing, y=FIRE):
    """A drawing laid flat on the stage."""
    return drawing.scaled(1, SLANT).at(0, y)


def _fire():
    def course(half, y):
        return group(shaded(polygon((8 - half, y - 20), (half - 8, y - 20), (half, y - 10), (-half, y - 10)),
                            lighter(CLAY, 0.3), 1.2), shaded(rect(-half, y - 10, 2 * half, 11), CLAY, 1.2),
                     line((7 - half, y - 4.5), (half - 7, y - 4.5)).dotted(GOLD_LIGHT, 4, 9))

    logs = mirror(wire(line((-24, -29), (14, -38)), 7, WOOD))
    return group(glow(0, -4, 150, GOLD_LIGHT, 0.5, 40), soft_shadow(2, 2, 76, 12), course(58, 4), course(48, -6),
                 course(38, -16), logs, mirror(flame(36).at(15, -32, turn=14)), flame(62).at(0, -31)).at(0, FIRE + 8)


def _offerings():
    petals = scatter([loose_petal(15, color) for color in (PINK, CRIMSON)], rect(-200, 1180, 400, 190), 22)
    return petals.scaled(1, 0.5) + mirror(sweets(62).at(-124, FIRE + 10))


def _steps(color, carpet, top):
    def step(half, y):
        return group(shaded(polygon((10 - half, y - 10), (half - 10, y - 10), (half, y), (-half, y)), lighter(color),
                            1.2),
                     shaded(rect(-half, y, 2 * half, 14), darker(color, 0.12), 1.2))

    corners = [(-68, top), (-68, 718), (-74, 726), (-74, 740), (-84, 748), (-84, 762), (-92, 770)]
    runner = line(*corners)
    folds = (line(upper, lower).symmetric().fill(lighter(carpet, 0.1) if index % 2 else darker(carpet, 0.25))
             for index, (upper, lower) in enumerate(zip(corners, corners[1:])))
    return group(step(150, 748), step(124, 726), folds, mirror(wire(runner, 3) + diya(30).at(-126, 747)))


def _stage(far_side, near_side, color, carpet, surface, skirting):
    """Both sides run from left to right. `skirting` is drawn as if along the near side, and lowered on to the wall."""
    top = far_side.then(near_side.reversed()).closed()
    wall = near_side.then(near_side.at(0, RISE).reversed()).closed()
    shade = top.fill(linear((0, INK, 0.3), (0.35, INK, 0)))
    return group(near_side.at(0, RISE).stroke(INK, 14, 0.2), wall.fill(cylinder(color, 0.3), outline=edge(color)),
                 skirting.at(0, RISE / 2), surface.clipped(top), shade,
                 _steps(color, carpet, near_side.point(0.5)[1] - 2), wire(top, 5), _offerings(), _fire())


def _square():
    return line((-420, NEAR), (-318, FAR), (318, FAR), (420, NEAR)), line((-420, NEAR), (420, NEAR))


def _oval():
    return (arc(452, -90, 90).scaled(1, 0.25).at(0, 612), arc(452, 270, 90).scaled(1, 0.22).at(0, 612))


def _ground(paint):
    return rect(-470, 490, 940, 240).fill(paint)


def carpet():
    far_side, near_side = _square()
    hem = polygon((-384, NEAR - 14), (-300, FAR + 12), (300, FAR + 12), (384, NEAR - 14))
    surface = group(_ground(linear(MAROON, CRIMSON)),
                    _lying(rect(-430, -540, 860, 780).fill(fabric("flowers", GOLD, 70))),
                    border(hem, 15, TEAL), _lying(mandala(190, (TEAL, GOLD, MAROON, CREAM), 2)))
    knots = spread((-416, NEAR - 10), (416, NEAR - 10), 11)
    return _stage(far_side, near_side, MARBLE, CRIMSON, surface,
                  group(garland(swag(a, b, 18), 7) for a, b in zip(knots, knots[1:])))


def _marble():
    far_side = line((-440, 640), (-330, FAR + 14), (-250, FAR - 4), (250, FAR - 4), (330, FAR + 14), (440, 640))
    near_side = line((-440, 640), (-372, NEAR), (372, NEAR), (440, 640))
    surface = tiled_floor(-450, 450, FAR - 6, NEAR + 4, CREAM, TEAL, 84) + _lying(mandala(210, seed=4))
    return _stage(far_side, near_side, TEAL, MARIGOLD, surface,
                  along([blossom(10, CREAM, 6), star(7, 3, 4).fill(GOLD)], near_side, gap=22))


def _lotus():
    far_side, near_side = _oval()
    petals = group(ring(petal(190, darker(PINK, 0.1), 130, "ogee"), 20, 270, 9),
                   ring(petal(190, PINK, 130, "ogee"), 16, 180), ring(petal(170, "#ffb3cd", 110, "ogee"), 14, 90, 13))
    surface = _ground("#ffe6ee") + _lying(petals + circle(0, 0, 120).fill(radial(GOLD_LIGHT, GOLD)), 618)
    return _stage(far_side, near_side, LEAF, PINK, surface, along(lotus(42).at(0, 13), near_side, gap=44))


def _flower_bed():
    far_side, near_side = _oval()
    beds = group(along(flower, circle(0, 0, radius), gap=42) for radius, flower in (
        (420, marigold(30)), (372, marigold(30)), (322, marigold(30, SAFFRON)), (268, jasmine(32)), (214, rose(30)),
        (160, marigold(30, SAFFRON)), (108, jasmine(30))))
    surface = _ground(darker(MARIGOLD, 0.3)) + _lying(beds, 614)
    return _stage(scalloped(far_side, 14, 0.25), near_side, MAROON, SAFFRON, surface,
                  along([rose(12, PINK), jasmine(10)], near_side, gap=22))


def _starry():
    far_side = line((-430, NEAR - 24), (-318, FAR), (318, FAR), (430, NEAR - 24))
    near_side = path("M-430 676 Q-350 716 -250 696 Q-200 690 -150 704 Q0 722 150 704 Q200 690 250 696 Q350 716 430 676")
    compass = group(star(270, 130, 8).fill(PLUM, outline=GOLD, width=8), circle(0, 0, 150).fill(NIGHT),
                    line_mandala(146, GOLD, 3, 5))
    surface = group(_ground(linear(NIGHT, SAPPHIRE)),
                    _lying(rect(-440, -540, 880, 860).fill(lattice(110, WHITE, 0.5, "star", 4)) + compass, FIRE - 6))
    return _stage(far_side, near_side, darker(PLUM, 0.2), SAPPHIRE, surface, fairy_lights(near_side, 26, radius=4))


FLOORS = (carpet, _marble, _lotus, _flower_bed, _starry)


def assets():
    for number, draw in enumerate(FLOORS, 1):
        yield in_hall(f"WHD_Used_4_{number}.png", (512, 140), (940, 284), draw)
