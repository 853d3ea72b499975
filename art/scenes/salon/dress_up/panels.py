"""The entries of both scenes' panels. Each item is drawn by the function that draws what the bride will wear."""

from functools import cache

from art.cast import hands, limbs, poses
from art.kit.panels import tile
from art.lib import BLUSH, CREAM, CRIMSON, GOLD, TEAL, atlas, circle, gilded, group, mirror, path, picture, shaded
from art.lib.motifs import bangle
from art.scenes.salon.dress_up import bride, close_up
from art.scenes.salon.dress_up.outfits import add_outfit
from art.scenes.salon.jewellery.body import BANGLES, BELTS, NECKLACES
from art.scenes.salon.jewellery.face import EARRINGS, NOSE_RINGS
from art.scenes.salon.jewellery.head import BINDIS, HAIR_ORNAMENTS
from art.scenes.salon.none_tile import none_tile

ITEM, CATEGORY = (126, 140), (112, 138)
CHOICES = 10
_VELVET = "#2f5fb0"


def _fitted(drawing, most=2, room=(98, 106)):
    """Centred, and as large as there is room for, up to the zoom `most`."""
    left, top, width, height = atlas.measure([drawing])[0]
    return drawing.at(-left - width / 2, -top - height / 2).scaled(min(most, room[0] / width, room[1] / height))


@cache
def _face():
    return close_up.sitter().portrait(slots=("hair_back", "body", "ears", "head", "features", "eyes", "brows", "mouth", "hair"))


def _on_face(ornament, centre, zoom):
    """What is too small or too strange to know by itself is shown where it is worn."""
    return (_face() + ornament).at(-centre[0], -centre[1]).scaled(zoom)


def _item(drawing):
    return tile(*ITEM, _VELVET, drawing)


def _category(drawing):
    return tile(*CATEGORY, BLUSH, drawing)


def dress(index):
    """An outfit on a dressmaker's form."""
    model = bride.model()
    before = {slot.name for slot in model.slots}
    add_outfit(model, index + 1)
    worn = {slot.name for slot in model.slots if slot.name not in before and slot.bone != "veil"}
    form = shaded(path("M 0 -190 H 15 Q 16 -168 50 -156 L 42 10 H 0").symmetric(), "#e8c9a8") + gilded(circle(0, -196, 13))
    still = form.at(model.spot("chest"), scale=model.scale) + model.still(model.arms(24, 0), worn)
    return tile(*ITEM, CREAM, still.at(0, 63, 0.192))


def belt(index):
    return _item(_fitted(BELTS[index]()))


def hair_ornament(index):
    return _item(_on_face(HAIR_ORNAMENTS[index](), (0, -66), 0.54))


def necklace(index):
    return _item(_fitted(NECKLACES[index]()))


def bangles(index):
    wrist = limbs.arm_lengths(bride.PERSON)[1]
    arm = group(limbs.forearm(bride.PERSON).at(0, -wrist), hands.hand(bride.PERSON, "open"), BANGLES[index]().at(0, -7))
    return _item(arm.at(0, -4).at(0, 0, 1.02, -150))


def nose_ring(index):
    return _item(_on_face(NOSE_RINGS[index](), (27, 66), 1.3))


def earrings(index):
    return _item(_fitted(mirror(EARRINGS[index]().at(25, 0))))


def bindi(index):
    return tile(*ITEM, close_up.PERSON.skin, _fitted(BINDIS[index](), 2.6))


def _dressed_bride():
    model = bride.model()
    add_outfit(model, 1)
    model.remove(*bride.DEFAULT_DRESS)
    return model.still(poses.namaste(model)).at(0, 64, 0.156)


def _bangle_pile():
    return group(bangle(34, color, 8).at(0, 26 - 13 * level) for level, color in enumerate((GOLD, CRIMSON, TEAL, CRIMSON, GOLD)))


def _emblem(drawing):
    return _fitted(drawing, room=(86, 96))


# A category is what its thumbnail shows, and what draws its items.
_BELT = (lambda: _emblem(BELTS[9]()), belt)
_HAIR = (lambda: _on_face(HAIR_ORNAMENTS[4](), (0, -54), 0.5), hair_ornament)
_NECKLACE = (lambda: _emblem(NECKLACES[0]()), necklace)
_BANGLES = (_bangle_pile, bangles)
_NOSE_RING = (lambda: _on_face(NOSE_RINGS[0](), (16, 68), 1.05), nose_ring)
_EARRINGS = (lambda: _emblem(mirror(EARRINGS[0]().at(22, 0))), earrings)
_BINDI = (lambda: _on_face(BINDIS[0](), (0, -12), 0.66), bindi)


def _ornament_files(thumbnails, items, first, *categories):
    for number, (emblem, item) in enumerate(categories, first):
        yield picture(f"{thumbnails}_{number}.png", CATEGORY, lambda emblem=emblem: _category(emblem()))
        yield picture(f"{items}_{number}_0.png", ITEM, none_tile, ITEM)
        for index in range(CHOICES):
            yield picture(f"{items}_{number}_{index + 1}.png", ITEM, item, index)


def assets():
    yield picture("WD_MainPanel_Thumb_1.png", CATEGORY, lambda: _category(_dressed_bride()))
    for index in range(CHOICES):
        yield picture(f"WD_SubPanel_1_{index}.png", ITEM, dress, index)
    yield from _ornament_files("WD_MainPanel_Thumb", "WD_SubPanel", 2, _BELT, _HAIR, _NECKLACE, _BANGLES, _NOSE_RING, _EARRINGS)
    yield from _ornament_files("WJD_MainThumb", "WJD_Panel", 1, _BINDI, _EARRINGS, _NECKLACE, _NOSE_RING, _HAIR)
