"""Eleven ways to join a ring to a band at the wrist or ankle. Each takes a limb, a head and its stones."""

from art.lib import (CREAM, MARIGOLD, SAFFRON, along, curve, cylinder, darker, group, lerp, lighter, line, path, place,
                     ring, spread, swag, wire)
from art.lib.motifs import bud, chain, jasmine, leaf, marigold, pearl, pearls, rose
from art.scenes.henna.ornaments import heads, rings
from art.scenes.henna.ornaments.heads import bell, leaflet


def _ring(limb, s, head, digit=None):
    """The ring at the top, on the limb's usual digit unless another is given."""
    digit, t, spot = (digit, 0.08, digit.point(0.08)) if digit else (limb.digit, limb.ring_at, limb.top)
    band = digit.carry(rings.band(s, digit.width(t) - 2) + s.set(10), t)
    return group(wire(line(digit.point(t), spot), 5, s.metal), band, head.at(spot, scale=0.56))


def _fringe(limb, s, below=0):
    """Bells on a foot and drops on a hand, which point from the band towards the digits."""
    drop = wire(line((0, 0), (0, -10)), 2, s.metal) + s.set(8, "drop").at(0, -17)
    small = wire(line((0, 0), (0, -6)), 2, s.metal) + pearl(4).at(0, -9)
    hoop = limb.hoop(below)
    return along(bell(27, s.metal) if limb.belled else [small, drop], hoop.scaled(0.94, 1, hoop.point(0.5)),
                 8 if limb.belled else 13, follow=True)


def _cuff(limb, s, below, height, color, motif, count):
    """A band of enamel between two wires, set with a motif."""
    top, bottom = limb.hoop(below - height / 2), limb.hoop(below + height / 2)
    middle = limb.hoop(below)
    return group(top.then(bottom.reversed()).closed().fill(cylinder(color), outline=darker(s.metal, 0.4)),
                 along(motif, middle.scaled(1 - 1 / count, 1, middle.point(0.5)), count, follow=True),
                 (wire(rim, 6, s.metal) + rim.dotted(lighter(s.metal, 0.8), 2.6, 6) for rim in (top, bottom)))


def _row(limb, motif, below=0, gap=20):
    hoop = limb.hoop(below)
    return along(motif, hoop.scaled(0.96, 1, hoop.point(0.5)), gap=gap, follow=True)


def _strand(s, shape, size=7):
    """Stones and pearls in turn on a wire."""
    return wire(shape, 2.4, s.metal) + along([s.accent(size), pearl(size * 0.62)], shape, gap=size * 1.7)


def _bowed(start, end, bow):
    """A line between two points that bows to the right."""
    x, y = lerp(start, end, 0.5)
    return curve(start, (x + bow, y), end)


def _stays(limb, below=0):
    """The two lines from the centrepiece to the ends of the band."""
    return [_bowed(limb.centre, limb.hoop(below).point(t), bow) for t, bow in ((0.06, 8), (0.94, -8))]


def medallion(limb, head, s):
    """Strings of pearls hold one great medallion."""
    below = -22 if limb.belled else -5
    return group((pearls(_bowed(limb.top, limb.centre, bow), 4.6) for bow in (-20, 20)),
                 _strand(s, line(limb.top, limb.centre)), (pearls(stay, 4.6) for stay in _stays(limb, below)),
                 _strand(s, line(limb.centre, limb.hoop(below).point(0.5))),
                 limb.belled and _fringe(limb, s, below - 14),
                 _cuff(limb, s, below, 30, s.second, s.set(11, "square"), 7), pearls(limb.hoop(below + 24), 5),
                 head(s).at(limb.centre, scale=1.2), _ring(limb, s, head(s)))


def festoons(limb, head, s):
    """Pearl festoons spread from a line of stones."""
    def wing(t, side):
        x, y = limb.axis(t)
        reach = (side * 2 - 1) * (140 if limb.belled else 180) * (1 - 1.2 * t)
        return path("M", (x, y), "Q", (x + reach, lerp(y, limb.wrist, 0.5)), limb.hoop().point(side))

    stops = (0.14, 0.38, 0.62)
    return group((pearls(wing(t, side), 4.2) for t in stops for side in (0.02, 0.98)),
                 chain(line(limb.top, limb.axis(1)), 7, s.metal),
                 (head(s).at(limb.axis(t + 0.07), scale=0.36 + 0.3 * t) for t in stops),
                 limb.belled and _fringe(limb, s, -6), (pearls(limb.hoop(below), 5.6) for below in (-4, 8, 20, 32)),
                 head(s).at(limb.hoop(14).point(0.5), scale=0.7), _ring(limb, s, head(s)))


def creeper(limb, head, s):
    """A flowering vine climbs from the band to the first finger or the big toe."""
    if limb.belled:
        digit, flowers = limb.digits[0], ((445, 227), (520, 300), (460, 393), (520, 490), (437, 560))
    else:
        digit, flowers = limb.digits[1], ((470, 372), (560, 425), (483, 503), (560, 560), (459, 589))
    below = 46 if limb.belled else 4
    stops = [digit.point(limb.ring_at), *flowers, limb.hoop(below).point(0.3)]
    stem = path("M", stops[0], *(piece for (x0, y0), (x1, y1) in zip(stops, stops[1:])
                                 for piece in ("C", (x0, lerp(y0, y1, 0.7)), (x1, lerp(y0, y1, 0.3)), (x1, y1))))
    leaves = [leaflet(s).rotated(turn) for turn in (38, 142)]
    return group(along(leaves, stem, gap=24, follow=True), wire(stem, 4.5, s.metal),
                 (head(s).at(spot, scale=0.72 if i % 2 else 0.56, turn=i * 50) for i, spot in enumerate(flowers)),
                 _cuff(limb, s, below, 40, CREAM, head(s).scaled(0.34), 5),
                 limb.belled and _fringe(limb, s, below - 20), _ring(limb, s, head(s), digit))


def net(limb, head, s):
    """A mesh with a stone at every knot widens from the ring to the band."""
    def knot(row, column):
        t = row / 7
        x, y = limb.axis(t)
        half = 84 * min(1, t * 1.45) ** 0.8
        return x + (2 * column - row) / max(row, 1) * half, y

    rows = [[knot(row, column) for column in range(row + 1)] for row in range(8)]
    threads = [line(*(rows[row][column] for row in range(column, 8))) for column in range(7)]
    threads += [line(*(rows[row][row - column] for row in range(column, 8))) for column in range(7)]
    return group((wire(thread, 3.2, s.metal) for thread in threads),
                 (place(s.set(14, "diamond") if index % 2 else pearl(7.5), row) for index, row in enumerate(rows[:7])),
                 _cuff(limb, s, 12, 34, s.main, s.accent(13, "diamond"), 8),
                 limb.belled and _cuff(limb, s, 64, 22, s.main, pearl(5), 13), head(s).at(limb.axis(0.22), scale=0.6),
                 head(s).at(limb.axis(0.76 if limb.belled else 0.5), scale=1.3),
                 _ring(limb, s, head(s)))


def showpiece(limb, head, s):
    """One very large figure on slender chains."""
    x, y = limb.centre
    spot = (x + 4, y + 30 if limb.belled else y)
    return group(chain(line(limb.top, spot), 8, s.metal),
                 (s.set(size, "drop").at(lerp(limb.top, spot, t)) for t, size in ((0.22, 10), (0.36, 13), (0.52, 16))),
                 (chain(stay, 7, s.metal) for stay in _stays(limb)), _fringe(limb, s, -10),
                 _cuff(limb, s, 6, 30, s.second, s.set(11, "oval"), 9), head(s).at(spot, scale=1.6),
                 _ring(limb, s, heads.solitaire(s)))


def gauntlet(limb, head, s):
    """A broad enamel cuff, and three figures that grow towards it."""
    stops = ((0.2, 0.55), (0.39, 0.78), (0.63, 1.15))
    return group((_strand(s, _bowed(limb.axis(0.63), limb.hoop().point(t), 0), 6) for t in (0.08, 0.92)),
                 pearls(line(limb.top, limb.axis(1)), 5), (head(s).at(limb.axis(t), scale=size) for t, size in stops),
                 _fringe(limb, s, -2), _cuff(limb, s, 38, 76, s.second, head(s).scaled(0.52), 3),
                 _ring(limb, s, head(s)))


def rays(limb, head, s):
    """A chain from the medallion to a ring on each of three fingers or four toes."""
    digits = limb.digits[1:] if limb.belled else limb.digits[1:4]
    x, y = limb.centre
    spot = (x + 38, y + 8) if limb.belled else (x - 6, y + 4)
    tops = [digit.point(limb.ring_at) for digit in digits]
    strands = [_bowed(top, spot, (top[0] - lerp(tops[0], tops[-1], 0.5)[0]) * 0.26) for top in tops]
    return group((_strand(s, strand, 6.5) + s.set(19).at(strand.point(72 / strand.length)) for strand in strands),
                 (chain(line(spot, limb.hoop().point(t)), 7, s.metal) for t in (0.1, 0.5, 0.9)),
                 limb.belled and _fringe(limb, s, -10), _cuff(limb, s, 7, 36, CREAM, head(s).scaled(0.3), 6),
                 head(s).at(spot, scale=1.3),
                 (_ring(limb, s, head(s), digit) for digit in digits))


def cascade(limb, head, s):
    """Figures in a line, and a stack of bangles."""
    colors = (s.metal, s.main, s.second, s.metal, s.second, s.main, s.metal)
    bangles = (wire(limb.hoop(row * 12), 10, color) + limb.hoop(row * 12).dotted(CREAM, 4, 11)
               for row, color in enumerate(colors))
    return group(chain(line(limb.top, limb.axis(1)), 8, s.metal),
                 (pearls(swag(limb.axis(0.72), limb.hoop().point(t), 8), 4) for t in (0.03, 0.97)),
                 (head(s).at(limb.axis(t), scale=size) for t, size in ((0.23, 0.66), (0.45, 0.8), (0.71, 0.98))),
                 limb.belled and _fringe(limb, s, -4), bangles, _ring(limb, s, head(s)))


def garland(limb, head, s):
    """Two strings of small figures embrace a large one."""
    loops = [_bowed(limb.top, limb.axis(1), bow) for bow in (-72, 72)]
    small = head(s).scaled(0.3)
    return group((pearls(loop, 3.6) + place(small, (loop.point(t) for t in spread(0.17, 0.83, 6))) for loop in loops),
                 chain(line(limb.top, limb.axis(1)), 6, s.metal), head(s).at(limb.axis(0.53), scale=0.98),
                 limb.belled and _fringe(limb, s, -6), _cuff(limb, s, 6, 26, s.second, head(s).scaled(0.4), 5),
                 _ring(limb, s, head(s)))


def flight(limb, head, s):
    """Three figures wind their way up a wavy string of pearls."""
    x, y = limb.centre
    spots = (((x - 26, y - 116), 0.62, -22), ((x + 12, y - 8), 1.15, 16), ((x - 34, y + 88), 0.62, -26))
    trail = curve(limb.top, *(spot for spot, _, _ in spots), limb.hoop().point(0.55))
    twin = curve(limb.top, *((2 * x - spot[0] + 8, spot[1]) for spot, _, _ in spots), limb.hoop().point(0.45))
    return group(_strand(s, twin, 6), pearls(trail, 4.4),
                 (head(s).at(spot, scale=size, turn=turn) for spot, size, turn in spots),
                 limb.belled and _fringe(limb, s, -12),
                 _cuff(limb, s, 4, 30, s.main, [s.accent(11, "marquise"), pearl(6)], 11), _ring(limb, s, head(s)))


def fresh_flowers(limb, _head, s):
    """Roses and jasmine for a hand, marigolds for a foot."""
    def bloom(radius, other=False):
        if limb.belled:
            return marigold(radius, SAFFRON if other else MARIGOLD)
        return rose(radius, s.second if other else s.main)

    strings = [_bowed(limb.top, limb.centre, bow) for bow in (-22, 22)] + _stays(limb)
    wreath = group(ring(leaf(34), 8, 38, 22), ring(jasmine(14), 9, 42), bloom(34))
    return group((along(jasmine(10), string, gap=17) for string in strings), wreath.at(limb.centre),
                 _row(limb, bud(24), -10, 14), _row(limb, jasmine(12), 28, 20),
                 _row(limb, [bloom(19), bloom(19, True)], 4, 34), _ring(limb, s, ring(leaf(30), 5, 28) + bloom(42)))
