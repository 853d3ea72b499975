"""The five chairs. Each stands on the origin and is about 170 wide and 230 high."""

from art.lib import (CREAM, CRIMSON, GOLD, MARIGOLD, MAROON, PINK, PLUM, SAFFRON, SAPPHIRE, SILVER, TEAL, along, circle,
                     darker, edge, gilded, group, highlight, inner_shadow, lighter, linear, lit, mirror, path, pattern,
                     picture, rect, ring, scalloped, shaded, soft_shadow, swag, tapered, wire)
from art.lib.motifs import (bead, bolster, brooch, cusped_arch, fabric, finial, gold_frame, heart_shape, jewel,
                            line_mandala, lotus, peacock_feather, pearl, pearls, petal, petal_shape, posy, spiral,
                            tassel)


def _tufted(shape, color):
    """Buttoned velvet."""
    creases = path("M-15 -15 L15 15 M15 -15 L-15 15").stroke(darker(color), 1.4, 0.5)
    return group(shape.fill(lit(color)), shape.fill(pattern(creases + bead(2.6), 30, staggered=True)),
                 inner_shadow(shape, 12, darker(color, 0.7), 0.6), highlight(shape, 0.3))


def _seat(color, metal=GOLD):
    cushion = path("M0 -86 H52 Q62 -86 68 -66 Q72 -50 60 -50 H0").symmetric()
    rail = path("M0 -52 H70 V-38 Q44 -40 30 -32 Q12 -32 0 -22").symmetric()
    velvet = linear((0, darker(color, 0.25)), (0.5, lighter(color, 0.3)), (0.62, color), (1, darker(color, 0.35)))
    return group(cushion.fill(velvet, outline=edge(color), width=1.5), highlight(cushion, 0.35),
                 swag((-58, -78), (58, -78), 0).dotted(darker(color), 4, 23),
                 wire(swag((-66, -68), (66, -68), 2), 2, metal),
                 shaded(rail, metal, 1.5),
                 swag((-62, -45), (62, -45), 0).dotted(CREAM, 4, 9), jewel(9, color).at(0, -38))


def _legs(metal=GOLD):
    near = tapered(path("M-60 -44 C-78 -30 -52 -18 -64 -4"), 18, 11, 8)
    far = tapered(path("M-44 -44 C-52 -32 -40 -26 -46 -16"), 11, 8, 6)
    return group(soft_shadow(2, -8, 86, 16, 0.5), mirror(group(
        shaded(far, darker(metal), 1.2), shaded(near, metal, 1.5), bead(7, metal).at(-65, -5))))


def _scrolled_arms(color, metal=GOLD):
    return mirror(group(shaded(rect(-76, -104, 20, 54, 8), color, 1.5),
                        wire(path("M-70 -50 Q-60 -78 -72 -100"), 7, metal),
                        shaded(circle(-68, -106, 13), metal, 1.5),
                        spiral(8, 1.4).at(-68, -106).stroke(edge(metal), 1.5)))


def royal():
    back = cusped_arch(116, 132, 2).at(0, -76)
    return group(_legs(), mirror(finial(34).at(-58, -152)), _tufted(back, CRIMSON), gold_frame(back, 11),
                 brooch(16, TEAL, CRIMSON).at(0, -208), bolster(88, TEAL).at(0, -78), _seat(CRIMSON),
                 _scrolled_arms(CRIMSON))


def _lotus():
    def petals(length, width, count, reach, color):
        one = petal(length, color, width, "ogee") + wire(petal_shape(length, width, "ogee"), 2.5)
        fan = [one.rotated(reach * step / count) for step in range(count, 0, -1)]
        return group(mirror(group(fan)), one).at(0, -68)

    base = path("M0 -44 H44 C40 -24 56 -16 66 -2 Q30 4 0 4").symmetric()
    return group(soft_shadow(2, -2, 86, 14, 0.5), petals(158, 62, 2, 27, darker(PINK, 0.12)),
                 petals(112, 54, 2, 44, lighter(PINK, 0.25)), gilded(base),
                 along(petal(26, PINK, 18, "ogee"), swag((-52, -2), (52, -2), 3), 7), _seat(TEAL),
                 mirror(lotus(50).at(-62, -66)))


def _peacock():
    back, fan = petal_shape(104, 92, "drop").at(0, -68), scalloped(circle(0, 0, 74), 14, 0.8)
    train = group(gold_frame(fan, 7), fan.fill(lit(darker(TEAL))), ring(peacock_feather(60), 9, 20, -104, 104))
    return group(_legs(), train.at(0, -146), _tufted(back, SAPPHIRE), gold_frame(back, 8),
                 jewel(11, TEAL, "drop").at(0, -168),
                 _seat(SAPPHIRE), _scrolled_arms(TEAL), mirror(tassel(30, TEAL).at(-40, -36)))


def _heart():
    back = heart_shape(150).scaled(1, 1.12).at(0, -142)
    return group(_legs(SILVER), _tufted(back, PLUM), wire(back, 12, SILVER), pearls(back, 4),
                 posy(84, PINK, CREAM).at(0, -190),
                 _seat(PLUM, SILVER), _scrolled_arms(PLUM, SILVER),
                 shaded(heart_shape(44).at(0, -102), PINK, 1.5, gloss=0.5))


def _sunburst():
    disc = circle(0, 0, 56)
    sun = group(ring(gilded(petal_shape(30, 20, "ogee"), 1.2), 18, 52), ring(pearl(3.5), 18, 72, 10),
                disc.fill(lit(MAROON)),
                line_mandala(50, SAFFRON, 3), gold_frame(disc, 9))
    return group(_legs(), gilded(rect(-44, -110, 88, 40)), sun.at(0, -144), _seat(MARIGOLD),
                 rect(-58, -80, 116, 26, 10).fill(fabric("bandhani", CREAM, 18)),
                 mirror(bolster(60, MAROON).at(-76, -84, turn=84)))


CHAIRS = (royal, _lotus, _peacock, _heart, _sunburst)


def assets():
    for number, draw in enumerate(CHAIRS, 1):
        yield picture(f"WHD_Used_2_{number}.png", (200, 264), draw, centre=(0, -116))
