"""Her hairstyles, in head coordinates. Each gives what lies behind her and what lies in front. The first is plain."""

from itertools import cycle

from art.cast import face, jewels, skin, skirts
from art.lib import (CRIMSON, PINK, PLUM, SAFFRON, SKY, TEAL, along, cast_shadow, curve, glow, group, lerp, mirror,
                     path, ring, spread, tapered, wire)
from art.lib.motifs import blossom, bow, brooch, jasmine, jewel, leaf, marigold, peacock_feather, pearl, pearls, posy
from art.scenes.hair.styles import buns, plaits, strands
from art.scenes.hair.styles.dyes import DEEP, dyed
from art.scenes.salon.makeup.bride import BRIDE, SCALE

CHESTNUT, AUBURN, HONEY, WINE = "#683420", "#80321f", "#8e5428", "#5e2038"


def _enlarged(points):
    """Hair is drawn at the size it is shown, so that its strands are fine."""
    return curve(*points).scaled(SCALE)


def _sweep(first, second, locks=3, shine=(0.42,), **options):
    """Hair combed between two edges, each given by a few points from root to tip."""
    one, other = (_enlarged(edge).points(26) for edge in (first, second))
    edges = [[lerp(a, b, t) for a, b in zip(one, other)] for t in spread(0, 1, locks + 1)]
    return group(strands.lock(a, b, shine, rim=0.5, **options) for a, b in zip(edges, edges[1:])).scaled(1 / SCALE)


def _tress(width, *points, shine=(0.45,), profile=(0.3, 0.95, 1, 0.7, 0)):
    return strands.tress(_enlarged(points), *(width * SCALE * k for k in profile), shine=shine).scaled(1 / SCALE)


def _tail(width, *points, **options):
    return strands.tail(_enlarged(points), width * SCALE, **options).scaled(1 / SCALE)


def _plait(width, *points, weave=plaits.PLAIT, profile=plaits.EVEN):
    return plaits.plait(_enlarged(points), width * SCALE, weave, profile=profile).scaled(1 / SCALE)


def _rosette(x, y, radius, squash=1.0):
    return buns.rosette((0, 0), radius * SCALE, squash=squash).at(x, y, 1 / SCALE)


def _forehead_shadow(*hairline):
    above = curve(*hairline).then(path("M 110 -140 H -110")).closed()
    return cast_shadow(above, 1, 4, 6, 0.5, skin.shade(BRIDE.skin)).clipped(face.outline(BRIDE))


def _flipped(points):
    return [(-x, y) for x, y in points]


_HAIRLINE = ((0, -94), (16, -77), (52, -61), (82, -33), (92, 18))
_CROWN = ((0, -130), (36, -135), (83, -110), (106, -55), (99, 6))


def _parted():
    return group(_forehead_shadow(*_flipped(_HAIRLINE)[::-1], *_HAIRLINE), mirror(_sweep(_HAIRLINE, _CROWN)),
                 tapered(path("M 0 -92 V -127"), 2.6, 1.4, 0).fill(skin.shade(BRIDE.skin)))


def _side_swept():
    long = ((-38, -88), (-12, -70), (36, -57), (78, -33), (93, 20))
    short = ((-38, -88), (-58, -66), (-83, -34), (-92, 18))
    return group(_forehead_shadow(*short[::-1], *long),
                 _sweep(short, ((-42, -124), (-80, -114), (-105, -58), (-99, 6)), 2),
                 _sweep(long, ((-42, -124), (4, -141), (70, -124), (107, -62), (100, 8)), 4, (0.36,)))


def _fringed():
    """A soft fringe that is longer at the temples."""
    def wisp(x, extra):
        end = -48 + extra + (x / 76) ** 4 * 20
        return _tress(21, (x * 0.08, -127), (x * 0.72, -100), (x, -70), (x * 1.02, end), profile=(0.1, 0.6, 0.9, 1, 1, 0.9, 0.3))

    ends = zip(spread(-76, 76, 16), cycle((-2, 0, -3, 1, -1)))
    return group(_forehead_shadow((-92, 10), (-70, -44), (0, -54), (70, -44), (92, 10)), mirror(_sweep(_HAIRLINE, _CROWN)),
                 (wisp(*end) for end in sorted(ends, key=lambda end: -abs(end[0]))))


def _bouffant():
    """The lift at the back of her crown."""
    over = ((-98, -70), (-82, -124), (-42, -150), (0, -156), (42, -150), (82, -124), (98, -70))
    return _sweep([(x * 0.8, y + 34) for x, y in over], over, 2, (0.4,))


def _loose(width):
    """Hair that hangs down her back, in shade behind her neck."""
    outer = ((70, -112), (105, -56), (width - 4, 20), (width + 2, 90), (width - 2, 150), (width - 22, 210))
    inner = ((0, -100), (0, 80), (10, 210))
    return mirror(_sweep(inner, outer, 5, (0.5,), flat=True, gloss=0.6)) + glow(0, 120, 100, DEEP, 0.8, 80)


def _wisps():
    return mirror(_tress(6, (86, -26), (88, 20), (80, 56), (85, 84), (79, 104)))


def _plain():
    return _loose(114), _parted()


def _jasmine_bun():
    bun = group(ring(leaf(20), 20, 54, 9), ring(jasmine(11), 20, 54), _rosette(0, 0, 48)).at(76, 82)
    roses = posy(84).at(102, -34, turn=80)
    return _bouffant() + bun, group(_parted(), jewels.tikka(BRIDE), roses)


def _gathered(x, y):
    """The hair that passes over her ear into a plait at (x, y)."""
    inner, outer = ((86, -50), (89, 10), (86, 50), (x - 14, y)), ((102, -66), (114, 0), (114, 50), (x + 14, y))
    return _sweep(inner, outer, 2, (0.55,))


def _side_plait():
    spine = ((100, 44), (88, 110), (74, 170), (76, 230), (70, 310))
    flowers = along([jasmine(9), pearl(4)], curve(*spine[1:]), 9)
    side = group(_gathered(94, 90), _plait(54, *spine, profile=plaits.ROOTED), flowers)
    return group(), group(side.flipped(), _side_swept().flipped(), posy(88).at(-98, -30, turn=-78))


def _waves():
    def wave(root, x, end):
        sway = (-3, 7, -7, 8, -7, 4)
        points = ((x + dx, y) for dx, y in zip(sway, spread(-6, end, len(sway))))
        return _tress(30, root, *points, shine=(0.36, 0.66), profile=(0.2, 0.85, 1, 1, 0.85, 0))

    falls = mirror(group(wave((88, -96), 122, 216), wave((90, -80), 112, 258), wave((92, -56), 102, 238)))
    flower = group(leaf(40).rotated(10), leaf(40).rotated(-140), blossom(27, PINK)).at(-84, -76)
    return _loose(120), group(falls, _side_swept(), flower)


def _top_knot():
    knot = _rosette(0, -134, 58, 0.56)
    band = path("M -60 -122 Q 0 -142 60 -122")
    return knot, group(_parted(), _wisps(), pearls(band, 4.4), brooch(15, PINK, TEAL).at(0, -132))


def _twin_plaits():
    plait = group(_gathered(100, 76), _tail(34, (92, 212), (96, 240), (92, 274)),
                  _plait(44, (101, 36), (100, 100), (90, 160), (92, 216), profile=plaits.ROOTED),
                  bow(CRIMSON).at(92, 214, 0.6))
    return group(), group(mirror(plait), _fringed(), mirror(blossom(14, SAFFRON, heart=CRIMSON).at(98, -40)))


def _crown_plait():
    crown = ((-100, 0), (-98, -62), (-58, -112), (0, -127), (58, -112), (98, -62), (100, 0))
    flowers = along([blossom(11, SKY), jasmine(9), blossom(11, PINK), jasmine(9)], curve(*crown[1:-1]), 9)
    return _loose(118), group(_parted(), _plait(36, *crown, profile=(0.6, 1, 1, 1, 0.6)), flowers)


def _ringlets():
    curls = (plaits.ringlet(_enlarged(points), 30 * SCALE).scaled(1 / SCALE) for points in
             (((98, -70), (126, 50), (138, 190)), ((98, -44), (116, 110), (118, 250)), ((98, -14), (99, 120), (88, 236))))
    band = path("M -64 -118 Q 0 -142 64 -118")
    tiara = group(along(jewel(8, PLUM, "drop"), band.at(0, -11), 7, follow=True, scale=lambda t: 1.7 - 2 * abs(t - 0.5)),
                  wire(band, 4.5), pearls(band.at(0, 4), 2.4))
    return _bouffant() + _loose(120), group(mirror(group(curls)), _parted(), tiara)


def _ponytail():
    tail = _tail(74, (66, -112), (116, -122), (148, -50), (140, 50), (150, 140), (128, 226), locks=6)
    return tail, _side_swept().flipped() + bow(TEAL).at(78, -112, 0.9, 38)


def _twin_buns():
    bun = ring([marigold(11), marigold(11, SAFFRON)], 14, 43).at(92, -106) + _rosette(92, -106, 38)
    return mirror(bun), _wisps() + _fringed()


def _fishtail():
    spine = ((100, 44), (90, 110), (76, 170), (76, 230), (68, 310))
    plumes = ring(peacock_feather(92), 3, 0, 14, 74).at(92, -56)
    plait = _gathered(96, 90) + _plait(56, *spine, weave=plaits.FISHTAIL, profile=plaits.ROOTED)
    return _bouffant() + plumes, group(plait, along(jewel(6, TEAL), curve(*spine[1:]), 6), _side_swept(),
                                       brooch(18, TEAL, PLUM).at(94, -56))


def _veiled():
    person = BRIDE.but(accent=TEAL)
    return skirts.veil(person) + _loose(106), group(_parted(), jewels.head_chain(person), jewels.tikka(person))


def _dyed(style, color):
    return lambda: [dyed(part, color) for part in style()]


STYLES = (_plain, _jasmine_bun, _side_plait, _dyed(_waves, CHESTNUT), _top_knot, _twin_plaits, _dyed(_crown_plait, HONEY),
          _dyed(_ringlets, AUBURN), _dyed(_ponytail, WINE), _dyed(_twin_buns, CHESTNUT), _fishtail, _veiled)
