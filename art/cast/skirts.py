"""What hangs from the waist, with the origin there, and the veil."""

import math
from dataclasses import dataclass

from art.lib import (CREAM, across, along, curve, darker, group, lerp, lighter, line, linear, mirror, path, scalloped,
                     spread, tapered)
from art.cast import cloth, jewels, trunk


@dataclass(frozen=True)
class Bell:
    """Cloth hanging round the body. A place on it is (u, v): u from -1 to 1 across, v from 0 to 1 down."""

    waist: float
    hip: float
    hem: float
    length: float
    folds: int = 9
    ripple: float = 6

    def half_width(self, v):
        over_hips = 1 - math.exp(-v * self.length / 48)
        return lerp(self.waist, self.hip, over_hips) + (self.hem - self.hip) * (v + 0.07 * math.sin(math.pi * v))

    def at(self, u, v):
        angle = u * 1.25
        sag = (math.cos(angle) - 1) * self.half_width(v) * 0.24
        wave = self.ripple * v**3 * (abs(math.sin((u + 1) / 2 * self.folds * math.pi)) - 0.6)
        return self.half_width(v) * math.sin(angle) / math.sin(1.25), v * self.length + sag + wave + 7 * (1 - v)

    def round(self, v, left=-1, right=1):
        """The line round it at one height."""
        return curve(*(self.at(u, v) for u in spread(left, right, max(3, round((right - left) * self.folds * 2) + 1))))

    def down(self, u, top=0, bottom=1):
        return curve(*(self.at(u, lerp(top, bottom, t**1.5)) for t in spread(0, 1, 9)))

    def patch(self, left=-1, right=1, top=0, bottom=1):
        """The shape of a part of it."""
        return (self.round(top, left, right).then(self.down(right, top, bottom))
                .then(self.round(bottom, left, right).reversed()).then(self.down(left, top, bottom).reversed()).closed())

    def embroidered(self, motif, v, count, size=1.0):
        """A row of motifs that turn away with the cloth."""
        motif = motif.shared()
        return group(motif.scaled(size * (0.25 + 0.75 * math.cos(u * 1.25)), size)
                     .at(self.at(u, v), turn=-u * (self.hem - self.hip) / self.length * 62)
                     for u in ((2 * i + 1) / count - 1 for i in range(count)))

    def shading(self, color):
        """The light and shade of its folds, to lay over colour and embroidery."""
        dark, pale = darker(color, 0.6), lighter(color, 0.7)
        valleys = spread(-1, 1, self.folds + 1)
        folds = ([tapered(self.down(u, 0.03), 0, self.hem * width * 0.5, self.hem * width).fill(dark, 0.09)
                  for width in (0.1, 0.06, 0.025)] for u in valleys[1:-1])
        crests = ([tapered(self.down(u + 0.8 / self.folds, 0.06, 0.98), 0, self.hem * width * 0.7, self.hem * width, 0)
                   .fill(pale, 0.08) for width in (0.08, 0.04)] for u in valleys[:-1])
        return group(group(folds, crests).clipped(self.patch()),
                     self.patch().fill(across((0, dark, 0.3), (0.22, dark, 0), (0.62, dark, 0), (1, dark, 0.42))),
                     self.patch().stroke(darker(color, 0.55), 1.9))


def _border(person, bell, depth):
    """A woven hem, `depth` deep."""
    top, gold = 1 - depth / bell.length, person.trim
    inset = depth * 0.2 / bell.length
    return group(bell.patch(top=top).fill(across(gold, lighter(gold, 0.45), gold, darker(gold, 0.1))),
                 bell.patch(top=top + inset, bottom=1 - inset).fill(darker(person.accent, 0.15)),
                 (bell.round(v).dotted(darker(gold, 0.4), depth * 0.06, depth * 0.14) for v in (top + inset / 2, 1 - inset / 2)),
                 bell.round(top).stroke(darker(gold, 0.45), 1.2),
                 bell.embroidered(cloth.blossom(depth * 0.23, lighter(gold, 0.3)), (top + 1) / 2, round(bell.hem * 4.4 / depth)))


def _silk(bell, color):
    return bell.patch().fill(linear(lighter(color, 0.1), color, darker(color, 0.12)))


def lehenga(person, belted=True):
    """The long, flared skirt."""
    build, gold = person.build, person.trim
    length = build.legs - 20
    bell = Bell(build.waist + 2, build.hip + 8, build.hip + length * 0.33, length, ripple=10)
    emblem, tall = cloth.emblem(person), length / 540
    seams = (bell.down(u, 0.04, 0.86).dotted(lighter(gold, 0.3), 2.2, 7) for u in spread(-1, 1, 10)[1:-1])
    sprigs = (bell.embroidered(cloth.blossom(4 + 7 * v, lighter(gold, 0.2)), v, 9) for v in spread(0.14, 0.56, 7))
    hem_top = 1 - 52 * tall / length
    return group(_silk(bell, person.bottom), seams, sprigs, bell.embroidered(emblem, 0.68, 9, 0.68 * tall),
                 bell.embroidered(emblem, hem_top - 0.05, 9, 1.35 * tall),
                 bell.round(hem_top, -0.96, 0.96).dotted(gold, 14, 13), bell.round(hem_top - 0.026).dotted(CREAM, 3.2, 9),
                 _border(person, bell, 52 * tall), bell.shading(person.bottom),
                 person.has("dupatta") and _hip_drape(person, bell), belted and belt(person))


def _hip_drape(person, bell):
    """The dupatta's end, tucked in at one hip and swung round to the other."""
    upper = (bell.at(-0.95, 0.01), bell.at(-0.7, 0.2), bell.at(0.4, 0.26), bell.at(1, 0.09))
    lower = (bell.at(-1, 0.03), bell.at(-1.2, 0.46), bell.at(0.3, 0.56), bell.at(1, 0.27))
    fringe = path("M", lower[0], "C", *lower[1:]).at(0, 8)
    return along(jewels.drop(4, person.trim), fringe, gap=13) + trunk.sash(person, upper, lower, 4)


def belt(person):
    """The jewelled belt of a lehenga."""
    waist = person.build.waist
    band = path("M", (-waist, 2), "Q 0 16", (waist, 2))
    chain = mirror(jewels.pearls(path("M 0 12 Q", (waist * 0.6, 42), (waist + 7, 12)), 2.4))
    return group(chain, cloth.braid(band, 11, person.trim, person.accent), jewels.brooch(8, person.bottom).at(0, 10))


def _sari(person):
    build, color = person.build, person.bottom
    bell = Bell(build.waist + 2, build.hip + 4, build.hip + 34, build.legs - 22, folds=5)
    pleats = Bell(10, 14, 62, bell.length + 4, folds=6, ripple=5)
    sweep = path("M", bell.at(-0.96, 0.5), "Q", bell.at(0.2, 0.42), bell.at(0.9, 0.03))
    wrapped = sweep.then(bell.round(0).reversed()).then(bell.down(-1, 0, 0.5)).closed()
    return group(_silk(bell, color), bell.patch().fill(cloth.sprigs(person, 40)), _border(person, bell, 46),
                 bell.shading(color), _silk(pleats, lighter(color, 0.08)), _border(person, pleats, 46),
                 pleats.shading(color), cloth.outlined(wrapped, color), wrapped.fill(cloth.sprigs(person, 40)),
                 (cloth.crease(f"M {-build.hip} {y} Q 0 {y * 0.85} {build.waist - 8} 16", color, 6) for y in (80, 140, 195)),
                 cloth.braid(sweep, 15, person.trim, person.accent))


def _tunic(person):
    """The skirts of a kameez, a kurta or a sherwani."""
    build, formal = person.build, person.outfit == "sherwani"
    length = build.legs * (0.44 if person.outfit == "kurta" else 0.56)
    bell = Bell(build.waist + 1.5, build.hip + 4, build.hip + (24 if person.male else 62), length, 4 if person.male else 7, 3)
    opening = line((0, 10), (0, length - 8))
    return group(bell.patch().fill(cloth.silk(person.top)), bell.patch().fill(cloth.sprigs(person, 22)),
                 person.outfit != "kurta" and bell.embroidered(cloth.emblem(person), 1 - 36 / length, 6, 0.8),
                 _border(person, bell, 14 if person.outfit == "kurta" else 28), bell.shading(person.top),
                 formal and cloth.braid(opening, 15, person.trim))


def _wrap(person):
    build = person.build
    bell = Bell(build.waist + 2, build.hip + 6, build.hip + 14, build.legs * 0.6, 3, 3)
    return group(_silk(bell, person.bottom), bell.round(0.93).stroke(person.accent, 9, cap="butt"),
                 bell.shading(person.bottom))


def skirt(person):
    """The garment below the waist."""
    return {"lehenga": lehenga, "sari": _sari, "wrap": _wrap}.get(person.outfit, _tunic)(person)


_VEIL_EDGE = path("M 0 -156 C 72 -156 122 -108 128 -30 C 132 40 140 100 166 190 C 192 280 196 380 232 480 "
                  "C 256 550 262 610 250 680")
_VEIL = _VEIL_EDGE.then(path("M 250 680 C 200 730 100 700 0 720")).symmetric()


def veil_cloth(color):
    """The veil without its goldwork."""
    sheer = linear((0, color), (0.2, darker(color, 0.3)), (0.45, color, 0.92), (1, lighter(color, 0.2), 0.8))
    folds = ([tapered(path("M", (x * 0.5, 60), "C", (x * 0.62, 260), (x * 0.9, 460), (x, 700)), 0, 9, 14, 0).fill(tone, 0.3)
              for x, tone in ((start, darker(color, 0.5)), (start + 16, lighter(color, 0.5)))] for start in (130, 176, 218))
    return _VEIL.fill(sheer) + mirror(group(folds))


def veil_goldwork(person):
    """The veil's sprigs and border."""
    border = _VEIL_EDGE.flipped().reversed().then(_VEIL_EDGE)
    return group(_VEIL.fill(cloth.sprigs(person, 36)),
                 scalloped(border.scaled(1.025, 1.01, (0, 260)), 130).fill("none", outline=person.trim, width=3.4),
                 cloth.braid(border, 15, person.trim, darker(person.bottom, 0.2)))


def veil(person):
    """The bridal veil, in head coordinates: it lies on the crown and falls behind the shoulders."""
    return veil_cloth(person.drape) + veil_goldwork(person)
