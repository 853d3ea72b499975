"""The ring as it stands in its box, and the two rows of stones that the child sets into its band."""

from art.kit.panels import tile
from art.lib import (CREAM, CRIMSON, EMERALD, INK, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, arc, box,
                     circle, gilded, glow, group, mirror, picture, placed, polar, rect, ring, star, wire)
from art.lib.motifs import blossom, brooch, gem, jewel, medallion, paisley, pearl, sparkle
from art.scenes.designers.ring import bands
from art.scenes.designers.ring.diamonds import collar
from art.scenes.designers.ring.gift_box import SLIT, close_up, in_box

_CENTRE = in_box(237, 205)
_SETTING = in_box(236.95, 360.22)
# Keeps only a gold line round the outside of a drawing, and the shadow that it throws.
_GOLD_EDGE = """<feGaussianBlur in="SourceAlpha" stdDeviation="2" result="soft"/>
<feColorMatrix in="soft" values="0 0 0 0 .54  0 0 0 0 .32  0 0 0 0 .06  0 0 0 22 -.5" result="line"/>
<feColorMatrix in="soft" values="0 0 0 0 1  0 0 0 0 .8  0 0 0 0 .27  0 0 0 12 -1" result="gold"/>
<feGaussianBlur in="SourceAlpha" stdDeviation="6"/><feOffset dx="5" dy="8"/>
<feColorMatrix values="0 0 0 0 .45  0 0 0 0 .07  0 0 0 0 .2  0 0 0 .45 0" result="shadow"/>
<feMerge><feMergeNode in="shadow"/><feMergeNode in="line"/><feMergeNode in="gold"/></feMerge>
<feComposite in2="SourceAlpha" operator="out"/>"""
_ICE = "#d4f1ff"

# Where stones sit on the band: clock angles, and for the middle row a size.
_SHOULDER, _SHOULDER_SIZE = 29, 0.74
_SMALL_ANGLES = (51, 66, 81, 96, 111)
_PENDANT = (0, -bands.RADIUS + 14)


def _standing(drawing):
    """A drawing about the band's centre, in the box and sunk into its cushion."""
    return drawing.at(_CENTRE).clipped(rect(-240, -300, 480, 300 + SLIT))


def _metal(number):
    return _standing(bands.band_body(number, "#f7f7fb"))


def _shine(number):
    """What takes no tint: a gold edge, the band's own stones, the empty setting, and the metal's highlights."""
    metal = bands.band_body(number, "#101010")
    highlights = box(0, 0, 400, 400).fill(WHITE, 0.65).masked(metal)
    gloss = group(glow(*polar(bands.RADIUS, angle), 62, WHITE, 0.4) for angle in (-48, 128))
    shine = group(metal.filtered(_GOLD_EDGE), highlights, gloss.masked(metal.silhouette(WHITE)),
                  bands.band_trim(number))
    return _standing(shine) + collar().at(_SETTING, scale=0.5)


def _haloed(color, cut):
    return ring(pearl(5), 14, 25) + jewel(23, color, cut)


def _gem_flower(color, heart, petals, cut):
    return group(ring(jewel(13, color, cut).rotated(180), petals, 18), jewel(11, heart))


def _gem_star(radius, color):
    return gilded(star(radius, radius * 0.58), 1.2) + gem(radius * 0.5, color)


def _butterfly():
    wings = jewel(13, PINK, "drop").at(13, 13, turn=-40) + jewel(18, SKY, "drop").at(15, -10, turn=-130)
    return mirror(wings) + group(pearl(4.6).at(0, y) for y in (12, 4, -4, -12))


def _lotus():
    petal = jewel(17, PINK, "marquise").at(0, -22)
    return group(mirror(petal.rotated(72) + petal.rotated(36)), petal, jewel(9, EMERALD)).at(0, 14, 0.9)


# Each is about 60 across.
MIDDLE = (
    lambda: _haloed(_ICE, "round"), lambda: jewel(30, CRIMSON, "heart"), lambda: brooch(32, SAPPHIRE, SKY),
    lambda: _gem_star(34, PLUM), lambda: _gem_flower(EMERALD, SAFFRON, 5, "drop"), _butterfly,
    lambda: jewel(27, TEAL, "square") + ring(pearl(5), 4, 29, 45), _lotus, lambda: medallion(32, MARIGOLD),
    lambda: paisley(62, SAPPHIRE, PINK),
)

# Each is about 30 across.
SMALL = (
    lambda: jewel(15, _ICE), lambda: jewel(16, PINK, "heart"), lambda: gilded(circle(0, 0, 15), 1) + pearl(12),
    lambda: jewel(17, EMERALD, "drop"), lambda: _gem_star(19, SKY), lambda: jewel(15, CRIMSON, "square"),
    lambda: blossom(17, PINK), lambda: jewel(18, PLUM, "diamond"), lambda: brooch(18, MARIGOLD, TEAL, 6),
    lambda: jewel(18, SAPPHIRE, "marquise"),
)


def _set(stone, angle, shadow):
    return (glow(0, 2, shadow, INK, 0.7) + stone).at(polar(bands.RADIUS, angle), turn=angle)


def middle_row(number):
    """One stone under the centre diamond and one on each shoulder, about the band's centre."""
    stone = MIDDLE[number - 1]()
    shoulder = _set(stone.scaled(_SHOULDER_SIZE), _SHOULDER, 36)
    return group(mirror(shoulder), (glow(1, 4, 46, INK, 0.7) + stone).at(_PENDANT))


def small_row(number):
    """Stones down both sides of the band."""
    stone = SMALL[number - 1]()
    return mirror(group(_set(stone, angle, 25) for angle in _SMALL_ANGLES))


def _glints(spots):
    return group(sparkle(radius).at(x - 6, y - 7) for (x, y), radius in spots)


def _middle_glints():
    return _glints([(_PENDANT, 15)] + [(polar(bands.RADIUS, angle), 10) for angle in (-_SHOULDER, _SHOULDER)])


def _small_glints():
    return _glints((polar(bands.RADIUS, angle), 8) for angle in (-111, -81, -51, 66, 96))


def three_small(number):
    """A piece of band with three small stones, about 70 across."""
    stone = SMALL[number - 1]()
    return group(wire(arc(62, -74, -16, (44, 44)), 9), stone.at(-17, 20, 0.82), stone.at(20, -17, 0.82),
                 stone.at(-1, -1, 1.15))


def _thumbnail(drawing):
    return tile(88, 84, CREAM, drawing)


def _part(name, position, size, draw, *arguments):
    """Declares a child of the box: `draw` gives it about the band's centre."""
    return picture(name, size, lambda: draw(*arguments).at(_CENTRE), centre=in_box(*position))


def assets():
    for number in bands.SHAPES:
        for part, draw in (("back", _metal), ("up", _shine)):
            yield picture(f"p2_Ring_0{number}ring-{part}-part.png", (360, 390), draw, number,
                          centre=in_box(238.45, 268.88))
    for row, position, size, draw, glints in (("Mid", (236.45, 317.8), (210, 96), middle_row, _middle_glints),
                                              ("Small", (237.45, 228.95), (310, 190), small_row, _small_glints)):
        for number in range(1, 11):
            yield _part(f"p2_Ring_dimond_{row}_Use_{number}.png", position, size, draw, number)
        yield _part(f"p2_Ring_dimond_{row}_Use_11.png", position, size, glints)
    for number in range(1, 11):
        yield picture(f"p2_Ring_dimond_Mid_{number}.png", (88, 84), lambda n=number: _thumbnail(MIDDLE[n - 1]()))
        yield picture(f"p2_Ring_dimond_Small_{number}.png", (88, 84), lambda n=number: _thumbnail(three_small(n)))
    # The close-up's mask moves the ring 4 to the right.
    yield placed("p2_Dimond__ring.png", (528, 29), (660, 400), lambda: close_up(bands.band(1).at(0, _CENTRE[1]), 518))
