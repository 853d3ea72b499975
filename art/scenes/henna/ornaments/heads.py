"""The centrepieces of rings, bracelets and anklets. Each takes a `Stones` and fills a circle of radius 50."""

from typing import NamedTuple

from art.lib import (CREAM, EMERALD, GOLD, INK, MARIGOLD, SAPPHIRE, TEAL, WHITE, along, ball, box, circle, edge,
                     ellipse, group, highlight, lighter, line, metal, mirror, path, polygon, ring, scalloped, star,
                     tapered, wire)
from art.lib.motifs import bead, gem, heart_shape, jewel, paisley_shape, pearl, petal_shape, spiral

DIAMOND = "#d5f0ff"


class Stones(NamedTuple):
    """The colours of one piece of jewellery."""

    main: str
    second: str
    metal: str = GOLD

    def set(self, radius, cut="round"):
        """A main stone in its setting."""
        return jewel(radius, self.main, cut, self.metal)

    def accent(self, radius, cut="round"):
        """A second stone in its setting."""
        return jewel(radius, self.second, cut, self.metal)

    def plate(self, shape):
        """The shape cut from the metal."""
        return shape.fill(metal(self.metal), outline=edge(self.metal), width=1.6)

    def enamel(self, shape, color=None, rim=3.2):
        """The shape in glossy enamel within a wire."""
        return group(shape.fill(ball(color or self.main, 0.3)), highlight(shape, 0.55), wire(shape, rim, self.metal))


def bell(size, color=GOLD):
    """A little anklet bell that points up from the origin."""
    slit = line((0, -17), (0, -23)).stroke(edge(color), 1.8) + circle(0, -16.5, 2).fill(edge(color))
    return group(wire(line((0, 0), (0, -8)), 2.6, color), bead(9, color).at(0, -15), slit).scaled(size / 24)


def kundan(s):
    """A flower of drop stones, with pearls between its petals."""
    return group(s.plate(circle(0, 0, 38)), ring(pearl(6), 8, 44, 22.5), ring(s.accent(15, "drop"), 8, 35), s.set(23))


def solitaire(s):
    """One great oval stone in a halo."""
    halo = ellipse(0, 0, 35, 44)
    return group(s.plate(halo), along(s.accent(8.5), halo, 16), gem(37, s.main, "oval"))


def sprig(s):
    """A five-petalled flower between two leaves."""
    leaf = s.enamel(petal_shape(34, 22), s.second)
    return group(leaf.at(0, -20).rotated(36), leaf.at(0, -20).rotated(180),
                 ring(s.enamel(petal_shape(38, 31, "round")), 5), ring(bead(3, s.metal), 10, 13), pearl(10))


def lozenge(s):
    """A square stone on its corner, in a frame of small ones."""
    frame = polygon((0, -46), (40, 0), (0, 46), (-40, 0))
    return group(s.plate(frame), along(s.accent(8), frame, 16), gem(29, s.main, "diamond"), ring(pearl(5.5), 2, 54))


def peacock(s):
    """A peacock before his open tail."""
    feather = s.enamel(petal_shape(56, 21, "round"), s.second, 2) + s.set(7.5, "oval").at(0, -44)
    body = path("M0 46 C-22 42 -22 16 -8 6 C-2 0 -12 -8 -7 -17 C-2 -25 11 -23 11 -13 C9 -4 8 0 13 8 C24 22 20 42 0 46Z")
    wing = s.enamel(petal_shape(30, 17), TEAL, 2).at(9, 38, turn=42)
    down = s.enamel(petal_shape(33, 13, "round"), CREAM, 1.6)
    tail = ring(feather, 11, 0, -125, 125) + ring(down, 10, 0, -112, 112)
    beak = polygon((10, -17), (20, -11), (9, -9)).fill(MARIGOLD, outline=edge(MARIGOLD), width=1)
    eye = circle(4, -15, 3).fill(WHITE) + circle(4.6, -15, 1.7).fill(INK)
    return group(tail.at(0, 6), ring(bead(2.8, SAPPHIRE), 3, 15, -30, 30).at(1, -13), beak, s.enamel(body, SAPPHIRE, 2),
                 mirror(wing), eye)


def lotus(s):
    """An enamel lotus from the side."""
    def petal(length, turn, color):
        return s.enamel(petal_shape(length, length * 0.5), color, 2.6).at(0, 26, turn=turn)

    return group(mirror(petal(50, 102, s.second) + petal(56, 66, s.main) + petal(66, 33, lighter(s.main, 0.3))),
                 petal(76, 0, s.main), gem(11, DIAMOND, "marquise").at(0, -14), s.accent(13).at(0, 28))


def sun(s):
    """A round stone with rays."""
    return group(s.plate(star(52, 34, 16)), ring(gem(7, s.second, "marquise"), 16, 37), s.plate(circle(0, 0, 30)),
                 ring(pearl(4.4), 18, 26), gem(21, s.main))


def crescent(s):
    """A moon fringed with pearls, holding a drop."""
    moon = path("M-24 -34 A41 41 0 1 0 24 -34 A29 29 0 1 1 -24 -34Z")
    return group(ring(pearl(5.4), 15, 46, 66, 294), s.enamel(moon, s.second),
                 ring(gem(5.5, DIAMOND), 7, 27, 112, 248).at(0, 1), s.set(25, "drop").at(0, -12))


def heart(s):
    """A heart within pearls."""
    rim = heart_shape(88)
    return group(s.plate(rim), along(pearl(6), rim, 22), gem(35, s.main, "heart"))


def butterfly(s):
    """A butterfly with jewelled wings."""
    upper, lower = path("M2 0 C6 -34 40 -50 51 -34 C58 -16 36 4 2 0Z"), path("M2 0 C30 -4 48 12 39 31 C28 48 6 30 2 0Z")
    feeler = wire(path("M1 -18 Q4 -34 12 -40"), 2, s.metal) + pearl(3.4).at(12, -40)
    half = group(s.enamel(lower, s.second), s.enamel(upper), gem(11, DIAMOND, "drop").at(32, -22, turn=-125),
                 pearl(6).at(24, 18), feeler)
    return group(mirror(half), s.plate(ellipse(0, 6, 6, 22)), bead(7, s.metal).at(0, -16), s.accent(8).at(0, 0))


def paisley(s):
    """A mango with a beaded edge."""
    shape = paisley_shape(100)
    return group(along(pearl(4.6), shape, gap=9.5), s.enamel(shape.scaled(0.9), rim=4),
                 ring(pearl(4), 10, 17).at(1, 17), s.accent(14).at(1, 17), gem(6, DIAMOND, "drop").at(6, -13))


def fish(s):
    """A lucky fish that swims up."""
    body = path("M0 -52 C30 -36 32 4 0 28").symmetric()
    tail = path("M0 16 C16 24 28 36 28 52 Q10 50 0 40").symmetric()
    scales = (path("M", (x - 6, y), "q6 10 12 0").stroke(lighter(s.metal, 0.4), 2)
              for y, row in ((-16, (-12, 0, 12)), (-5, (-6, 6)), (6, (0,))) for x in row)
    return group(mirror(s.enamel(petal_shape(28, 17), s.second, 2.4).at(17, -14, turn=128)), s.enamel(tail, s.second),
                 s.enamel(body), scales, wire(path("M-20 -26 Q0 -14 20 -26"), 2.4, s.metal),
                 mirror(pearl(4.8).at(8, -34) + circle(8, -34, 2.3).fill(INK)))


def starlet(s):
    """A five-pointed star."""
    return group(ring(pearl(5.5), 5, 35, 36), s.enamel(star(52, 27), rim=4), ring(gem(5, DIAMOND), 5, 28), s.accent(17))


def shell(s):
    """A scallop that holds a pearl."""
    ribs = [s.enamel(petal_shape(72, 25, "round"), color, 2.2) for color in (s.main, lighter(s.main, 0.4))]
    side = group(ribs[step % 2].rotated(step * 16) for step in (3, 2, 1))
    return group(s.plate(box(0, 34, 40, 16, 6)), mirror(side).at(0, 30, 0.95), ribs[0].at(0, 28), pearl(15).at(0, 20))


def chimes(s):
    """A stone ringed with bells."""
    return group(ring(bell(28, s.metal), 9, 23), s.enamel(circle(0, 0, 27), s.second), s.set(19))


def rosette(s):
    """A scalloped enamel shield."""
    return group(s.enamel(scalloped(circle(0, 0, 43), 12), s.second), ring(pearl(4), 12, 40, 15),
                 ring(s.enamel(petal_shape(33, 19), CREAM, 2), 8), s.set(18))


def coil(s):
    """A spiral of wire round a stone."""
    return group(wire(spiral(42, 2.4), 9, s.metal), along(gem(4.6, s.second), spiral(42, 2.4), gap=14), s.set(19),
                 s.set(12).at(0, 42))


def clover(s):
    """Four hearts that meet at their tips."""
    return group(ring(pearl(6), 4, 42, 45), ring(s.set(24, "heart"), 4, 26), s.accent(11))


def crown(s):
    """A little crown."""
    shape = path("M0 -34 L17 0 L43 -22 L34 30 Q18 35 0 35").symmetric()
    return group(s.enamel(shape, rim=5), wire(path("M-34 29 Q0 39 34 29"), 9, s.metal), s.accent(15, "drop").at(0, 6),
                 mirror(pearl(7.5).at(44, -26) + gem(6, DIAMOND).at(24, 14)), pearl(9).at(0, -40))


def leaflet(s, length=34):
    """An enamel leaf that grows up from the origin."""
    return s.enamel(petal_shape(length, length * 0.55), EMERALD, 2.2) + tapered(
        line((0, 0), (0, -length * 0.8)), 2.4, 0.6).fill(s.metal)
