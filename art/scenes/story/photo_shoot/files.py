"""The photo shoot's pictures. Its layer is not squeezed, so all are drawn as they should look and then narrowed."""

from art.kit.panels import tile, tray
from art.lib import HEIGHT, MIDDLE, UNSQUEEZED, WIDTH, group, mirror, picture, soft_shadow
from art.scenes.story.photo_shoot.carpets import CARPETS
from art.scenes.story.photo_shoot.entrance import aisle, entrance
from art.scenes.story.photo_shoot.gates import GATES
from art.scenes.story.photo_shoot.ornaments import DECORATIONS, FLOWERS, brass_lamp, jumbo, stacked_pots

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
    return mirror(_standing(draw).at(386, 672))


def _lining_the_aisle(draw):
    one = _standing(draw).shared()
    return mirror(group(one.at(aisle(y) + 50 * size, y, size) for y, size in ((594, 0.56), (668, 0.72), (760, 0.9))))


# For each category: its designs, how they are set out, and the position and size of the result.
_RESULTS = ((GATES, _alone, (521, 517), (830, 620)),
            (CARPETS, _alone, (505, 384), (540, 768)),
            (DECORATIONS, _pair, (491, 157), (1090, 630)),
            (FLOWERS, _lining_the_aisle, (490, 156), (780, 320)))

# For each category: its tile's colour, and the top and bottom of what a tile shows. Tall things show their upper part.
# The tiles are pale, so that it is plain to see when the scene greys one.
_VIEWS = (("#dcccff", -40, 590), ("#ffe9d0", 490, 820), ("#a8e4f0", -385, -130), ("#fdf6cf", -140, 16))
_OWN_VIEWS = {jumbo: (-220, 20), brass_lamp: (-345, -85), stacked_pots: (-340, -80)}


def _thumbnail(size, draw, color, top, bottom):
    top, bottom = _OWN_VIEWS.get(draw, (top, bottom))
    return tile(*size, color, draw().at(0, -(top + bottom) / 2).scaled((size[1] - 6) / (bottom - top)))


def _tile(name, size, draw, view):
    return picture(name, size, _thumbnail, size, draw, *view, narrow=UNSQUEEZED)


def _tray(position, size):
    return tray(*size).at(_spot(*position))


def assets():
    yield _placed("PhotoClick_Bg_Ipad.png", (MIDDLE, HEIGHT / 2), (WIDTH, HEIGHT), entrance)
    # The left tray ends behind its outer tiles, because the level button leaves no room above them.
    yield _placed("PhotoClick_Panel_L.png", (94, 434), (180, 500), _tray, (71, 423), (108, 450))
    yield _placed("PhotoClick_Panel_R.png", (949, 434), (200, 620), _tray, (962, 425), (160, 592))
    for category, ((designs, arrange, position, size), view) in enumerate(zip(_RESULTS, _VIEWS), 1):
        emblem = jumbo if jumbo in designs else designs[0]
        yield _tile(f"PhotoClick_MainPanel_{category}.png", _CATEGORY_TILE, emblem, view)
        for number, draw in enumerate(designs, 1):
            yield _placed(f"PhotoClick_UsedItem_{category}_{number}.png", position, size, arrange, draw)
            yield _tile(f"PhotoClick_PanelItem_{category}_{number}.png", _ITEM_TILE, draw, view)
