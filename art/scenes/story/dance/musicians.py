"""The two musicians: a drummer in the middle of the terrace, and Grandmother with her sitar beside the floor."""

from dataclasses import replace

from art.cast import motions, people, poses
from art.cast.figure import SIDES, Figure
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, MAROON, PINK, PLUM, SAFFRON, SKY, TEAL, WOOD, ball, box, circle,
                     cylinder, darker, edge, ellipse, group, line, lit, path, rect, ring, spread, wire)
from art.lib.animation import REST, bone, ease_out, hold, keys, linear, oscillate, pulse, show, steps, tint, together
from art.lib.motifs import dhol, petal_shape, tassel
from art.lib.skeleton import skeleton
from art.scenes.story.dance.guests import SLACK

DRUMMER = people.COUSIN.but(build=replace(people.TALL, legs=540, head=0.92), skin=people.BRONZE, bottom=PLUM,
                            drape=TEAL, accent=CRIMSON).wearing("turban")
GRANDMOTHER = people.GRANDMOTHER.but(outfit="lehenga", top=CRIMSON)
BAR = 1.32  # Seconds of the music.


def _note(color):
    shape = path("M-2 0 V-50 L38 -60 V-10 H32 V-44 L4 -37 V0 Z") + ellipse(-10, 0, 14, 11) + ellipse(24, -10, 14, 11)
    return shape.stroke(edge(color), 6) + shape.fill(lit(color))


def _rising_notes(figure, notes):
    """Adds notes, each (colour, start, end), and returns the motion in which they drift away one after another."""
    def drift(name, start, end, leaves):
        def at(point, scale, alpha):
            return bone(name, x=point[0], y=point[1], scale=scale) | tint(name, alpha=alpha)

        middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        flight = keys((leaves, REST), (leaves + 0.25, at(middle, 1.2, 1), ease_out), (leaves + 0.49, at(end, 1.3, 0)),
                      (leaves + 0.499, REST, linear))
        return lambda pose, time, length: flight(pose, time / length, 1)

    flights = []
    for index, ((color, start, end), leaves) in enumerate(zip(notes, spread(0.001, 0.5, len(notes)))):
        name = f"note_{index}"
        figure.bone(name, at=start)
        figure.slot(name, name, _note(color))
        figure.stand(tint(name, alpha=0))
        flights += [drift(name, start, end, leaves), oscillate(name, "rotate", 14, 3)]
    return together(*flights)


def _drumstick():
    return wire(path("M0 34 V-112"), 12, "#ffd98a") + circle(0, -116, 15).fill(ball(SAFFRON), outline=edge(SAFFRON))


def _beat(side, beats, lag=0.0):
    sign = -SIDES[side]
    return together(oscillate(f"forearm_{side}", "rotate", sign * 20, beats, lag=lag),
                    oscillate(f"stick_{side}", "rotate", sign * 16, beats, lag=lag))


def drummer():
    figure = Figure(DRUMMER, 566, at=(-18, 80), density=0.6, slack=SLACK)
    figure.bone("drum", "hips", (0, 70))
    strap = wire(path("M-112 -40 Q-20 -150 44 -232 Q80 -150 112 -40"), 14, CRIMSON)
    figure.slot("drum", "drum", strap + dhol(280), after="necklace")
    for side, sign in SIDES.items():
        figure.hold(f"stick_{side}", side, _drumstick())
        figure.stand(figure.arm(side, 20, 62, "hold", -20) | poses.step(side, 26) |
                     bone(f"stick_{side}", rotate=-sign * 112))
    figure.stand(poses.SMILE)
    notes = _rising_notes(figure, ((SAFFRON, (-190, -560), (-290, -900)), (SKY, (180, -560), (270, -920)),
                                   (PINK, (-170, -640), (-220, -1000))))
    groove = together(pulse("hips", "y", 20, 8), motions.sway(3, 2), pulse("drum", "scale_y", 0.03, 8), notes)
    figure.animate("Random", 2 * BAR, _beat("l", 8, 0.5), _beat("r", 8), groove, motions.blink(1.5))
    flourish = figure.arm("r", 112, 36, "hold") | poses.JOY | poses.lean(-1.2) | bone("stick_r", rotate=0)
    figure.animate("Random_2", 2 * BAR, hold(flourish), _beat("l", 12), _beat("r", 4), groove)
    return figure


def _sitar():
    """Upright, about the middle of its gourd."""
    wood, neck = "#c8682a", rect(-19, -470, 38, 420, 12)
    body = path("M0 -128 H19 C22 -80 86 -66 86 6 C86 58 46 86 0 86").symmetric()
    pegs = (group(line((0, y), (side * 40, y)).stroke(darker(WOOD), 7), circle(side * 44, y, 10).fill(ball(GOLD)))
            for side, y in ((-1, -446), (1, -428), (-1, -410), (1, -392), (1, -250), (1, -215), (1, -180)))
    return group(circle(-30, -368, 40).fill(ball(wood), outline=edge(wood)), pegs,
                 tassel(70, PINK).at(0, -466, turn=-62),
                 body.fill(ball(wood), outline=edge(wood), width=3), body.scaled(0.86).dotted(CREAM, 6, 12),
                 neck.fill(cylinder(darker(wood, 0.35)), outline=edge(wood), width=3),
                 (line((-19, y), (19, y)).stroke(GOLD, 4) for y in spread(-380, -90, 12)),
                 ring(petal_shape(30, 15).fill(CREAM), 10, 10).at(0, 8), box(0, 8, 44, 14, 3).fill(MAROON),
                 (line((x, -450), (x, 74)).stroke(GOLD_LIGHT, 1.6) for x in (-9, 0, 9)))


def grandmother():
    figure = Figure(GRANDMOTHER, 780, at=(-290, 96), density=0.5, slack=SLACK)
    figure.bone("sitar", "chest", (-66, 44), rotate=62)
    figure.slot("sitar", "sitar", _sitar(), before="forearm_l")
    figure.remove("foot_l", "foot_r", "shin_l", "shin_r")
    # Seated, her skirt spreads round her.
    figure.stand(poses.crouch(figure, 315) | bone("skirt", scale_x=1.05) | show(mouth="grin") |
                 figure.reach("l", (92, -6), "pinch", -62) | figure.reach("r", (168, -44), "hold", 176, "down"))
    notes = _rising_notes(figure, ((SAFFRON, (-190, -260), (-270, -560)), (PINK, (-170, -330), (-200, -680))))
    slide = keys(*((time, figure.reach("r", (168 + far, -44 - far * 0.53), "hold", 176, "down"))
                   for time, far in ((0.5, 50), (1.1, -20), (1.7, 70), (2.4, 20), (3.2, 60))), (3 * BAR, REST))
    figure.animate("Random", 3 * BAR, slide, steps((1.3, show(eyes="happy")), (2.9, REST)),
                   oscillate("hand_l", "rotate", 15, 12), oscillate("forearm_l", "rotate", 4, 12),
                   oscillate("neck", "rotate", 7, 3), oscillate("chest", "rotate", 2, 3), motions.dangle(1.5, 3), notes)
    return figure


def assets():
    yield skeleton("Boy_Intru", drummer)
    yield skeleton("01", grandmother)
