"""The photo shoot's pictures. Its layer is not squeezed, so all are drawn as they should look and then narrowed."""

from art.kit.panels import tile, tray
from art.lib import HEIGHT, MIDDLE, PLUM, UNSQUEEZED, WIDTH, group, mirror, picture, soft_shadow
from art.scenes.story.photo_shoot.carpets import CARPETS
from art.scenes.story.photo_shoot.entrance import aisle, entrance
from art.scenes.story.photo_shoot.gates import GATES
from art.scenes.story.photo_shoot.ornaments import DECORATIONS, FLOWERS, jumbo

_CATEGORY_TILE, _ITEM_TILE = (130, 88), (130, 106)


def _spot(x, y):
    """Where a position in the layer lies in the drawing."""
    return (x - MIDDLE) / UNSQUEEZED, HEIGHT - y


def _placed(name, position, size, draw, *arguments):
    return picture(name, size, draw, *arguments, centre=_spot(*position), narrow=UNSQUEEZED)


def _alone(draw):
    return draw()


def _standing(draw):
    return soft_shadow(0, 0, 72) + draw()


def _pair(draw):
    return mirror(_standing(draw).at(386, 694))


def _lining_the_aisle(draw):
    one = _standing(draw).shared()
    return mirror(group(one.at(aisle(y) + 50 * size, y, size) for y, size in ((600, 0.62), (670, 0.8), (760, 1))))


# For each category: its designs, how they are set out, and the position and size of the result.
_RESULTS = ((GATES, _alone, (521, 517), (800, 620)),
            (CARPETS, _alone, (505, 384), (540, 768)),
            (DECORATIONS, _pair, (491, 157), (1090, 560)),
            (FLOWERS, _lining_the_aisle, (490, 156), (780, 320)))

# For each category: its tile's colour, the height of a design's middle, and the height that a tile must show.
_VIEWS = (("#d4f0f7", 280, 600), ("#ffe9d0", 656, 330), ("#e9dcff", -168, 400), ("#fdf6cf", -62, 150))
_SHORT_VIEWS = {jumbo: (-96, 250)}


def _thumbnail(size, draw, color, middle, height):
    middle, height = _SHORT_VIEWS.get(draw, (middle, height))
    return tile(*size, color, draw().at(0, -middle).scaled((size[1] - 6) / height))


def _tray(position, size):
    return tray(*size, PLUM).at(_spot(*position))


def assets():
    yield _placed("PhotoClick_Bg_Ipad.png", (MIDDLE, HEIGHT / 2), (WIDTH, HEIGHT), entrance)
    yield _placed("PhotoClick_Panel_L.png", (94, 434), (230, 590), _tray, (71, 423), (164, 556))
    yield _placed("PhotoClick_Panel_R.png", (949, 434), (200, 620), _tray, (962, 425), (160, 592))
    for category, ((designs, arrange, position, size), view) in enumerate(zip(_RESULTS, _VIEWS), 1):
        emblem = jumbo if jumbo in designs else designs[0]
        yield picture(f"PhotoClick_MainPanel_{category}.png", _CATEGORY_TILE, _thumbnail, _CATEGORY_TILE, emblem, *view,
                      narrow=UNSQUEEZED)
        for number, draw in enumerate(designs, 1):
            yield _placed(f"PhotoClick_UsedItem_{category}_{number}.png", position, size, arrange, draw)
            yield picture(f"PhotoClick_PanelItem_{category}_{number}.png", _ITEM_TILE, _thumbnail, _ITEM_TILE, draw, *view,
                          narrow=UNSQUEEZED)
