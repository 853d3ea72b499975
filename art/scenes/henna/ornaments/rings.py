"""Finger rings and toe rings, as they are worn and as the panel shows them."""

from typing import Callable, NamedTuple

from art.kit.panels import tile
from art.lib import (CRIMSON, EMERALD, MARIGOLD, PINK, PLUM, SAPPHIRE, SILVER, SKY, TEAL, along, circle, group, mirror,
                     path, picture, swag, wire)
from art.lib.motifs import pearl, sparkle
from art.scenes.henna.ornaments import heads
from art.scenes.henna.ornaments.heads import DIAMOND, Stones
from art.scenes.henna.ornaments.showcase import THUMBNAIL, VELVET, lifted


class Ring(NamedTuple):
    """A ring. Its `centre` lies where the game puts its sparkle, counted from the picture's lower-left corner."""

    head: Callable
    stones: Stones
    centre: tuple


def twins(s):
    """An open ring with a stone on each end."""
    return group(mirror(wire(path("M0 0 Q20 4 40 0"), 7, s.metal)).rotated(14), s.set(27, "drop").at(-35, -8, turn=-20),
                 s.accent(27, "drop").at(35, 9, turn=160), pearl(9))


def bridge(s):
    """Two flowers on a bar, for two toes."""
    return group(wire(swag((-50, 0), (50, 0), 0), 9, s.metal), mirror(heads.kundan(s).at(50, 0, 0.72)), pearl(12))


FINGER_RINGS = (
    Ring(heads.kundan, Stones(CRIMSON, EMERALD), (59, 75)),
    Ring(heads.solitaire, Stones(SAPPHIRE, DIAMOND), (53, 64)),
    Ring(twins, Stones(PINK, TEAL), (60, 64)),
    Ring(heads.lozenge, Stones(EMERALD, DIAMOND), (58, 62)),
    Ring(heads.peacock, Stones(PLUM, TEAL), (55, 64)),
    Ring(heads.lotus, Stones(PINK, EMERALD), (54, 68)),
    Ring(heads.sun, Stones(MARIGOLD, CRIMSON), (61, 77)),
    Ring(heads.crescent, Stones(CRIMSON, SAPPHIRE), (51, 62)),
    Ring(heads.heart, Stones(CRIMSON, PINK), (57, 73)),
    Ring(heads.butterfly, Stones(PLUM, PINK), (51, 62)),
    Ring(heads.crown, Stones(CRIMSON, SKY), (55, 62)),
)
TOE_RINGS = (
    Ring(heads.rosette, Stones(CRIMSON, TEAL, SILVER), (64, 89)),
    Ring(heads.fish, Stones(MARIGOLD, CRIMSON), (71, 80)),
    Ring(bridge, Stones(CRIMSON, PINK, SILVER), (72, 72)),
    Ring(heads.chimes, Stones(CRIMSON, EMERALD), (73, 74)),
    Ring(heads.paisley, Stones(EMERALD, CRIMSON), (72, 77)),
    Ring(heads.shell, Stones(PINK, TEAL), (77, 84)),
    Ring(heads.starlet, Stones(SAPPHIRE, SKY, SILVER), (79, 89)),
    Ring(heads.coil, Stones(TEAL, SAPPHIRE, SILVER), (70, 84)),
    Ring(heads.clover, Stones(EMERALD, CRIMSON), (74, 96)),
    Ring(heads.sprig, Stones(PLUM, EMERALD), (71, 84)),
    Ring(heads.lozenge, Stones(CRIMSON, DIAMOND, SILVER), (50, 50)),
)


def band(s, width):
    """The part of a ring that shows across a digit of that width."""
    hoop = swag((-width / 2, 2), (width / 2, 2), -4)
    return group(wire(hoop.at(0, -4.5), 5, s.metal), wire(hoop.at(0, 4.5), 5, s.metal), along(pearl(2.8), hoop, gap=6))


def worn(ring, width, scale):
    """The ring from above, on a digit of that width."""
    if ring.head is bridge:
        return lifted(mirror(band(ring.stones, width).at(27, 0)) + bridge(ring.stones).scaled(0.7))
    return lifted(band(ring.stones, width) + ring.head(ring.stones).scaled(scale))


def standing(ring):
    """The ring upright, with its whole hoop, about 110 tall."""
    hoop = wire(circle(0, 24, 27), 8, ring.stones.metal) + circle(0, 24, 27).dotted("#fff", 2.4, 7, 0.8)
    scale = 0.54 if ring.head is bridge else 0.74
    return lifted(hoop + ring.head(ring.stones).at(0, -17 if scale > 0.6 else -6, scale)) + sparkle(10).at(33, -46)


def thumbnail(ring):
    """The ring on velvet."""
    return tile(*THUMBNAIL, VELVET, standing(ring))


def _toe_ring_picture(name, ring):
    # The picture's box takes touches. It ends close above and right of the ring, or painting a nail would move rings.
    x, y = ring.centre
    width, height = 2 * x if ring.head is bridge else x + 36, y + 34
    return picture(name, (width, height), worn, ring, 54, 0.55, centre=(width / 2 - x, y - height / 2))


def assets():
    for number, ring in enumerate(FINGER_RINGS, 1):
        size = (2 * ring.centre[0], 2 * ring.centre[1])
        yield picture(f"HandDecoration_Used_1_{number}.png", size, worn, ring, 64, 0.62)
        yield picture(f"HandDecoration_Panel_1_{number}.png", THUMBNAIL, thumbnail, ring)
    for number, ring in enumerate(TOE_RINGS, 1):
        yield _toe_ring_picture(f"LegDecoration_Used_1_{number}.png", ring)
        yield picture(f"LegDecoration_PanelThumb_1_{number}.png", THUMBNAIL, thumbnail, ring)
