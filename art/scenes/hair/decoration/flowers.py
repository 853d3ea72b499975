"""The twenty flowery accessories."""

from art.lib import (BLUSH, CREAM, CRIMSON, EMERALD, GOLD, LEAF, MARIGOLD, PINK, PLUM, SAFFRON, SKY, TEAL, WHITE, WOOD,
                     along, arc, circle, curve, group, lighter, line, mirror, path, place, polar, ring, spread, swag,
                     wire)
from art.lib.motifs import (bead, blossom, bow, bud, bud_string, garland, jasmine, jewel, leaf, lotus, petal, posy,
                            rose, strand, tassel, vine)
from art.scenes.hair.decoration.blooms import (LILAC, MAGENTA, PEACH, babys_breath, dahlia, frangipani, hibiscus, mogra,
                                               orchid, rope, sunflower, tulip, wand, wisteria)


def _swelling(t):
    """Largest in the middle of a string."""
    return 1 - 1.7 * (t - 0.5) ** 2


def gajra():
    ends = group(leaf(34).rotated(70), leaf(30).rotated(5), rose(21))
    opened = along([jasmine(15), jasmine(11).at(0, 9), jasmine(12).at(0, -9)], arc(96, 112, 248), 10, follow=True)
    return group(rope(arc(96, 88, 272), 50), opened, mirror(ends.at(96, -8)))


def rose_crown():
    arch = arc(150, -46, 46, (0, 150))
    leaves = [leaf(42).rotated(-24), leaf(36, EMERALD).rotated(160), leaf(42).rotated(24), leaf(36).rotated(200)]
    return group(along(leaves, arch, 16, follow=True, scale=_swelling), along(jasmine(11), arch.at(0, -19), 8),
                 along([rose(28, PINK), rose(28)], arch, 7, scale=_swelling))


def hibiscus_flower():
    return ring([leaf(82, EMERALD, 46), leaf(74, LEAF, 42)], 3, 8, start=62) + hibiscus(64)


def marigold_swags():
    knot = group(ring(leaf(36), 3, 4, -20, 100), strand(56, 9, "yellow"), rose(21))
    return group(garland(swag((-100, 0), (100, 0), 84), 16, "orange"),
                 garland(swag((-100, 0), (100, 0), 40), 13, "yellow"), mirror(knot.at(104, 0)))


def jasmine_wreath():
    return group(rope(circle(0, 0, 76), 40), ring(mirror(leaf(26).rotated(75)) + rose(17), 6, 76))


def lotus_with_buds():
    strings = (bud_string(length, 15).at(x, 0) for x, length in ((-44, 44), (44, 44), (-22, 66), (22, 66), (0, 88)))
    return group(strings, mirror(leaf(74, EMERALD, 36).at(0, -4, turn=98)), lotus(140), jewel(11, TEAL).at(0, -6))


def frangipanis():
    return group(ring(leaf(70, EMERALD, 28), 5, 16, start=28), frangipani(40, PINK).at(-38, 20, turn=20),
                 frangipani(36, PEACH).at(40, 26), frangipani(46).at(4, -24))


def jasmine_net():
    """A lattice of buds to lay over a bun."""
    mesh = along(mogra(15).rotated(90), path("M0 -8 Q", polar(66, -18), polar(84, 45)), 8, follow=True)
    return group(ring(mirror(mesh), 8), ring(rose(8), 8, 50, start=22.5), garland(circle(0, 0, 86), 12, "jasmine"),
                 ring(rose(12, PINK), 8, 86), rose(20))


def cherry_bough():
    bough = curve((-96, 44), (-40, 20), (20, 6), (92, -38))
    twigs = path("M-44 22 Q-34 -16 -6 -38 M6 10 Q40 18 64 40")
    flowers = ((-68, 30, 21), (-30, -6, 24), (16, 10, 29), (-4, -38, 17), (58, -16, 21), (56, 36, 17))
    return group(wand(bough + twigs, 5, WOOD), (bud(20, PINK).at(x, y, turn=turn) for x, y, turn in
                                                ((86, -34, 50), (70, -26, 0), (-88, 40, -60), (64, 40, 110))),
                 (leaf(28).at(x, y, turn=turn) for x, y, turn in ((-40, 22, 165), (30, -8, 0), (-52, 12, -30))),
                 (blossom(size, BLUSH if index % 2 else lighter(PINK, 0.25), 5, CRIMSON, "notched").at(x, y, turn=x)
                  for index, (x, y, size) in enumerate(flowers)))


def plait_cover():
    """Discs of buds and petals that run down a long plait."""
    def disc(color):
        return group(ring(mogra(19), 22, 25), ring(petal(17, color, 14, "round"), 12, 14),
                     circle(0, 0, 15).fill(EMERALD), ring(bead(2.6), 12, 13), jewel(10, color))

    return tassel(54).at(0, 226) + along([disc(CRIMSON), disc(MARIGOLD)], line((0, 212), (0, 0)), 5,
                                         scale=lambda t: 0.62 + 0.42 * t)


def veni():
    """A stiff crescent of petals in tiers, to crown a bun."""
    return group(ring(mogra(28), 27, 92, -88, 88), ring(petal(30, CRIMSON, 22, "round"), 17, 72, -86, 86),
                 ring(petal(24, SAFFRON, 15), 19, 60, -86, 86), wire(arc(60, -90, 90), 9, EMERALD),
                 along(bead(4.4), arc(60, -90, 90), 19))


def sunflowers():
    return group(ring(leaf(56, LEAF, 36), 4, 28, start=62), sunflower(34).at(52, 38), sunflower(58).at(-6, -4),
                 blossom(18, WHITE, 10).at(-46, 46))


def wisteria_fall():
    return group(wisteria(92).at(-38, 6), wisteria(110, PLUM).at(38, 6), wisteria(150).at(0, 10),
                 ring([leaf(52), leaf(44, EMERALD)], 7, 8, -98, 98), mirror(blossom(17, WHITE).at(30, 4)),
                 blossom(23, LILAC))


def daisy_chain():
    wave = curve((-116, 12), (-60, -16), (0, 0), (60, 16), (116, -12))
    return vine(wave, 30) + along([blossom(26, WHITE, 13, SAFFRON), blossom(14, SKY, 5, SAFFRON)], wave, 9)


def orchid_spray():
    stem = curve((-30, -60), (14, -24), (28, 34), (4, 104))
    blooms = ((0.8, 21, MAGENTA, 15), (0.58, 28, BLUSH, -12), (0.32, 34, MAGENTA, 14), (0.04, 38, BLUSH, -16))
    return group(leaf(62, EMERALD, 26).at(-26, -52, turn=-150), leaf(54, LEAF, 24).at(-26, -56, turn=80), wand(stem, 3),
                 bud(20, LILAC).at(6, 100, turn=-150), bud(17, LILAC).at(14, 88, turn=140),
                 (orchid(size, color).at(stem.point(t), turn=turn) for t, size, color, turn in blooms))


def jasmine_falls():
    strings = (bud(22, CRIMSON).at(x, length + 4, turn=180) + rope(line((x, length), (x * 0.7, 0)), 23)
               for x, length in ((-52, 112), (52, 112), (-26, 146), (26, 146), (0, 176)))
    return group(strings, posy(150))


def peach_crescent():
    """A spray for one side of a bun."""
    bend = arc(96, 22, 158, (-70, 0))
    return group(along([babys_breath(52), leaf(44, "#7fb896")], bend, 13, follow=True, scale=_swelling),
                 along(babys_breath(36).rotated(180), bend, 5, follow=True, scale=_swelling),
                 along([rose(29, PEACH), rose(27, lighter(BLUSH))], bend, 7, scale=_swelling))


def kadambam():
    """Jasmine, orange firecracker flowers and green herbs in one long string, hung from its middle."""
    half = rope(path("M58 120 C78 30 64 -50 0 -50"), 40, (CREAM, "#ff8a3c", CREAM, "#6cc24a"), 3)
    return group(mirror(tassel(40, GOLD).at(56, 128) + half), mirror(leaf(38).at(0, -54, turn=62)), rose(23).at(0, -52))


def dahlias():
    forget_me_nots = place(blossom(11, SKY, 5, SAFFRON), ((-40, -36), (-56, -24), (42, 38), (58, 28), (24, 46)))
    return group(mirror(ring(leaf(52, EMERALD), 3, 52, 62, 118)), dahlia(34, SAFFRON).at(-52, 14),
                 dahlia(32, LILAC).at(54, -10), dahlia(50, "#ff4f6d"), forget_me_nots)


def tulip_posy():
    tulips = (tulip(length, color).rotated(turn) for length, color, turn in
              ((100, PLUM, -36), (100, MARIGOLD, 36), (118, SAFFRON, -18), (118, PINK, 18), (98, CRIMSON, 0)))
    return group(mirror(leaf(84, EMERALD, 22).rotated(56)), ring(babys_breath(122), 2, 0, -8, 8),
                 (wand(line((0, 0), (x, 38))) for x in spread(-12, 12, 4)), tulips, bow(SKY).scaled(0.8))


# Each with its box: left, top, right and bottom.
FLOWERS = (
    (gajra, (-133, -41, 135, 131)),
    (rose_crown, (-135, -42, 131, 70)),
    (hibiscus_flower, (-81, -70, 85, 90)),
    (marigold_swags, (-148, -40, 150, 106)),
    (jasmine_wreath, (-102, -100, 104, 106)),
    (lotus_with_buds, (-78, -97, 80, 129)),
    (frangipanis, (-82, -79, 92, 93)),
    (jasmine_net, (-103, -101, 105, 107)),
    (cherry_bough, (-110, -58, 108, 62)),
    (plait_cover, (-50, -49, 52, 289)),
    (veni, (-125, -123, 127, 13)),
    (sunflowers, (-79, -77, 91, 83)),
    (wisteria_fall, (-70, -55, 74, 181)),
    (daisy_chain, (-147, -45, 149, 49)),
    (orchid_spray, (-65, -95, 61, 125)),
    (jasmine_falls, (-83, -47, 85, 209)),
    (peach_crescent, (-55, -122, 89, 128)),
    (tulip_posy, (-75, -128, 77, 48)),
    (kadambam, (-93, -78, 95, 176)),
    (dahlias, (-109, -53, 111, 65)),
)
