"""The skeleton "view-01": the bride from the waist up, with all her jewellery as slots that the scene shows by name."""

from art.cast import cloth, motions, people, poses, skirts, trunk
from art.cast.figure import SIDES, Figure
from art.lib import darker, glow, group, lighter, mirror, path
from art.lib.animation import during, hold, oscillate
from art.lib.skeleton import skeleton
from art.scenes.salon.dress_up.outfits import add_halves, add_pair
from art.scenes.salon.jewellery.body import NECKLACES
from art.scenes.salon.jewellery.face import EARRINGS, NOSE_RINGS
from art.scenes.salon.jewellery.head import BINDIS, HAIR_ORNAMENTS

PERSON = people.BRIDE.but(top="#0c6470").without().wearing("veil", "henna", "make_up", "bangles")
_HEIGHT = 1720
_FEET = (12, -1003)  # From the scene's (493, -25), so that her jewellery lies at its burst points.


def _blouse():
    """Plain, and cut wide at the neck, so that nothing vies with a necklace."""
    half, color = path("M 0 -122 C 26 -122 46 -136 46 -160"), PERSON.top
    shape, _ = trunk.bodice(PERSON, half, 14)
    modelling = glow(27, -92, 26, lighter(color, 0.6), 0.3) + glow(28, -62, 28, darker(color), 0.4, 11)
    return group(cloth.outlined(shape, color), shape.fill(cloth.sprigs(PERSON, 22, lighter(color, 0.35))), mirror(modelling),
                 cloth.braid(half.flipped().reversed().then(half), 3.4, darker(color, 0.25)))


def sitter():
    """The bride without jewellery. Her hands rest below the screen."""
    bride = Figure(PERSON, height=_HEIGHT, at=_FEET, floor=0, slack=1.5)
    bride.pictures("top")["top"] = _blouse()
    bride.remove("veil")
    add_halves(bride, "veil", "veil", bride.on_head(skirts.veil(PERSON)), before="hair_back")
    return bride.stand(bride.arms(13, -42, "relaxed"))


def _moved(bride, drawing, right, up):
    """A drawing moved by screen pixels."""
    return drawing.at(right / bride.scale, -up / bride.scale)


def add_jewellery(bride, number):
    """Adds the slots of the set 1 to 10. The bindi sits between the brows and the earrings hang close to the jaw,
    where the scene's bursts for them go off."""
    index, suffix = number - 1, f"{number:02}"
    bride.slot(f"B{suffix}", "face", _moved(bride, bride.on_head(BINDIS[index]()), 0, -16), after="brows")
    bride.slot(f"N{suffix}", "chest", NECKLACES[index](), after="necklace")
    bride.slot(f"NR{suffix}", "face", bride.on_head(NOSE_RINGS[index]()), before="hair")
    bride.slot(f"T{suffix}", "hairline", bride.on_head(HAIR_ORNAMENTS[index]()), after="hair")
    add_pair(bride, f"ER{suffix}", "earring_*", _moved(bride, bride.on_head(EARRINGS[index]()), -28, -17), after="hair")


def _touching(bride, side, pose, glance):
    """She raises a hand to an ornament, settles it and beams."""
    settle = during(0.8, 1.9, oscillate(f"hand_{side}", "rotate", 4, 2))
    return hold(pose | glance, ramp=0.8), settle, during(1.5, 2.7, hold(poses.SMILE, ramp=0.2)), motions.alive()


def view():
    bride = sitter()
    unadorned = {slot.name for slot in bride.slots}
    for number in range(1, len(BINDIS) + 1):
        add_jewellery(bride, number)
    bride.conceal(*(slot.name for slot in bride.slots if slot.name not in unadorned))
    bride.animate("Idle", 2.5, motions.alive())
    bride.animate("Idle_EB", 2.5, motions.alive(), motions.blink(0.9))
    for name in ("Left", "Right", "Up", "Down"):
        bride.animate(name, 2.4, motions.look(name.lower()), motions.alive())
    to_ear, to_brow = bride.arm("r", 44, 138, "flat", 22), bride.arm("l", 118, 72, "flat", 30)
    swing = (oscillate(f"earring_{side}", "rotate", 12, 4) for side in SIDES)
    bride.animate("Aply_Earing", 2.8, *_touching(bride, "r", to_ear, poses.looking("right")), *swing)
    bride.animate("Aply_Nacklesh", 2.8, *_touching(bride, "l", bride.reach("l", (52, -44), "flat", -140), poses.looking("down")))
    bride.animate("Aply_Tika", 2.8, *_touching(bride, "l", to_brow, poses.looking("up")))
    return bride


def assets():
    yield skeleton("view-01", view, wardrobe=True)
