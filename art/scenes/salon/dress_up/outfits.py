"""The ten bridal outfits, and how one is put on a figure."""

from dataclasses import dataclass
from typing import Callable

from art.cast import skirts as cast_skirts
from art.cast.figure import SIDES
from art.lib import CREAM, CRIMSON, EMERALD, GOLD, MAROON, PLUM, SAFFRON, SILVER, TEAL, WHITE, Shape, rect
from art.lib.animation import tint
from art.scenes.salon.dress_up import skirts, tops
from art.scenes.salon.dress_up.skirts import CORAL, MAGENTA, MIDNIGHT, MINT, PEACH, PEACOCK_BLUE

_RIGHT_HALF = rect(-1.5, -400, 500, 1200)  # A little more than half, so that the two halves overlap.


@dataclass(frozen=True)
class Outfit:
    """`top`, `border`, `trim`, `drape` and `veil` are colours, and `weave` is a kind of `motifs.fabric`."""

    skirt: Callable
    top: str
    border: str
    neckline: Shape
    sleeve: Callable
    weave: str
    dupatta: Callable = None
    drape: str = None
    veil: str = None
    hem: float = tops.CROPPED
    trim: str = GOLD
    symmetric: bool = True


OUTFITS = (
    Outfit(skirts.palace_arches, CRIMSON, EMERALD, tops.ROUND, tops.short_sleeve, "buti", tops.across_chest, EMERALD, "#ff5a5a"),
    Outfit(skirts.peacock_train, PEACOCK_BLUE, TEAL, tops.SWEETHEART, tops.cap_sleeve, "paisley", tops.over_shoulder, "#22c7a8"),
    Outfit(skirts.lotus_petals, "#ff8fc0", MAGENTA, tops.SCALLOPED, tops.puff_sleeve, "flowers", veil="#ffd6e8", hem=tops.FULL),
    Outfit(skirts.temple_sari, MAGENTA, MAGENTA, tops.ROUND, tops.elbow_sleeve, "dots", tops.pallu, EMERALD, symmetric=False),
    Outfit(skirts.mirror_work, SAFFRON, TEAL, tops.SQUARE, tops.short_sleeve, "bandhani", tops.front_fan, MAGENTA, "#f0409a"),
    Outfit(skirts.sharara, MINT, CORAL, tops.VEE, tops.frilled_sleeve, "flowers", tops.stole, PEACH, hem=tops.FULL),
    Outfit(skirts.fishtail, "#8a4ad8", PLUM, tops.BOAT, tops.cap_sleeve, "stars", tops.over_shoulder, "#d9b8ff", trim=SILVER),
    Outfit(skirts.open_coat, "#a81644", EMERALD, tops.HIGH, tops.long_sleeve, "paisley", veil="#ffe9b8", hem=tops.FULL),
    Outfit(skirts.sunrise_ruffles, "#ffc428", CORAL, tops.SWEETHEART, tops.frilled_sleeve, "dots", tops.across_chest, CORAL, trim=CREAM),
    Outfit(skirts.night_procession, MIDNIGHT, CRIMSON, tops.VEE, tops.long_sleeve, "stars", tops.across_chest, "#9a5ae0", "#8f7af5"),
)


def add_pair(figure, name, bone, drawing, **order):
    """One name for a drawing and its mirror image. "*" in `bone` stands for the side."""
    for side, sign in SIDES.items():
        figure.slot(f"{name}/{side}", bone.replace("*", side), drawing, flipped=sign < 0, **order)


def add_halves(figure, name, bone, drawing, **order):
    """A symmetric drawing, of which the page holds only one half."""
    add_pair(figure, name, bone, drawing.clipped(_RIGHT_HALF), **order)


def _add_veil(figure, name, color):
    """All veils share one white cloth, which the slot tints, and one layer of goldwork."""
    add_halves(figure, f"{name}/veil", "veil", figure.on_head(cast_skirts.veil_cloth(WHITE)), before="hair_back")
    goldwork = cast_skirts.veil_goldwork(figure.person.but(bottom=MAROON))
    add_halves(figure, f"{name}/goldwork", "veil", figure.on_head(goldwork), before="hair_back")
    for side in SIDES:
        figure.stand(tint(f"{name}/veil/{side}", color))


def add_outfit(figure, number):
    """Adds the slots of outfit 1 to 10 to a figure that has those of the default dress."""
    outfit, person, suffix = OUTFITS[number - 1], figure.person, f"0{number}"
    if outfit.symmetric:
        add_halves(figure, suffix, "skirt", outfit.skirt(), after="00")
    else:
        figure.slot(suffix, "skirt", outfit.skirt(), after="00")
    figure.slot(f"Choli_{suffix}", "chest", tops.blouse(person, outfit), after="Choli_00")
    if outfit.dupatta:
        figure.slot(f"C_{suffix}", "chest", outfit.dupatta(person, outfit), after="C_00")
    if outfit.veil:
        _add_veil(figure, f"C_{suffix}", outfit.veil)
    for side, sign in SIDES.items():
        name = f"C_S_{side.upper()}_{suffix}"
        figure.slot(name, f"arm_{side}", outfit.sleeve(outfit), flipped=sign < 0, after=f"arm_{side}")
        if outfit.sleeve is tops.long_sleeve:
            lower = f"C_{side.upper()}_S_{suffix}" if number == len(OUTFITS) else f"{name}/forearm"
            figure.slot(lower, f"forearm_{side}", tops.forearm_sleeve(outfit), flipped=sign < 0, after=f"forearm_{side}")
