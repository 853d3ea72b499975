"""The panels' entries. Each is drawn by the function that draws what the bride will wear."""

from art.cast import poses
from art.kit.panels import tile
from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, WHITE, atlas, circle, cylinder, darker, edge, gilded, group, line, mirror, path,
                     picture, shaded, wire)
from art.cast import hands, limbs
from art.scenes.salon.dress_up import bride, close_up
from art.scenes.salon.dress_up.outfits import OUTFITS, add_outfit
from art.scenes.salon.jewellery.body import BANGLES, BELTS, NECKLACES
from art.scenes.salon.jewellery.face import EARRINGS, NOSE_RINGS
from art.scenes.salon.jewellery.head import BINDIS, HAIR_ORNAMENTS

ITEM, DRESS, CATEGORY = (128, 136), (128, 148), (106, 132)
_VELVET = "#43307e"


def _fitted(drawing, most):
    """Centred, and as large as a tile allows, up to the zoom `most`."""
    left, top, width, height = atlas.measure([drawing])[0]
    return drawing.at(-left - width / 2, -top - height / 2).scaled(min(most, 102 / width, 108 / height))


def _on_velvet(drawing):
    return tile(*ITEM, _VELVET, drawing)


def nothing():
    """The entry that takes an ornament off."""
    sign = circle(0, 0, 31) + line((-22, 22), (22, -22))
    return tile(*ITEM, CREAM, sign.stroke(edge(CRIMSON), 12) + sign.stroke(CRIMSON, 8.5))


def dress(index):
    model = bride.model()
    before = {slot.name for slot in model.slots}
    add_outfit(model, index + 1)
    worn = {slot.name for slot in model.slots if slot.name not in before and slot.bone != "veil"}
    form = shaded(path("M 0 -190 H 15 Q 16 -168 50 -156 L 42 10 H 0").symmetric(), "#e8c9a8") + gilded(circle(0, -200, 15))
    still = form.at(model.spot("chest"), scale=model.scale) + model.still(model.arms(24, 0), worn)
    return tile(*DRESS, CREAM, still.at(0, 73, 0.213))


def belt(index):
    return _on_velvet(_fitted(BELTS[index](), 1.2))


def hair_ornament(index):
    return _on_face(HAIR_ORNAMENTS[index](), (0, -62), 0.56)


def necklace(index):
    bust = path("M 0 -200 H 17 Q 16 -170 52 -160 Q 56 -110 26 -78 H 0").symmetric()
    return _on_velvet((bust.fill(cylinder(darker(_VELVET, 0.35)), outline=GOLD, width=0.8) + NECKLACES[index]()).at(0, 168, 1.27))


def bangles(index):
    person = bride.PERSON
    wrist = limbs.arm_lengths(person)[1]
    arm = group(limbs.forearm(person).at(0, -wrist), hands.hand(person, "flat"), BANGLES[index]().at(0, -7))
    return _on_velvet(arm.at(0, 26).at(0, 0, 1.6, -20))


def nose_ring(index):
    return _on_face(NOSE_RINGS[index](), (34, 56), 1.25)


def earrings(index):
    return _on_velvet(_fitted(mirror(EARRINGS[index]().at(25, 0)), 1.5))


def bindi(index):
    return _on_face(BINDIS[index](), (0, -20), 1.5)


def _on_face(ornament, centre, zoom):
    """What is too small or too strange to know by itself is shown where it is worn."""
    face = close_up.sitter().portrait(slots=("hair_back", "body", "ears", "head", "features", "eyes", "brows", "mouth", "hair"))
    return _on_velvet((face + ornament).at(-centre[0], -centre[1]).scaled(zoom))


def _dress_category():
    model = bride.model()
    add_outfit(model, 1)
    shown = {slot.name for slot in model.slots} - bride.DEFAULT_DRESS
    return tile(*CATEGORY, BLUSH, model.still(poses.namaste(model), shown).at(0, 66, 0.157))


def _category(drawing):
    return tile(*CATEGORY, BLUSH, drawing)


def _alone(draw, most=2):
    return lambda: _category(_fitted(draw(), most).scaled(0.8))


_HAIR_CATEGORY = _alone(HAIR_ORNAMENTS[0])
_NECKLACE_CATEGORY = _alone(NECKLACES[0])
_EARRINGS_CATEGORY = _alone(lambda: mirror(EARRINGS[0]().at(22, 0)))


def _face_category(ornament, centre, zoom):
    face = close_up.sitter().portrait(slots=("hair_back", "body", "ears", "head", "features", "eyes", "brows", "mouth", "hair"))
    return _category((face + ornament()).at(-centre[0], -centre[1]).scaled(zoom))


def _bangle_category():
    from art.lib.motifs import bangle
    return _category(group(bangle(34, color, 8).at(0, 26 - 13 * i) for i, color in enumerate((GOLD, CRIMSON, "#14b0a0", CRIMSON, GOLD))))


# Each category is its thumbnail and its items.
_HAIR = (lambda: _face_category(HAIR_ORNAMENTS[0], (0, -62), 0.62), hair_ornament)
_NECKLACE = (_NECKLACE_CATEGORY, necklace)
_NOSE_RING = (lambda: _face_category(NOSE_RINGS[0], (22, 58), 0.85), nose_ring)
_EARRINGS = (_EARRINGS_CATEGORY, earrings)
_DRESS_UP = ((_alone(BELTS[0]), belt), _HAIR, _NECKLACE, (_bangle_category, bangles), _NOSE_RING, _EARRINGS)
_JEWELLERY = ((lambda: _face_category(BINDIS[0], (0, -14), 0.66), bindi), _EARRINGS, _NECKLACE, _NOSE_RING, _HAIR)


def _ornament_files(categories, first, thumbnails, items):
    for number, (thumbnail, item) in enumerate(categories, first):
        yield picture(f"{thumbnails}_{number}.png", CATEGORY, thumbnail)
        yield picture(f"{items}_{number}_0.png", ITEM, nothing)
        for index in range(10):
            yield picture(f"{items}_{number}_{index + 1}.png", ITEM, item, index)


def assets():
    yield picture("WD_MainPanel_Thumb_1.png", CATEGORY, _dress_category)
    for index in range(len(OUTFITS)):
        yield picture(f"WD_SubPanel_1_{index}.png", DRESS, dress, index)
    yield from _ornament_files(_DRESS_UP, 2, "WD_MainPanel_Thumb", "WD_SubPanel")
    yield from _ornament_files(_JEWELLERY, 1, "WJD_MainThumb", "WJD_Panel")
