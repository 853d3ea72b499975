"""The open ring box, and its close-up. Drawings here are about the middle of the box's picture."""

from art.kit.panels import crest, frame, stud
from art.lib import (CRIMSON, GOLD, GOLD_EDGE, GOLD_LIGHT, INK, MAROON, SCREEN, TEAL, UNSQUEEZED, WHITE, along,
                     background, box, curve, cylinder, darker, ellipse, gilded, glow, group, inner_shadow, lighter, line,
                     linear, mirror, path, picture, place, placed, polar, polygon, radial, rect, shaded, soft_shadow,
                     stage, swag, wire)
from art.lib.motifs import (bokeh, cusped_arch, dangle, fabric, flourish, jewel, lattice, line_mandala, pearl, pearls,
                            sparkle)

SIZE = (476, 600)
# Where the centre diamond's middle is, and the cushion's slit, in which the ring stands.
DIAMOND = (0, -120)
SLIT = 186

_LINING = "#4b1f86"
_VELVET = "#d81e4c"


def in_box(x, y):
    """A position among the box's children as a point of these drawings."""
    return x - SIZE[0] / 2, SIZE[1] / 2 - y


def _lining(shape):
    """Satin gathered into pleats that run out from the diamond like rays."""
    def pleat(angle):
        return polygon(DIAMOND, polar(420, angle, DIAMOND), polar(420, angle + 5, DIAMOND))

    satin = radial((0, "#c79bf2"), (0.3, "#8549cf"), (0.7, _LINING), (1, darker(_LINING, 0.4)), centre=DIAMOND,
                   radius=300, absolute=True)
    rays = group(pleat(angle).fill(WHITE, 0.07) for angle in range(0, 360, 10))
    halo = line_mandala(128, GOLD_LIGHT, seed=3, width=1).faded(0.3).at(DIAMOND)
    return group(shape.fill(satin), group(rays, halo).clipped(shape), inner_shadow(shape, 26, INK, 0.6))


def _lid():
    shell = path("M0 -274 C120 -274 212 -230 212 -120 L212 110 Q212 132 190 132 L0 132").symmetric()
    opening = cusped_arch(364, 372, lobes=4, rise=160).at(0, 120)
    return group(shaded(shell, _VELVET, 2.5), shell.fill(fabric("buti", GOLD, 26), 0.55), wire(shell, 6),
                 _lining(opening), frame(opening, 12), crest(120, TEAL).at(0, -262),
                 mirror(dangle(44, TEAL).at(150, -112)))


def _cushion():
    top = path("M0 116 L184 116 Q198 116 204 128 L226 200 Q230 214 212 214 L0 214").symmetric()
    back = path("M0 122 L170 122 Q186 122 190 136 L202 176 Q", (205, SLIT), (190, SLIT), "L", (0, SLIT)).symmetric()
    front = box(0, SLIT + 13, 416, 28, 14)
    plush = linear(darker(_LINING, 0.1), "#9a5fe0", "#7a3fc4", darker(_LINING, 0.3))
    return group(gilded(top, 2), back.fill(plush, outline=INK, width=1.5),
                 back.fill(lattice(26, GOLD_LIGHT, 0.22, "diamond", 1)), soft_shadow(0, SLIT - 2, 150, 14, 0.75),
                 front.fill(linear("#a873ea", "#7a3fc4", _LINING), outline=INK, width=1.5))


def _front():
    wall = rect(-226, 210, 452, 62, 12)
    foot = gilded(path("M-24 0 L24 0 Q22 18 8 18 L-8 18 Q-22 18 -24 0Z")).at(182, 270)
    return group(mirror(foot), wall.fill(cylinder(_VELVET, 0.25), outline=darker(MAROON, 0.3)),
                 mirror(flourish(130).at(122, 244)), wire(line((-224, 212), (224, 212)), 8),
                 pearls(line((-216, 212), (216, 212)), 3.2), wire(line((-220, 271), (220, 271)), 5),
                 jewel(23, TEAL, "heart").at(0, 240))


def ring_box():
    return group(soft_shadow(0, 282, 238, 17, 0.6), _lid(), _cushion(), _front())


def close_up(drawing, x=521):
    """A drawing of the box's space as the close-up shows it: twice as large, with the diamond at (`x`, 336)."""
    return drawing.at(0, -DIAMOND[1]).at(stage(x, 336), scale=2)


def _backdrop():
    """The workshop, far out of focus."""
    wall = radial(lighter(TEAL, 0.25), darker(TEAL, 0.15), darker(TEAL, 0.55), radius=0.75)
    return group(SCREEN.fill(wall), SCREEN.fill(lattice(96, WHITE, 0.1, "star", 3)),
                 bokeh(SCREEN, 70, (GOLD_LIGHT, WHITE, "#ffd0e0"), 34, seed=4))


def assets():
    yield picture("p2_Ring_ring-box.png", SIZE, ring_box)
    yield placed("p2_Dimond__ring-box-ipad.png", (516, 351), (900, 750), lambda: close_up(_lid()))
    yield background("p2_RingZoom_Bg.png", _backdrop, narrow=UNSQUEEZED)
