"""The makeup scene's files: the layers of the face, a tile for every look, and the categories' thumbnails."""

from art.cast import eyes, face
from art.kit.panels import tile
from art.lib import BLUSH, CREAM, CRIMSON, PINK, SKY, background, group, lighter, mirror, picture, placed
from art.scenes.salon.makeup import bride, cosmetics, room
from art.scenes.salon.makeup.bride import BRIDE
from art.scenes.salon.makeup.colour_looks import BLUSHERS, LIPSTICKS
from art.scenes.salon.makeup.eye_looks import LASHES, LENSES, LINERS, SHADOW_COLORS, SHADOWS, eye
from art.scenes.salon.makeup.hair_looks import STYLES
from art.scenes.salon.none_tile import none_tile

ITEM, THUMBNAIL = (126, 140), (112, 136)
_SKIN = lighter(BRIDE.skin, 0.12)


def _on_both_eyes(look):
    return mirror(look().at(eyes.EYE))


def _lenses(look):
    """They are not mirrored, since both catch the same light."""
    x, y = eyes.EYE
    return group(look().at(side * x, y - 0.5) for side in (-1, 1))


def _hair(style):
    behind, in_front = style()
    return bride.behind_her(behind) + in_front


def _layer(name, position, size, draw, *arguments):
    return placed(name, position, size, lambda: bride.on_stage(draw(*arguments)))


def _looks(category, position, size, looks, wear=lambda look: look(), first=0):
    for number, look in enumerate(looks, first):
        # The scene knows the natural liner by another name, and the brows by that one.
        name = "Makeup_Character_2.png" if (category, number) == (3, 0) else f"Makeup_Used_{category}_{number}.png"
        yield _layer(name, position, size, wear, look)


def _face():
    yield _layer("Makeup_Character_1.png", (496, 288), (480, 790), bride.with_eye_holes)
    yield _layer("Makeup_Character_3.png", (500, 464), (280, 110), bride.whites)
    yield _layer("Makeup_Used_3_0.png", (500, 508), (270, 76), bride.brows)
    yield from _looks(1, (499, 383), (330, 120), BLUSHERS, first=1)
    yield from _looks(2, (501, 464), (230, 100), LENSES, _lenses)
    yield from _looks(3, (502, 464), (330, 200), LINERS, _on_both_eyes)
    yield from _looks(4, (501, 471), (330, 136), LASHES, _on_both_eyes)
    yield from _looks(5, (501, 478), (330, 150), SHADOWS, _on_both_eyes, first=1)
    yield from _looks(6, (500, 221), (700, 1094), STYLES, _hair)
    yield from _looks(7, (500, 339), (130, 100), LIPSTICKS)


def _portrait(style):
    behind, in_front = style()
    return group(behind, bride.bust(), face.bare(BRIDE), face.features(BRIDE), eyes.eyes(BRIDE), bride.brows(),
                 LIPSTICKS[0](), in_front)


def _blusher_tile(look):
    emblem = look.charm and look.charm.scaled(1.7).at(-4, 3)
    return CREAM, cosmetics.compact(look.color, emblem).at(-3, -12) + cosmetics.powder_brush(look.color).at(6, 36, 0.8, 68)


def _lens_tile(look):
    return lighter(SKY, 0.6), cosmetics.lens_dish(look())


def _liner_tile(look):
    return _SKIN, eye(liner=look).at(-13, 22, 1.3)


def _lashes_tile(look):
    return _SKIN, eye(lashes=look).at(-12, 20, 1.3)


def _shadow_tile(look):
    colors = SHADOW_COLORS[SHADOWS.index(look)]
    return _SKIN, eye(shadow=look).at(-8, 0, 1.1) + cosmetics.pans(colors).at(0, 42)


def _hair_tile(style):
    return lighter(SKY, 0.55), _portrait(style).at(0, -6, 0.32)


def _lipstick_tile(look):
    lips = look.lips().at(0, -31, 1.55)
    return lighter(BLUSH, 0.6), lips + cosmetics.lipstick(look.color).at(0, 24, 0.9, 66)


def _tile(size, draw, *arguments):
    color, content = draw(*arguments)
    return tile(*size, color, content)


def _items():
    """A category's items by their numbers; None stands for taking its powder off."""
    categories = ((_blusher_tile, (None, *BLUSHERS)), (_lens_tile, LENSES[1:]), (_liner_tile, LINERS[1:]),
                  (_lashes_tile, LASHES[1:]), (_shadow_tile, (None, *SHADOWS[1:])), (_hair_tile, STYLES[1:]),
                  (_lipstick_tile, LIPSTICKS[1:]))
    for category, (draw, looks) in enumerate(categories, 1):
        for number, look in enumerate(looks):
            drawing = (_tile, ITEM, draw, look) if look else (none_tile, ITEM)
            yield picture(f"Makeup_Panel_{category}_{number}.png", ITEM, *drawing)


_CATEGORIES = (
    lambda: cosmetics.compact(PINK).at(-5, -14, 0.82) + cosmetics.powder_brush().at(12, 16, 0.85, 32),
    lambda: group(cosmetics.lens_dish(LENSES[number]()).at(x, y, 0.58) for number, x, y in ((2, -13, -24), (1, 13, 22))),
    lambda: eye(liner=LINERS[1]).at(-8, -6, 0.95) + cosmetics.liner_pen().at(0, 34, 0.8, 76),
    lambda: eye(lashes=LASHES[2]).at(-6, -14, 0.85) + cosmetics.mascara().at(0, 31, 0.72, 84),
    lambda: cosmetics.palette().scaled(0.95),
    lambda: _portrait(STYLES[3]).at(0, -10, 0.28) + cosmetics.comb().at(14, 36, 0.7, -20),
    lambda: cosmetics.lipstick(PINK).at(-17, 4, 0.85, -12) + cosmetics.lipstick(CRIMSON).at(15, 0, 1, 10),
)


def assets():
    yield background("Makeup_Bg_Ipad.png", room.dressing_room)
    yield from _face()
    yield from _items()
    for number, draw in enumerate(_CATEGORIES, 1):
        yield picture(f"Makeup_MainThumb_{number}.png", THUMBNAIL, lambda draw: tile(*THUMBNAIL, "#ffe6dc", draw()), draw)
