"""The creatures and emblems at the heart of a design. Each is about 200 across, about the origin."""

from art.lib import along, arc, circle, curve, ellipse, group, line, mirror, path, polar, ring, spread, star, tapered
from art.lib.motifs import heart_shape, petal_shape
from art.scenes.henna.mehndi.bands import bands, mandala
from art.scenes.henna.mehndi.ink import (BARE, BOLD, FINE, PASTE, curl, dot, dots, drawn, drop, flower, frilled, leaf,
                                         lotus, netted, outlined, paisley, pendant, petal, rose, solid, sprig, vine)


def _eye(x, y, radius=4):
    return outlined(circle(x, y, radius), FINE) + dot(radius * 0.5, x, y)


def _plume(length, width):
    """A feather of a peacock's train."""
    y = -length + width * 0.72
    return group(outlined(petal_shape(length, width, "round")), drawn(line((0, 0), (0, y)), FINE),
                 solid(ellipse(0, y, width * 0.3, width * 0.4)), circle(0, y + 2, width * 0.16).fill(BARE),
                 dot(width * 0.07, 0, y + 2), dot(2.2, 0, -length - 6))


def peacock():
    """A peacock before its spread train."""
    body = path("M-30 -46 C-26 -66 4 -66 4 -42 C4 -22 -14 -8 -6 10 C10 4 52 16 62 56 C44 96 -38 100 -46 44 "
                "C-50 10 -14 -18 -18 -36 C-22 -36 -28 -38 -30 -46Z")
    wing = path("M-18 44 C-18 16 36 16 70 66 C30 84 -18 76 -18 44Z")
    bird = group(outlined(circle(-14, -50, 36)), body.fill(PASTE, outline=BARE, width=7), solid(body),
                 solid(path("M-28 -52 L-46 -42 L-26 -40Z")), _eye(-15, -49, 5),
                 ring(drop(15), 3, 5, -40, 40).at(-12, -59),
                 curve((-8, -26), (-26, 8), (-34, 44), (-22, 72)).dotted(BARE, 4, 9), wing.stroke(BARE, 8),
                 netted(wing, "scales"), bands(curve((50, 84), (6, 92), (-40, 78)), "scallops"))
    train = ring(_plume(112, 32), 11, 0, -104, 104) + ring(_plume(78, 25), 8, 0, -94, 94)
    return group(train.at(0, 6), bird.at(8, 22, scale=0.92))


def feather():
    """One peacock's feather."""
    spine = curve((0, 118), (3, 50), (0, -20))
    barbs = (tapered(path("M", (1, y), "Q", (reach * 0.7, y - 14), (reach, y - 52)), 1, 4, 0).fill(PASTE)
             for y, reach in zip(spread(104, 4, 11), (22, 32, 42, 51, 59, 66, 72, 76, 78, 78, 76)))
    eye = petal_shape(124, 92, "drop").at(0, 26)
    return group(mirror(group(barbs)), ring(tapered(line((0, 0), (0, -34)), 4, 3, 0).fill(PASTE), 15, 52, -66,
                                            66).at(0, -40),
                 drawn(spine, BOLD), frilled(eye), netted(eye.scaled(0.82, about=(0, -20)), "mesh", FINE),
                 outlined(ellipse(0, -14, 25, 28), BOLD), solid(heart_shape(34).at(0, -13)))


def elephant():
    """A festive elephant that lifts its trunk."""
    body = path("M-44 -34 C-20 -58 60 -60 78 -12 C86 12 76 36 76 74 H48 L44 42 Q16 50 -8 42 L-12 74 H-40 "
                "C-38 40 -52 10 -44 -34Z")
    head = path("M-22 -44 C-42 -72 -78 -58 -80 -26 C-82 -12 -96 -14 -94 -34 C-93 -46 -88 -54 -92 -64 L-104 -62 "
                "C-104 -50 -112 -40 -109 -20 C-104 14 -72 14 -58 6 C-36 16 -14 -6 -22 -44Z")
    cloth = path("M-6 -49 Q26 -56 54 -42 L56 6 Q26 24 -4 8Z")
    ear = path("M-42 -42 C-14 -62 4 -28 -14 -2 C-24 14 -46 0 -42 -42Z")
    anklets = (bands(line((x, 70), (x + 24, 70)), "bold dots") for x in (-38, 50))
    return group(drawn(curve((79, -8), (92, 12), (90, 36))), drop(14).rotated(180).at(90, 34), outlined(body, BOLD),
                 anklets, bands(curve((56, 6), (26, 16), (-4, 8)), "tears"), netted(cloth, "checks", BOLD),
                 flower(19, 8, "plain").at(25, -18), outlined(head, BOLD), ear.fill(PASTE, outline=BARE, width=3),
                 flower(10, 6, "plain").at(-25, -25), _eye(-60, -30),
                 dots(curve((-72, -4), (-94, -4), (-101, -34)), 3, 7),
                 lotus(44).at(24, -70), sprig(18).at(-98, -68)).at(8, -4)


def butterfly():
    """A butterfly with paisley wings."""
    upper = path("M4 -6 C16 -66 70 -92 96 -70 C112 -40 84 6 4 4Z")
    lower = path("M4 6 C60 0 92 30 74 64 C54 96 12 70 4 6Z")
    wings = group(frilled(lower), netted(lower.scaled(0.76, about=(44, 42)), "mesh", FINE),
                  petal(52, 28).at(14, 16, turn=136),
                  frilled(upper), ring(petal(62, 15, "dark"), 3, 10, 36, 76).at(6, -2), flower(20, 8).at(73, -52),
                  drawn(curve((2, -34), (8, -62), (20, -78))), curl(7).at(20, -78))
    return group(mirror(wings), ellipse(0, 14, 8, 42).fill(PASTE, outline=BARE), dot(9, 0, -32),
                 line((0, -10), (0, 42)).dotted(BARE, 4, 10))


def heart():
    """A heart of lace round a smaller one."""
    shape = heart_shape(176)
    return group(frilled(shape, 14), dots(heart_shape(156)), netted(heart_shape(136), "diamond", BOLD),
                 heart_shape(64).fill(PASTE, outline=BARE, width=6), flower(15, 6, "plain").at(0, 2),
                 sprig(24).at(0, -58), pendant(30).at(0, 88))


def fishes():
    """Two fishes that circle each other, for luck."""
    body = path("M-44 -58 C-16 -104 70 -96 84 -10 C66 -46 -2 -20 -44 -58Z")
    head = path("M-44 -58 C-34 -74 -20 -82 -6 -85 Q6 -62 -8 -40 Q-28 -44 -44 -58Z")
    fish = group(ring(petal(42, 20, "heart"), 3, 0, 146, 214).at(83, -14),
                 ring(petal(22, 11, "dark"), 4, 0, 10, 80).at(44, -72),
                 netted(body, "scales", BOLD), outlined(head, BOLD), _eye(-20, -63, 5), dot(3, -56, -50),
                 dot(2, -62, -40))
    return group(ring(fish, 2), flower(27, 8))


def lamp():
    """A clay lamp in the halo of its flame."""
    bowl = path("M-86 14 Q0 40 86 14 C76 96 -76 96 -86 14Z")
    halo = bands(arc(48, -112, 112, (0, -22)), "line dots petals")
    return group(halo, petal(88, 56, "heart", "drop").at(0, 22), ring(petal(30, 18), 3, 0, 130, 230).at(0, 70),
                 outlined(bowl, BOLD), bands(curve((88, 14), (0, 27), (-88, 14)), "beads buds tears").clipped(bowl),
                 drawn(bowl, BOLD))


def kalash():
    """The auspicious pot with its coconut and mango leaves."""
    pot = path("M0 -22 H36 Q22 -8 30 0 C82 20 72 78 26 90 L34 102 H0").symmetric()
    belt = curve((-70, 62), (0, 72), (70, 62))
    return group(ring(leaf(72), 6, 6, -82, 82).at(0, -20), netted(petal_shape(76, 52, "drop").at(0, -18), "mesh", BOLD),
                 outlined(pot, BOLD), group(bands(belt, "beads daisies scallops tears"),
                                            bands(belt.reversed(), "buds")).clipped(pot),
                 drawn(pot, BOLD), drawn(line((-36, -21), (36, -21)), 8), sprig(14).at(0, -96))


def sun():
    """A smiling sun."""
    flame = tapered(curve((0, 0), (5, -14), (-4, -28), (0, -42)), 13, 9, 0).fill(PASTE)
    face = group(mirror(drawn(arc(9, 110, 250, (16, -13)), 3) + dot(3.4, 24, 9)), drawn(arc(19, 130, 230, (0, 3)), 3),
                 dot(3.4, 0, -24))
    return group(ring([flame, petal(34, 21)], 24, 62), mandala("bold coins", 43, face))


def moon():
    """A crescent of lace that holds a flower."""
    crescent = path("M30 -84 A88 88 0 1 0 84 30 A68 68 0 1 1 30 -84Z")
    stars = (solid(star(size, size * 0.45).at(x, y)) for x, y, size in ((78, -66, 11), (92, -14, 8), (52, -80, 5)))
    return group(frilled(crescent), netted(crescent, "rings", BOLD), mandala("scallops buds", 18).at(24, -24), stars)


def jhumka():
    """A bell earring."""
    bell = path("M-72 56 C-72 -34 72 -34 72 56 Q0 74 -72 56Z")
    rim = curve((-72, 56), (0, 65), (72, 56))
    return group(along(pendant(34), rim, 9), outlined(bell, BOLD),
                 group(ring(petal(44, 19), 7, 4, 105, 255).at(0, -14), bands(rim, "beads scallops dots")).clipped(bell),
                 drawn(bell, BOLD), dot(7, 0, -18), mandala("scallops buds", 16).at(0, -64))


def lotus_pond():
    """A great lotus of lace over ripples."""
    def lacy(length, turn, kind):
        shape = petal_shape(length, length * 0.5, "ogee")
        return group(outlined(shape, BOLD), netted(shape.scaled(0.72, 0.8, about=(0, -length * 0.3)), kind, FINE),
                     dot(2.6, 0, -length - 7)).rotated(turn)

    side = group(petal(78, 34, "dark", "ogee").rotated(102), lacy(100, 72, "mesh"), petal(112, 36, "dark").rotated(51),
                 lacy(122, 32, "scales"))
    ripples = group(dots(curve((-reach, y - 8), (0, y), (reach, y - 8)), 4, 9) for reach, y in ((62, 90), (40, 102)))
    return group(group(mirror(side), lacy(142, 0, "diamond"), flower(25, 10).at(0, -6)).at(0, 50), ripples)


def paisley_wheel():
    """Five paisleys that wheel round a flower."""
    return group(ring(paisley(76).rotated(180), 5, 66), ring(sprig(15), 5, 88, 36), flower(32, 10))


def great_paisley():
    """A paisley in a ruff of petals, among leaves."""
    ruff = bands(arc(56, 50, 290, (4, 34)), "gap petals")
    return group(ring(leaf(46), 3, 0, -4, 72).at(40, -34), ring(curl(9), 2, 40, 14, 52).at(40, -34), ruff,
                 paisley(176, "scales")).at(0, -6)


def wreath():
    """A rose in a ring of leaves and small flowers."""
    return group(vine(circle(0, 0, 92), 20), ring(flower(20, 6), 6, 92), ring(leaf(34), 10, 38, 18), rose(50))


def lovebirds():
    """Two parrots, beak to beak under a heart."""
    body = path("M-16 -30 C-18 -58 -56 -58 -58 -28 C-60 -10 -84 10 -76 62 C-30 56 -8 16 -24 -12 Q-16 -18 -16 -30Z")
    wing = path("M-52 -10 C-24 -4 -40 44 -84 62 C-84 30 -76 -8 -52 -10Z")
    bird = group(ring(petal(58, 15, "dark"), 3, 0, 166, 202).at(-72, 50), outlined(body, BOLD),
                 netted(wing, "scales", 3),
                 solid(path("M-19 -39 Q-1 -38 -4 -16 Q-10 -24 -18 -22Z")), _eye(-33, -34, 5),
                 drawn(curve((-57, -22), (-42, -15), (-24, -14)), 4), ring(drop(13), 3, 2, -70, -10).at(-44, -49))
    return group(vine(curve((-100, 46), (0, 62), (100, 46)), 18), mirror(bird), flower(20, 8).at(0, 62),
                 frilled(heart_shape(46).at(0, -78), 9), solid(heart_shape(26).at(0, -78)))


def diamond():
    """A square mandala on its point."""
    corners = [polar(62, 90 * i) for i in range(5)]
    sides = (bands(line(a, b), "beads scallops tears") for a, b in zip(corners, corners[1:]))
    return group(sides, ring(petal(46, 30, "heart", "ogee"), 4, 62), netted(line(*corners).closed(), "checks", BOLD),
                 mandala("line", 28))
