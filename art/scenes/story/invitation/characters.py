"""The ten character stickers, each about the origin and within 220 x 270."""

from art.cast import poses
from art.cast.figure import Figure
from art.cast.people import BRIDE, BRIDE_PARTY, BROTHER, GROOM, LITTLE_BOY, LITTLE_GIRL
from art.lib import (CRIMSON, GOLD, GOLD_LIGHT, INK, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, along,
                     circle, cylinder, darker, edge, ellipse, group, lighter, line, mirror, path, picture, radial, swag,
                     wire)
from art.lib.motifs import (cusped_arch, dangle, dhol, elephant, finial, gem, gold_frame, heart_shape, line_mandala,
                            lotus, marigold, peacock, posy, sweets)
from art.screens.portraits import framed, mood

GROUND = 126


def die_cut(drawing):
    """The drawing as a sticker: on white paper that follows its outline, a little above the card."""
    return drawing.filtered(
        '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/>'
        '<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 16 -1" result="paper"/>'
        '<feGaussianBlur stdDeviation="2"/><feOffset dx="1" dy="2.5" result="shade"/>'
        f'<feFlood flood-color="{INK}" flood-opacity="0.45"/><feComposite in2="shade" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="paper"/><feMergeNode in="SourceGraphic"/></feMerge>', 0.1)


def _standing(person, height, x, pose_of):
    figure = Figure(person, height=height)
    return figure.still(pose_of(figure)).at(x, GROUND)


def _greeting(person, face, scale, tilt=0):
    figure = Figure(person)
    return framed(figure, face, scale, poses.namaste(figure) | mood(tilt=tilt))


def _locket(shape, color, *people):
    ground = shape.fill(radial(lighter(color, 0.6), color)) + line_mandala(104, GOLD_LIGHT, 2).at(0, -10)
    return group(ground, people).clipped(shape) + gold_frame(shape, 9)


def couple():
    return group(_standing(GROOM, 240, 50, lambda figure: poses.namaste(figure) | mood(tilt=-5)),
                 _standing(BRIDE, 230, -40, lambda figure: poses.namaste(figure) | mood(tilt=5)))


def _bride():
    window = cusped_arch(190, 240, 3).at(0, 110)
    return _locket(window, PLUM, _greeting(BRIDE, (0, -34), 0.46, 4)) + posy(120).at(0, 102)


def _groom():
    oval = ellipse(0, -6, 94, 118)
    flowers = along([marigold(13), marigold(13, SAFFRON)], swag((-72, 76), (72, 76), 38), 9)
    return _locket(oval, TEAL, _greeting(GROOM, (0, -22), 0.42, -4)) + flowers


def sweethearts():
    heart = heart_shape(206).scaled(1, 1.26).at(0, -4)
    pair = (framed(Figure(GROOM), (42, -22), 0.33, mood(tilt=-8)),
            framed(Figure(BRIDE), (-40, -16), 0.33, mood(tilt=8)))
    return _locket(heart, SKY, pair) + posy(110).at(0, 100)


def _parasol(color):
    shade = path("M0 -44 C24 -42 50 -26 58 0 Q30 8 0 8").symmetric()
    return group(wire(line((0, 0), (0, 90)), 4), finial(20).at(0, -42),
                 along(dangle(18, TEAL), swag((-55, 1), (55, 1), 8), 8),
                 shade.fill(cylinder(color), outline=edge(color)),
                 shade.scaled(0.45, 1).stroke(GOLD, 2), wire(swag((-58, 0), (58, 0), 8), 5))


def _elephant():
    return group(_parasol(PINK).at(-22, -62), elephant(156).at(-14, GROUND - 8))


def _peacock():
    return group(peacock(122, fanned=True).at(0, 52), mirror(lotus(72).at(-62, 104)), lotus(112).at(0, 116))


def _dancer():
    return _standing(BRIDE_PARTY, 250, 0, lambda figure: poses.cheering(figure, "r") | poses.hand_on_hip(figure, "l") |
                     poses.lean(0.8) | poses.JOY | poses.tilt(-6))


def _drummer():
    figure = Figure(BROTHER)
    pose = poses.cheering(figure, "r") | poses.hand_on_hip(figure, "l") | poses.JOY
    player = _locket(circle(0, -20, 102), SAPPHIRE, framed(figure, (-14, -44), 0.28, pose))
    return player + dhol(140).at(0, 64, turn=-6)


def _children():
    return group(_standing(LITTLE_BOY, 226, 50, lambda figure: poses.greeting(figure) | poses.SMILE),
                 _standing(LITTLE_GIRL, 216, -48, lambda figure: poses.carrying(figure) | poses.SMILE),
                 sweets(74).at(-48, 42))


def _newlyweds():
    window = cusped_arch(212, 244, 4).at(0, 114)
    groom, bride = (person.wearing("garland") for person in (GROOM.but(drape=MARIGOLD), BRIDE))
    pair = (framed(Figure(groom), (44, -18), 0.33, mood("happy", tilt=-6)),
            framed(Figure(bride), (-42, -6), 0.33, mood("happy", tilt=6)))
    return _locket(window, darker(CRIMSON, 0.2), pair) + gem(15, WHITE, "heart").at(0, -96)


CHARACTERS = (sweethearts, couple, _elephant, _bride, _groom, _peacock, _dancer, _drummer, _children, _newlyweds)


def assets():
    for number, draw in enumerate(CHARACTERS, 1):
        yield picture(f"Invitation_CardChacter_{number}.png", (260, 300), lambda draw=draw: die_cut(draw()))
