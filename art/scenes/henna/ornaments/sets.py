"""The bracelets and anklets that the panel offers."""

from typing import Callable, NamedTuple

from art.kit.panels import tile
from art.lib import CRIMSON, EMERALD, MARIGOLD, PINK, PLUM, SAPPHIRE, SILVER, SKY, TEAL, picture, placed
from art.scenes.henna.ornaments import bracelets, heads
from art.scenes.henna.ornaments.heads import DIAMOND, Stones
from art.scenes.henna.ornaments.limbs import FOOT, FOOT_DROP, HAND
from art.scenes.henna.ornaments.showcase import THUMBNAIL, VELVET, lifted


class Piece(NamedTuple):
    """A bracelet or anklet. The game's sparkles count from the picture's corner, so `size` puts them on stones."""

    design: Callable
    head: Callable
    stones: Stones
    size: tuple

    def on(self, limb):
        """The piece as the limb wears it."""
        return self.design(limb, self.head, self.stones)


BRACELETS = (
    Piece(bracelets.medallion, heads.kundan, Stones(CRIMSON, EMERALD), (270, 590)),
    Piece(bracelets.festoons, heads.solitaire, Stones(SAPPHIRE, DIAMOND), (266, 590)),
    Piece(bracelets.creeper, heads.sprig, Stones(PINK, EMERALD), (338, 570)),
    Piece(bracelets.net, heads.lozenge, Stones(EMERALD, DIAMOND), (264, 588)),
    Piece(bracelets.showpiece, heads.peacock, Stones(PLUM, TEAL), (276, 580)),
    Piece(bracelets.gauntlet, heads.lotus, Stones(PINK, EMERALD), (256, 578)),
    Piece(bracelets.rays, heads.sun, Stones(MARIGOLD, CRIMSON), (290, 550)),
    Piece(bracelets.cascade, heads.crescent, Stones(CRIMSON, SAPPHIRE), (270, 582)),
    Piece(bracelets.garland, heads.heart, Stones(CRIMSON, PINK), (274, 594)),
    Piece(bracelets.flight, heads.butterfly, Stones(PLUM, PINK), (270, 584)),
    Piece(bracelets.fresh_flowers, None, Stones(CRIMSON, PINK), (270, 590)),
)
ANKLETS = (
    Piece(bracelets.medallion, heads.rosette, Stones(CRIMSON, TEAL, SILVER), (368, 848)),
    Piece(bracelets.festoons, heads.chimes, Stones(CRIMSON, EMERALD), (360, 850)),
    Piece(bracelets.creeper, heads.sprig, Stones(PLUM, EMERALD), (400, 868)),
    Piece(bracelets.net, heads.lozenge, Stones(CRIMSON, DIAMOND, SILVER), (366, 848)),
    Piece(bracelets.showpiece, heads.peacock, Stones(SAPPHIRE, EMERALD), (364, 850)),
    Piece(bracelets.gauntlet, heads.shell, Stones(PINK, TEAL), (352, 850)),
    Piece(bracelets.rays, heads.kundan, Stones(EMERALD, CRIMSON), (380, 868)),
    Piece(bracelets.cascade, heads.paisley, Stones(EMERALD, CRIMSON), (352, 850)),
    Piece(bracelets.garland, heads.starlet, Stones(SAPPHIRE, SKY, SILVER), (384, 848)),
    Piece(bracelets.flight, heads.fish, Stones(MARIGOLD, CRIMSON), (360, 852)),
    Piece(bracelets.fresh_flowers, None, Stones(MARIGOLD, CRIMSON), (360, 850)),
)


def thumbnail(piece, limb, centre, zoom):
    """The band and the centrepiece, on velvet."""
    return tile(*THUMBNAIL, VELVET, lifted(piece.on(limb).at(-centre[0], -centre[1]).scaled(zoom)))


def assets():
    for number, piece in enumerate(BRACELETS, 1):
        yield placed(f"HandDecoration_Used_2_{number}.png", (537, 239), piece.size, lambda p: lifted(p.on(HAND)), piece)
        yield picture(f"HandDecoration_Panel_2_{number}.png", THUMBNAIL, thumbnail, piece, HAND, (528, 556), 0.39)
    for number, piece in enumerate(ANKLETS, 1):
        yield placed(f"LegDecoration_Used_2_{number}.png", (502, 166), piece.size,
                     lambda p: lifted(p.on(FOOT)).at(0, FOOT_DROP), piece)
        yield picture(f"LegDecoration_PanelThumb_2_{number}.png", THUMBNAIL, thumbnail, piece, FOOT, (498, 536), 0.365)
