"""The ring ceremony's two skeletons: the bride opens the casket of rings, and then the couple exchange them."""

from art.cast import motions, poses
from art.cast.figure import SIDES
from art.cast.people import BRIDE_PARTY, GROOM
from art.lib import MIDDLE
from art.lib.animation import REST, bone, hold, keys, oscillate, show, steps, together
from art.lib.ensemble import Ensemble
from art.lib.skeleton import skeleton
from art.scenes.story.hearts import add_hearts
from art.scenes.story.rings import props
from art.scenes.story.rings.gestures import Partner, add_gleam, flash, standing
from art.scenes.story.rings.hall import NARROW

_HER_TURN, _HIS_TURN = 1.7, 2.0  # To be given a ring. The scene completes 3.7 s after the first begins.


def _staged(members, zoom, node_x, waist_y):
    """Centres them in the window, with her waist at the screen's y `waist_y`."""
    ensemble = Ensemble(members, scale=zoom, at=(MIDDLE - node_x, waist_y), floor=-24)
    return ensemble.stand(bone("root", scale_x=NARROW))


def _take_casket(her):
    her.bone("casket", "chest", (0, 34))
    her.slot("casket", "casket", {"shut": props.casket(False).scaled(1.25), "open": props.casket(True).scaled(1.25)},
             before="forearm_l")
    for side, stone in (("l", props.HER_STONE), ("r", props.HIS_STONE)):
        her.bone(f"ring_{side}", "casket", (SIDES[side] * 27, -76))
        her.slot(f"ring_{side}", f"ring_{side}", props.held_ring(stone).scaled(2.4), shown=None)
        add_gleam(her, f"gleam_{side}", f"ring_{side}", 1.6)
        her.stand(bone(f"ring_{side}", scale=0.5) | her.reach(side, (116, 26), "relaxed", -70))


def bride_alone():
    her = standing(BRIDE_PARTY, 0)
    _take_casket(her)
    hearts = add_hearts(her, ((-176, -300, 40), (176, -290, 34), (-140, -350, 26), (144, -360, 28)))
    opened, peeking = show(casket="open", ring_l="ring_l", ring_r="ring_r"), poses.looking("down")
    aloft = (opened | bone("ring_l", x=-178, y=-234, scale=1, rotate=-12) |
             bone("ring_r", x=178, y=-234, scale=1, rotate=12))
    wonder = keys((0.3, peeking), (0.7, peeking), (0.9, poses.SURPRISE), (1.4, poses.SURPRISE), (1.7, poses.SMILE))
    her.animate("Idle", 3, hold(poses.SMILE | poses.tilt(5), 1.3, 2.9), motions.alive(), motions.blink(0.8))
    her.animate("Random", 1.7, wonder, oscillate("casket", "rotate", 3, 3, end=0.6), steps((0.6, opened)),
                flash("gleam_l", 0.6), flash("gleam_r", 0.8), motions.alive())
    her.animate("After", 1.7, steps((0, opened | poses.SMILE)), keys((0.9, aloft)), motions.laugh(4),
                flash("gleam_l", 0.8), flash("gleam_r", 0.85), motions.alive())
    her.animate("After_Idle", 2.4, steps((0, aloft | poses.SMILE)), hearts, oscillate("ring_l", "y", 8),
                oscillate("ring_r", "y", -8), motions.alive(), motions.blink(0.9))
    return _staged({"bride": her}, 1.3, -25, 150)


def _her_part(bride, groom):
    """Through both turns: she is given her ring, admires it and gives him his."""
    finger = groom.finger_length()
    hand = keys((1.15, REST), (1.45, bride.showing(52)), (1.6, bride.showing(52)), (1.95, bride.giving(finger + 22, 8)),
                (2.25, bride.giving(finger)), (2.75, bride.giving(0)), (2.95, bride.giving(0)),
                (3.6, bride.showing(26)))
    face = keys((0.3, bride.watching()), (0.9, bride.watching()), (1.1, poses.JOY), (1.6, poses.JOY),
                (1.9, bride.watching()), (2.8, bride.watching()), (3.6, bride.drawing_close()))
    return together(hand, face, bride.receive_ring(0.45, 0.95),
                    steps((1.8, show(gift="gift")), (2.25, show(gift=None))))


def _his_part(groom, bride):
    """Through both turns: he gives her ring, and holds out his hand for his own."""
    finger = bride.finger_length()
    hand = keys((0.45, groom.giving(finger)), (0.95, groom.giving(0)), (1.15, groom.giving(0)),
                (1.5, groom.giving(finger + 10, -8)), (1.95, groom.offering()), (2.95, groom.offering()),
                (3.6, groom.showing(30)))
    face = keys((0.3, groom.watching()), (0.95, groom.watching()), (1.25, show(mouth="grin")),
                (1.7, show(mouth="grin")), (2, groom.watching()), (2.7, groom.watching()), (2.9, poses.JOY),
                (3.6, groom.drawing_close()))
    return together(hand, face, groom.receive_ring(2.25, 2.75), steps((0.45, show(gift=None))))


def _perform(partner, part, blink, *afterwards):
    """Cuts a part into the scene's animations."""
    figure = partner.figure
    figure.animate("Idle", 10.7 / 4, motions.alive(), motions.blink(blink))  # A pass ends as the exchange begins.
    figure.animate("Random", _HER_TURN, part, motions.breathe(), motions.dangle())
    figure.animate("After", _HIS_TURN, lambda pose, time, length: part(pose, _HER_TURN + time, length),
                   motions.breathe(), motions.dangle())
    figure.animate("After_Idle", 3, lambda pose, _time, length: part(pose, _HER_TURN + _HIS_TURN, length), *afterwards,
                   motions.alive(), motions.blink(blink))


def couple():
    bride = Partner(BRIDE_PARTY, -244, "r", props.HER_STONE, props.HIS_STONE)
    groom = Partner(GROOM, 252, "l", props.HIS_STONE, props.HER_STONE)
    groom.figure.stand(groom.giving(bride.finger_length() + 26, 8) | show(gift="gift"))
    hearts = add_hearts(bride.figure, ((206, -200, 50), (176, -210, 30), (234, -220, 34)))
    _perform(bride, _her_part(bride, groom), 0.6, hearts)
    _perform(groom, _his_part(groom, bride), 1.5)
    pair = _staged({"groom": groom.figure, "bride": bride.figure}, 1.24, -20, 128)
    pair.bring_forward("bride_gleam", "groom_gleam", "bride_ring", "groom_ring", "bride_gift", "groom_gift")
    return pair


def assets():
    yield skeleton("princess", bride_alone)
    yield skeleton("princessGirl", couple)
