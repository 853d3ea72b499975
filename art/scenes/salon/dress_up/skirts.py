"""The ten bridal skirts, about the waist. All but the sari are the same on both sides."""

import math
from dataclasses import dataclass

from art.cast import cloth
from art.cast.skirts import Bell
from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, GOLD_EDGE, GOLD_LIGHT, MARIGOLD, MAROON, PINK, PLUM, SAFFRON, SAPPHIRE,
                     SILVER, TEAL, WHITE, across, along, cast_shadow, circle, darker, edge, gilded, group, lerp, lighter,
                     linear, mirror, mix, path, polygon, ring, scalloped, spread, star, tapered)
from art.lib.motifs import (bead, buti, cusped_arch, elephant, fabric, lattice, lotus, paisley, pearl, peacock_feather,
                            petal_shape, posy, tassel)
from art.scenes.salon.jewellery import parts

LENGTH = 540
PEACOCK_BLUE, MAGENTA, MINT, PEACH, IVORY, CORAL, MIDNIGHT = ("#1673d6", "#d81b7a", "#7fe0c4", "#ffab91", "#fff3dc",
                                                              "#ff6a55", "#27308f")


def _bell(hem, length=LENGTH, folds=10, ripple=9):
    return Bell(45, 76, hem, length, folds, ripple)


def _band(bell, top, bottom, color, motif=None, count=0, trim=GOLD):
    """A woven band round a skirt, between two cords."""
    return group(bell.patch(top=top, bottom=bottom).fill(color), motif and bell.embroidered(motif, (top + bottom) / 2, count),
                 (cloth.braid(bell.round(v, -0.98, 0.98), 6, trim) for v in (top, bottom)))


def waistband(color=GOLD):
    """The plain top of a skirt, for a belt to lie on."""
    return cloth.braid(path("M -43 2 Q 0 16 43 2"), 8, color)


def _frill(bell, top, bottom, color, count, trim=GOLD):
    """A gathered tier with a scalloped edge."""
    hem = scalloped(bell.round(bottom), count, -0.75)
    shape = bell.round(top).then(bell.down(1, top, bottom)).then(hem.reversed()).closed()
    gathers = (tapered(bell.down(u, top, bottom), 0, 3, 7).fill(darker(color, 0.4), 0.4) for u in spread(-1, 1, count + 1)[1:-1])
    return group(hem.at(0, 5).stroke(darker(color, 0.6), 9, 0.22),
                 shape.fill(linear(darker(color, 0.1), color, lighter(color, 0.35)), outline=edge(color), width=1.6),
                 gathers, shape.fill(fabric("dots", lighter(trim, 0.5), 26)), cloth.braid(hem, 4.5, trim))


def palace_arches():
    """Crimson, with a paisley in each arch of a golden arcade."""
    bell, arch = _bell(262), cusped_arch(62, 150, 3)
    window = group(arch.fill(MAROON), arch.stroke(GOLD_EDGE, 7), arch.stroke(GOLD, 4.5), paisley(66, CRIMSON, EMERALD).at(0, -48),
                   buti(26).at(0, -104), buti(28).at(0, -168))
    return group(bell.patch().fill(linear("#f0304f", "#d2123c")),
                 (bell.embroidered(buti(13 + 26 * v), v, 8) for v in spread(0.1, 0.46, 6)),
                 bell.embroidered(window, 0.86, 8).clipped(bell.patch()),
                 _band(bell, 0.86, 0.99, EMERALD, parts.sun(21), 14), bell.shading(CRIMSON), waistband())


def peacock_train():
    """Rows of feathers that hang from the waist."""
    bell, feather = _bell(258), peacock_feather(150).rotated(180).at(0, -120)
    rows = ((0.85, 8, 1.45), (0.66, 7, 1.2), (0.48, 6, 1.0), (0.31, 5, 0.8), (0.16, 4, 0.55))
    return group(bell.patch().fill(linear("#2440c0", PEACOCK_BLUE, "#12b5c0")), bell.patch().fill(fabric("dots", GOLD_LIGHT, 30)),
                 group(bell.embroidered(feather, *row) for row in rows).clipped(bell.patch()),
                 _band(bell, 0.945, 0.99, PLUM, pearl(5), 30), bell.shading(SAPPHIRE), waistband())


def lotus_petals():
    """A flower upside down: tier upon tier of petals."""
    bell = _bell(232, LENGTH - 6)

    def petal(length, width, color):
        shape = petal_shape(length, width, "ogee").rotated(180)
        return group(cast_shadow(shape, 0, 5, 4, 0.3, MAROON),
                     shape.fill(linear((0.2, lighter(color, 0.75)), (1, color)), outline=darker(color, 0.35), width=5),
                     shape.stroke(GOLD, 3), shape.scaled(0.78, about=(0, length * 0.5)).dotted(WHITE, 3.2, 9),
                     parts.lotus(width * 0.36, color).at(0, length * 0.66)).at(0, -length * 0.5)

    tiers = ((0.79, 7, 215, 112, "#e82f86"), (0.58, 6, 205, 104, "#f2509a"), (0.37, 5, 180, 92, "#f970ac"),
             (0.15, 4, 150, 62, "#ff8fc0"))
    return group(bell.patch().fill(linear("#ffc4d6", "#c81f70")), _band(bell, 0.93, 0.99, EMERALD, pearl(5), 26),
                 bell.shading(PINK), (bell.embroidered(petal(*look), v, count) for v, count, *look in tiers), waistband())


def temple_sari():
    """Green silk checked with gold, with a border of temple towers and a fan of pleats."""
    bell, pleats = Bell(45, 74, 116, LENGTH, 6, 6), Bell(9, 14, 74, LENGTH + 4, 6, 8)
    tower = polygon((-11, 0), (0, -40), (11, 0)).fill(GOLD, outline=GOLD_EDGE, width=1)
    sweep = path("M", bell.at(-0.97, 0.46), "Q", bell.at(0.3, 0.42), bell.at(0.86, 0.04))
    wrapped = sweep.then(bell.round(0).reversed()).then(bell.down(-1, 0, 0.46)).closed()

    def woven(part, count):
        return group(part.patch().fill(EMERALD), part.patch().fill(lattice(30, GOLD, 0.8, "diamond", 1.2)),
                     part.embroidered(tower, 0.82, count * 2), _band(part, 0.82, 0.99, MAGENTA, paisley(52, GOLD, EMERALD), count),
                     part.shading(EMERALD))

    return group(woven(bell, 6), woven(pleats, 4), cloth.outlined(wrapped, EMERALD), wrapped.fill(fabric("buti", GOLD, 34)),
                 (cloth.crease(f"M -70 {y} Q 0 {y * 0.85} 36 16", EMERALD, 6) for y in (80, 135, 185)),
                 cloth.braid(sweep, 22, GOLD, MAGENTA), waistband())


def mirror_work():
    """A twirling skirt of many-coloured panels, sewn with little mirrors."""
    bell, colors = _bell(270, LENGTH - 16, 12), (SAFFRON, MAGENTA, TEAL, MARIGOLD, PLUM, EMERALD)
    glass = group(ring(circle(0, 0, 3).fill(CREAM), 10, 13), circle(0, 0, 10).fill(CRIMSON),
                  circle(0, 0, 7).fill(linear(WHITE, "#9fc4e8"), outline=GOLD, width=1.6))
    seams = spread(0, 1, 7)
    panels = (bell.patch(left, right).fill(color) + bell.down(left).stroke(GOLD_LIGHT, 2.6)
              for left, right, color in zip(seams, seams[1:], colors))
    peak = polygon((-13, 11), (0, -13), (13, 11))
    return group(along([tassel(60, color).scaled(0.5) for color in (MAGENTA, SAFFRON, TEAL)], bell.round(0.985), 25),
                 mirror(group(panels)), (bell.embroidered(glass, v, 12, 0.3 + v) for v in spread(0.16, 0.68, 7)),
                 _band(bell, 0.76, 0.83, TEAL, peak.fill(SAFFRON), 20), _band(bell, 0.83, 0.93, MAROON, glass.scaled(1.15), 14),
                 _band(bell, 0.93, 0.99, MARIGOLD, peak.fill(MAGENTA), 22), bell.shading(MAGENTA), waistband())


def sharara():
    """Wide trousers that burst into frills at the knee, under a short tunic."""
    leg, tunic = Bell(34, 38, 44, 300, 4, 2), Bell(45, 76, 108, 170, 6, 4)
    flare = Bell(42, 52, 112, 262, 8, 6)
    frills = (_frill(flare, top, top + 0.36, color, 7) for top, color in ((0.62, PEACH), (0.3, MINT), (0, PEACH)))
    trouser = group(leg.patch().fill(MINT), leg.patch().fill(fabric("stripes", GOLD_LIGHT, 22)), leg.shading(TEAL),
                    group(frills, cloth.braid(flare.round(0), 13, GOLD, CORAL)).at(0, 278))
    return group(mirror(trouser.transformed("translate(26 6) skewX(7.5)")), cast_shadow(tunic.patch(top=0.8), 0, 6, 3),
                 tunic.patch().fill(MINT), tunic.patch().fill(fabric("flowers", WHITE, 28)),
                 tunic.embroidered(posy(50, CORAL, PEACH), 0.68, 4), _band(tunic, 0.84, 0.98, CORAL, pearl(4), 18),
                 tunic.shading(TEAL), waistband())


@dataclass(frozen=True)
class _Fishtail(Bell):
    """Close to the knee, then flaring."""

    def half_width(self, v):
        over_hips = lerp(self.waist, self.hip, 1 - math.exp(-v * self.length / 44))
        return over_hips - 12 * math.sin(math.pi * min(1, v / 0.95)) ** 4 + (self.hem - self.hip) * max(0, v - 0.45) ** 1.5 / 0.41


def fishtail():
    """Sequins like a mermaid's scales, over a foam of frills."""
    bell = _Fishtail(45, 78, 226, LENGTH, 10, 8)
    sheath = bell.patch(bottom=0.58)
    frills = (_frill(bell, top, top + 0.17, mix(PLUM, "#e9b8ff", top * 1.6 - 0.6), 12, SILVER) for top in (0.81, 0.68, 0.54))
    return group(frills, sheath.fill(across("#57249c", "#a468ee", "#a468ee", "#57249c")),
                 sheath.fill(lattice(22, "#f0dcff", 0.85, "scale", 1.4)), sheath.stroke(edge(PLUM), 1.9),
                 cloth.braid(bell.round(0.58), 9, SILVER), bell.embroidered(parts.snowflake(13), 0.58, 5), waistband(SILVER))


def open_coat():
    """An ivory anarkali under a long velvet coat."""
    bell = _bell(236)
    opening = path("M 12 9 C 30 140 70 330", bell.at(0.42, 0.93))
    coat = opening.then(bell.round(0.93, 0.42, 1)).then(bell.down(1, 0, 0.93).reversed()).closed()
    front = group(cast_shadow(coat, -3, 4, 4), coat.fill(linear("#b01848", MAROON)), coat.fill(fabric("paisley", GOLD, 46)),
                  cloth.braid(bell.round(0.91, 0.42, 0.98), 20, GOLD, EMERALD),
                  along(paisley(44, GOLD, EMERALD), opening.at(30, -44), 7, scale=lambda t: t * 1.15), cloth.braid(opening, 15, GOLD, EMERALD))
    return group(bell.patch().fill(IVORY), bell.patch().fill(lattice(34, "#e0a830", 0.75, "ogee")),
                 _band(bell, 0.88, 0.99, "#f0c050", lotus(42, CREAM).at(0, 12), 12), mirror(front), bell.shading("#c88050"),
                 waistband())


def sunrise_ruffles():
    """Frills from yellow down to coral, pinned with roses."""
    bell = _bell(262)
    tiers = ((0.78, "#f2445c", 14), (0.59, CORAL, 12), (0.4, MARIGOLD, 10), (0.2, "#ffb428", 8), (0, "#ffd84a", 6))
    return group((_frill(bell, top, top + (0.2 if top > 0.7 else 0.22), color, count, CREAM) for top, color, count in tiers),
                 (bell.embroidered(posy(56, CRIMSON, PINK), v, count, size)
                  for v, count, size in ((0.23, 2, 0.9), (0.43, 3, 1), (0.62, 4, 1.1), (0.81, 5, 1.2))), waistband())


def night_procession():
    """Midnight velvet, where elephants walk under the stars."""
    bell = _bell(266)
    twinkle = gilded(star(11, 4.5), 0.8)
    sky = (bell.embroidered(parts.crescent(13) if row % 3 == 2 else twinkle, v, 7 + row % 2, 0.45 + v * 1.2)
           for row, v in enumerate(spread(0.09, 0.6, 8)))
    walker = elephant(76, CRIMSON, TEAL, "#f2e6ff").flipped()
    return group(bell.patch().fill(linear(MIDNIGHT, "#3a48c0", "#8a4ad0")), sky,
                 along(bead(6), scalloped(bell.round(0.66, -0.96, 0.96), 8, -0.6), gap=12),
                 bell.embroidered(walker, 0.895, 6), _band(bell, 0.9, 0.99, CRIMSON, parts.gold_star(15, TEAL), 16),
                 bell.shading(MIDNIGHT), waistband())
