"""The styles with a bow and with curls."""

from art.lib import CRIMSON, PINK, along, curve, group, lerp, path
from art.lib.motifs import brooch, jewel, pearl, pearls, rose
from art.scenes.hair.styles.buns import band, loop
from art.scenes.hair.styles.dyes import DEEP
from art.scenes.hair.styles.head import gathered
from art.scenes.hair.styles.plaits import FISHTAIL, ROOTED, plait, ringlet
from art.scenes.hair.styles.steps import progress, sided
from art.scenes.hair.styles.strands import lock, outline, tail

_KNOT = (4, 261)


def _bow_loop(side, size):
    """Half a bow: hair that fans out from the knot and turns under."""
    def edge(across):
        tip = (178 - 30 * across ** 2 - 6 * across, across * 64 - 12)
        line = sided(side, (0, across * 14), (56, across * 40 - 6), (122, across * 76 - 14), tip)
        return [(_KNOT[0] + x * size, _KNOT[1] + y * size) for x, y in line.points(20)]

    edges = [edge(index / 4) for index in range(-4, 5)]
    shape = outline(edges[0] + [each[-1] for each in edges] + edges[-1][::-1])
    fold = path("M 14 0 Q 56 -22 84 -14 Q 56 4 14 0 Z").scaled(side * size, size).at(_KNOT)
    return group(shape.stroke(DEEP, 14, 0.25).at(0, 4), shape.stroke(DEEP, 4),
                 (lock(a, b, (0.62,), rim=0.35) for a, b in zip(edges, edges[1:])), fold.fill(DEEP, 0.6))


def _bow_half(side, step):
    """One side of the bow: drawn out in two steps, folded back on itself in four, and pinned."""
    if step < 3:
        drawn = sided(side, (0, 261), (90, 268), (170, 300), (180 + 42 * step, 420 - 44 * step))
        return step > 0 and tail(drawn, 50 + 14 * step)
    folded = min(1, (step - 2) / 5)
    ends = sided(side, (40, 264), (160, 270), (lerp(300, 230, folded), lerp(330, 310, folded)))
    return group(step < 7 and tail(ends, 62), _bow_loop(side, lerp(0.4, 1, folded)))


def _looped_plait(picture, side, parted, raised):
    """Half of the ponytail: parted, plaited in five steps, and carried across and up to the crown."""
    if picture >= raised:
        spine = sided(side, (10, 280), (46, 350), (22, 424), (-52, 442), (-116, 380), (-136, 270), (-132, 180),
                      (-104, 116))
        return plait(spine, 50, profile=(0.9, 1, 1, 1, 0.9, 0.7))
    spine = sided(side, (6, 270), *(((96, 262), (148, 340), (156, 500)) if side > 0 else ((80, 364), (118, 480))),
                  (140, 660))
    return picture >= parted and plait(spine, 60, done=0.8 * progress(picture, parted + 1, parted + 5))


def bow(picture):
    """A bow of hair, framed by two plaits that cross below it and rise to the crown."""
    aside = 24 * (picture > 18)
    width = 124 if picture < 4 or picture == 18 else 104 if picture < 11 else 88
    rest = picture < 25 and tail(curve(_KNOT, (10 + aside, 420), (4 - 2 * aside, 650 if picture > 17 else 590)), width)
    section = picture == 11 and tail(curve(_KNOT, (84, 310), (130, 400), (150, 510)), 62)
    wrapped = picture > 16 and loop((4, 298), 0, 74, 54, (0.7, 0.95, 1, 0.95, 0.7)) + brooch(20).at(_KNOT)
    right = picture - 10 if picture > 11 else 0
    second, in_hand = _looped_plait(picture, 1, 25, 32), picture < 32  # It is worked on top of the bow.
    return (gathered(_KNOT), group(rest, section, not in_hand and second), _looped_plait(picture, -1, 19, 31),
            _bow_half(-1, picture - 3), group(_bow_half(1, right), in_hand and second), wrapped or band(_KNOT, 50))


def _fishtail(picture, side, lifted, first, last):
    """The lock by one ear: lifted, woven from the picture `first` to `last`, then laid across the head."""
    if picture > last:  # It falls behind the ear, and is tied where its end begins: the box that colours it.
        spine = sided(side, (140, 170), (140, 230), (150, 290), (198, 356))
        return group(plait(spine, 62, FISHTAIL, profile=(0.3, 0.8, 0.85, 0.8, 0.72, 0.55)),
                     band((side * 170, 321), 50, -side * 39))
    if picture < lifted:
        return tail(sided(side, (138, 160), (146, 290), (130, 420), (142, 550)), 56, 0.05, 3)
    reach = 0 if picture < first - 1 else 30
    spine = sided(side, (142, 170), (156 + reach / 2, 300), (174 + reach, 420), (196 + reach, 560))
    if picture == last:  # Its end swings in to where the finger takes it.
        spine = sided(side, (142, 170), (176, 310), (180, 470), (132, 710 if side > 0 else 660))
    woven = progress(picture, first, last)
    return plait(spine, 62, FISHTAIL, 0.8 * woven, ROOTED) if woven else tail(spine, 62, 0.05, 3)


def ringlets(picture):
    """A cascade of curls under a crown of jewels, held by two fishtails."""
    tie = (0, 336)
    curls = ((8, 112, 490), (8, -112, 496), (6, 76, 540), (6, -76, 548), (5, 40, 590), (5, -40, 574), (4, 0, 612))
    made = [ringlet(curve((x * 0.25, 334 - 18 * (first % 2)), (x * 0.85, 400), (x * 1.1, bottom)), 56 - abs(x) / 10,
                    -1 if x < 0 else 1)
            for first, x, bottom in curls if picture >= first]
    rest = picture < 6 and tail(curve(tie, (4, 460), (0, 660 - 30 * (picture - 3))), 124)
    arch = curve((-136, 140), (-80, 92), (0, 76), (80, 92), (136, 140))
    crown = picture == 18 and group(pearls(arch, 5), along([jewel(9), pearl(6)], arch.at(0, -12), 11))
    roses = picture == 18 and [rose(size, color).at(x, y) for x, y, size, color in
                               ((-38, 342, 19, PINK), (38, 342, 19, PINK), (0, 348, 25, CRIMSON))]
    return (group(gathered(tie), crown), group(rest, made, band(tie, 56)),
            _fishtail(picture, -1, 7, 10, 12), group(_fishtail(picture, 1, 15, 16, 17), roses))
