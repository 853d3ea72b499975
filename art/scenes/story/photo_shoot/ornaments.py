"""What stands on either side of the carpet. Each is drawn on the origin, as for the right side."""

from art.lib import (CREAM, CRIMSON, GOLD, LEAF, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, WOOD, along,
                     ball, cylinder, darker, edge, ellipse, gilded, group, line, lit, mirror, path, ring, shaded, swag,
                     wire)
from art.lib.motifs import (blossom, border, dangle, diya, elephant, fabric, finial, flame, garland, heart_shape,
                            kalash, leaf, lily_pad, lotus, marigold, pot, rose, tassel)
from art.scenes.story.hangings import wisteria


def parasols():
    """Embroidered parasols in a painted pot."""
    def parasol(color, trim):
        hem = swag((-78, 0), (78, 0), 12)
        cloth = hem.then(path("M78 0 C70 -44 26 -58 0 -60 C-26 -58 -70 -44 -78 0")).closed()
        return group(wire(line((0, 0), (0, 150)), 5), along([tassel(32, trim), dangle(24, color)], hem.at(0, 6), 11),
                     finial(28).at(0, -56), cloth.fill(ball(color), outline=edge(color)),
                     cloth.fill(fabric("flowers", GOLD, 22)), mirror(wire(path("M0 -59 Q30 -40 32 6"), 2)),
                     border(hem, 16, trim))

    return group(wire(line((0, -20), (0, -170)), 5), parasol(CRIMSON, TEAL).at(0, -286),
                 parasol(SAFFRON, PLUM).at(-30, -180, 0.8, -14), pot(72, TEAL))


def brass_lamp():
    """A tall lamp with three rings of flames."""
    def dish(y, reach, flames):
        bowl = path("M0", y, "H", reach, "Q", (reach * 0.7, y + 18), (0, y + 22)).symmetric()
        return group(gilded(bowl), ellipse(0, y, reach, 8).fill(darker(GOLD, 0.3)), wire(ellipse(0, y, reach, 8), 3.5),
                     along(flame(32), swag((-reach, y), (reach, y), 6), flames))

    stem = path("M0 -270 H5 V-90 C22 -80 22 -62 8 -52 C10 -26 50 -26 56 -6 Q30 4 0 4").symmetric()
    return group(stem.fill(cylinder(GOLD, 0.4), outline=edge(GOLD)),
                 dish(-128, 68, 5), dish(-196, 52, 4), dish(-256, 34, 2), finial(64).at(0, -256),
                 garland(swag((-54, -8), (54, -8), 9), 10))


def jumbo():
    """An elephant that greets the guests from a drum of stone."""
    drum = path("M0 -44 H84 V-8 Q50 6 0 6").symmetric()
    return group(drum.fill(cylinder(CREAM, 0.2), outline=darker(CREAM)),
                 border(swag((-80, -22), (80, -22), 10), 18, PLUM),
                 ellipse(0, -44, 84, 14).fill(lit(CREAM, 0.1)), wire(ellipse(0, -44, 84, 14), 4),
                 elephant(152).flipped().at(-6, -40)).at(-10, 0, 0.94)


def balloons():
    """A bunch of balloons tied to a present."""
    egg = path("M0 -38 C40 -38 38 20 3 38 L6 45 H0").symmetric()
    bunch = ((0, -310, heart_shape(78), CRIMSON), (-46, -262, egg, SAFFRON), (48, -258, egg, SKY), (0, -232, egg, PLUM),
             (-44, -180, heart_shape(66), PINK), (44, -178, egg, TEAL))
    gift = path("M0 -62 H40 V0 H0").symmetric()
    return group((path("M0 -66 Q0 -110", (x, y + 30)).stroke(darker(GOLD), 1.5) for x, y, _, _ in bunch),
                 (shaded(shape, color, 1, 0.3, gloss=0.9).at(x, y, turn=x / 4) for x, y, shape, color in bunch),
                 shaded(gift, PINK), gift.fill(fabric("dots", WHITE, 18)),
                 shaded(gift.scaled(1.12, 0.26).at(0, -50), PINK),
                 gilded(gift.scaled(0.18, 1.07)), mirror(gilded(path("M0 -66 C10 -100 46 -84 26 -69Z"))))


def stacked_pots():
    """A tower of painted pots, for luck."""
    return group(pot(104, CRIMSON, TEAL), pot(82, TEAL, PLUM).at(0, -96), pot(64, PLUM, MARIGOLD).at(0, -171),
                 kalash(90).at(0, -229), mirror(diya(44).at(56, 12)))


def marigolds():
    """Heaped in a basket."""
    basket = path("M0 -40 H52 L40 0 H0").symmetric()
    heads = (marigold(17, (MARIGOLD, SAFFRON)[(i + count) % 2]).at((i - (count - 1) / 2) * 27, -46 - 21 * (4 - count))
             for count in (2, 3, 4) for i in range(count))
    return group(ring(leaf(72, LEAF, 24), 7, 0, -80, 80).at(0, -46), shaded(basket, "#d99a52"),
                 basket.fill(fabric("stripes", WOOD, 12)), wire(line((-52, -36), (52, -36)), 6, "#d99a52"), heads)


def _urn(color):
    bowl = path("M0 -56 H40 C40 -30 20 -22 8 -18 C8 -8 22 -8 24 0 H0").symmetric()
    return bowl.fill(cylinder(color, 0.25), outline=darker(color, 0.4)) + wire(line((-40, -54), (40, -54)), 5)


def roses():
    """A red bouquet in a glazed urn."""
    return group(_urn(TEAL), group(ring(leaf(58), 9, 0, -110, 110), ring(rose(16), 5, 31, -92, 92),
                                    rose(18).at(0, 2)).at(0, -70))


def lotuses():
    """Afloat in a brass bowl."""
    bowl = path("M0 -34 H60 C62 -10 36 0 0 0").symmetric()
    stems = path("M0 -34 V-76 M-6 -34 Q-30 -44 -36 -58 M6 -34 Q30 -44 36 -58")
    return group(gilded(bowl), ellipse(0, -34, 58, 12).fill(lit(SKY)), wire(ellipse(0, -34, 59, 12), 5),
                 stems.stroke(darker(LEAF), 4), lotus(70).at(0, -70), mirror(lotus(50).at(36, -52, turn=18)),
                 lily_pad(32).at(0, -30), lotus(52).at(0, -28))


def asters():
    """Blue stars and white daisies in a pot."""
    blue = blossom(15, "#4f8ff5", 5, SAFFRON, "pointed")
    bunch = group(ring(leaf(66, LEAF, 20), 8, 0, -100, 100), ring(blue, 7, 42, -100, 100),
                  ring([blossom(13, WHITE, 9), blue], 5, 20, -100, 100), blue)
    return pot(56, CREAM, SAPPHIRE) + bunch.at(0, -64)


def lavender():
    """Purple spires in a gold urn."""
    spire = wisteria(62, "#9a5cf0").at(0, 0, 0.9, 180)
    return group(group(ring(leaf(54, LEAF, 14), 8, 0, -86, 86), ring(spire, 5, 22, -56, 56)).at(0, -50), _urn(GOLD))


DECORATIONS = (parasols, brass_lamp, jumbo, balloons, stacked_pots)
FLOWERS = (marigolds, roses, lotuses, asters, lavender)
