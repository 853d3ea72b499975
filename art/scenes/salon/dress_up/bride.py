"""The skeleton "final": the bride in her party dress, who is a guest at the sangeet and the model of the dress-up.

She is drawn for the dress-up, which shows her unscaled at (512, -10) with her ornaments at its burst points. That is
too tall for the sangeet, which first plays "Guest_Size". No other animation may move the root.

Her whole wardrobe is there as slots, which the dress-up shows and hides by name. The sangeet sees the set-up pose, so
there all but her party things are transparent. Those lie on a second page, which the sangeet never loads.
"""

from dataclasses import replace

from art.cast import dances, face, jewels, limbs, motions, people, poses, skirts, trunk
from art.cast.figure import SIDES, Figure
from art.lib.animation import bone, hold, oscillate, pulse, steps
from art.lib.skeleton import skeleton
from art.scenes.salon.dress_up.outfits import OUTFITS, add_outfit, add_pair
from art.scenes.salon.dress_up.skirts import waistband
from art.scenes.salon.jewellery.body import BANGLES, BELTS, NECKLACES
from art.scenes.salon.jewellery.face import EARRINGS, NOSE_RINGS
from art.scenes.salon.jewellery.head import HAIR_ORNAMENTS

PERSON = people.BRIDE_PARTY.but(build=replace(people.SLENDER, head=0.8), hair_style="bun")  # Loose hair would hide her sleeves.
GROUND, HEIGHT = 52, 714
GUEST_HEIGHT = 604  # Her head stays under her bar on the dance floor, and on the screen in the audience.
DEFAULT_DRESS = {"00", "Choli_00", "C_00", "C_S_L_00", "C_S_R_00"}
_PARTY_JEWELS = {"T01", "ER01", "B01"}


def model():
    """The bride in the default dress, part by part."""
    bride = Figure(PERSON.without("tikka", "earrings", "necklace", "bangles", "bindi"), height=HEIGHT, at=(0, GROUND), slack=2)
    bride.slot("00", "skirt", skirts.lehenga(PERSON, belted=False) + waistband(), after="skirt")
    bride.slot("Choli_00", "chest", trunk.top(PERSON), after="top")
    bride.slot("C_00", "chest", trunk.drape(PERSON), after="drape")
    bride.remove("skirt", "top", "drape")
    for side, sign in SIDES.items():
        bride.pictures(f"arm_{side}")[f"arm_{side}"] = limbs.upper_arm(PERSON.but(outfit="wrap"))
        bride.slot(f"C_S_{side.upper()}_00", f"arm_{side}", limbs.sleeve(PERSON), flipped=sign < 0, after=f"arm_{side}")
    return bride


def add_ornaments(bride, number):
    """Adds the slots of the set of ornaments 1 to 10."""
    index, suffix = number - 1, f"0{number}"
    wrist = limbs.arm_lengths(PERSON)[1] - 7
    bride.slot(f"K_{suffix}", "skirt", BELTS[index]().at(0, -23 / bride.scale), before="necklace")  # At the waist.
    bride.slot(f"N{suffix}", "chest", NECKLACES[index](), after="necklace")
    bride.slot(f"NR{suffix}", "face", bride.on_head(NOSE_RINGS[index]()), before="hair")
    bride.slot(f"T{suffix}", "hairline", bride.on_head(HAIR_ORNAMENTS[index]()), after="hair")
    add_pair(bride, f"ER{suffix}", "earring_*", bride.on_head(EARRINGS[index]()), after="hair")
    add_pair(bride, f"B{suffix}", "forearm_*", BANGLES[index]().at(0, wrist))


def _add_wardrobe(bride):
    bride.slot("DF_Kandoro", "skirt", skirts.belt(PERSON), after="00")
    bride.slot("DF_Necklesh", "chest", jewels.necklace(PERSON), after="necklace")
    bride.slot("bindi", "face", bride.on_head(face.bindi()), after="features")
    worn = {slot.name for slot in bride.slots} | _PARTY_JEWELS
    for number in range(1, len(OUTFITS) + 1):
        add_outfit(bride, number)
        add_ornaments(bride, number)
    bride.conceal(*(slot.name for slot in bride.slots if slot.written_name not in worn))


def _add_dress_up_animations(bride):
    for name in ("Left", "Down", "Up"):
        bride.animate(name, 2.4, motions.look(name.lower()), motions.alive())
    swish = hold(bride.arms(34, 14, "mudra", 30) | poses.JOY, ramp=0.5)
    shy = poses.hand_to_cheek(bride, "l") | poses.lean(1) | poses.SMILE
    admiring = poses.presenting(bride, "l", "mudra") | poses.lean(-1) | poses.looking("left")
    bride.animate("pose", 2.6, motions.bow(bride), motions.alive())
    bride.animate("pose_2", 2.6, swish, oscillate("skirt", "rotate", 2.4, 2), pulse("skirt", "scale_x", 0.08, 2), motions.sway(2, 2))
    bride.animate("pose_3", 2.4, hold(shy, ramp=0.55), motions.alive())
    bride.animate("pose_4", 2.4, hold(admiring, ramp=0.5), oscillate("hand_l", "rotate", 12, 3, fade=0.6), motions.alive())


def _add_sangeet_animations(bride):
    bride.lasting.add("root")
    bride.animate("Guest_Size", 0.01, steps((0, bone("root", scale=GUEST_HEIGHT / HEIGHT))))
    bride.animate("Laugh", 2.2, hold(poses.hand_on_heart(bride, "l"), ramp=0.45), motions.laugh(), motions.alive())
    bride.animate("Right", 2.4, motions.look("right"), motions.alive())
    bride.animate("Smile", 2.4, motions.smile(), hold(poses.hand_to_cheek(bride, "l"), ramp=0.55), motions.alive())
    bride.animate("Dance_1", 3.96, dances.lotus_bloom(bride))
    bride.animate("Dance_2", 4.62, dances.kathak(bride, 6))


def final():
    bride = model()
    _add_wardrobe(bride)
    bride.stand(poses.hand_on_hip(bride, "r"))
    bride.animate("Idle", 2.5, motions.alive())
    bride.animate("Idle_EB", 2.5, motions.alive(), motions.blink(0.9))
    _add_dress_up_animations(bride)
    _add_sangeet_animations(bride)
    return bride


def assets():
    yield skeleton("final", final, wardrobe=True)
