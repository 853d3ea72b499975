"""The open casket in which the ring is mended, in stage coordinates."""

from art.kit.panels import crest, stud
from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, INK, MAROON, PLUM, TEAL, along, cast_shadow, darker, edge, gilded,
                     glow, group, inner_shadow, lighter, line, linear, mirror, path, radial, rect, ring, soft_shadow,
                     tapered, wire)
from art.lib.motifs import cusped_arch, fabric, flourish, gold_frame, pearl, tassel

ENAMEL, VELVET = PLUM, "#b3123f"
_AXIS, _RIM = 538, 590


def _lid():
    outside, lining = cusped_arch(452, 490, 4, 170), cusped_arch(404, 460, 4, 150)
    pleats = ring(tapered(line((0, -60), (0, -320)), 0, 15, 24).fill(darker(BLUSH, 0.16), 0.4), 23, 0, -110, 110)
    return group(cast_shadow(outside, 6, 4, 14, 0.4), outside.fill(linear(lighter(ENAMEL, 0.15), darker(ENAMEL, 0.3))),
                 lining.fill(radial(CREAM, BLUSH, centre=(0.5, 0.3), radius=0.6)), pleats.at(0, -210).clipped(lining),
                 inner_shadow(lining, 18, MAROON, 0.45), wire(lining, 5), gold_frame(outside, 11),
                 crest(170).at(0, -388)).at(0, _RIM - 56)


def _pillow():
    shape = path("M0 176 C70 176 130 196 186 186 Q198 184 196 198 C196 260 236 330 236 430 C236 490 222 530 230 570 "
                 "C232 596 200 606 0 606").symmetric()
    pile = radial((0, lighter(CRIMSON, 0.06)), (0.5, VELVET), (1, darker(VELVET, 0.5)), centre=(0.42, 0.36),
                  radius=0.68)
    creases = [tapered(path(crease), 9, 5, 0) for crease in (
        "M190 192 Q166 216 128 222", "M190 192 Q176 218 152 244", "M192 196 Q186 236 180 270",
        "M226 578 Q196 560 150 556", "M226 576 Q206 548 184 522")]
    folds = group(crease.at(0, 4).fill(lighter(CRIMSON, 0.3), 0.3) + crease.fill(darker(VELVET, 0.6), 0.55)
                  for crease in creases)
    return group(cast_shadow(shape, 0, -2, 12, 0.5), shape.fill(pile), shape.fill(fabric("buti", GOLD, 44), 0.13),
                 inner_shadow(shape, 34, INK, 0.6, offset=(-4, -4)), mirror(folds), wire(shape, 6),
                 shape.dotted(darker(GOLD, 0.4), 2.5, 7),
                 mirror(tassel(62, GOLD).at(200, 190, turn=-10) + pearl(7).at(194, 188)))


def _front():
    face = rect(-246, _RIM - 6, 492, 74, 16)
    foot = gilded(path("M-26 0 H26 Q22 20 10 24 H-10 Q-22 20 -26 0Z"))
    return group(mirror(foot.at(196, _RIM + 62)),
                 face.fill(linear(lighter(ENAMEL, 0.2), ENAMEL, darker(ENAMEL, 0.35)), outline=edge(ENAMEL)),
                 glow(-120, _RIM + 22, 120, CREAM, 0.25, 26), mirror(flourish(130).at(132, _RIM + 34)),
                 wire(line((-238, _RIM + 64), (238, _RIM + 64)), 6), wire(line((-244, _RIM - 2), (244, _RIM - 2)), 15),
                 along(pearl(4.2), line((-240, _RIM - 2), (240, _RIM - 2)), gap=13), stud(25, TEAL).at(0, _RIM + 34),
                 mirror(stud(12).at(222, _RIM + 34)))


def casket():
    """The lid stands behind a pillow that slopes towards the child."""
    sides = path("M0 520 H226 L246", _RIM, "H0").symmetric().fill(darker(ENAMEL, 0.5), outline=GOLD, width=5)
    return group(soft_shadow(6, _RIM + 78, 280, 24, 0.6), _lid(), sides, _pillow(), _front()).at(_AXIS, 0)
