"""The open ring box, and its close-up. Drawings here are about the middle of the box's picture."""

from art.kit.panels import crest, frame
from art.lib import (CRIMSON, GOLD, GOLD_DARK, GOLD_LIGHT, LEFT, MAROON, MIDDLE, NIGHT, RIGHT, SAPPHIRE, SCREEN, TEAL,
                     UNSQUEEZED, WHITE, background, box, cylinder, darker, gilded, glow, group, inner_shadow, lighter,
                     line, linear, mirror, mix, path, picture, placed, radial, rect, ring, shaded, soft_shadow, stage,
                     tapered, wire)
from art.lib.motifs import (bokeh, cusped_arch, dangle, fabric, flourish, jewel, lantern, lattice, line_mandala, pearls,
                            toran)

SIZE = (476, 600)
# Where the centre diamond's middle is, and the cushion's slit, in which the ring stands.
DIAMOND = (0, -120)
SLIT = 222

# Pale, so that a ring of any colour stands out.
_SATIN, _FOLD = "#fbbfc6", "#d9688a"
_VELVET = "#c8123f"


def in_box(x, y):
    """A position among the box's children as a point of these drawings."""
    return x - SIZE[0] / 2, SIZE[1] / 2 - y


def _lining(shape):
    """Satin gathered into pleats that run out from the diamond like rays."""
    fold = tapered(line((0, -90), (0, -340)), 0, 9, 16)
    pleat = fold.fill(_FOLD, 0.2) + fold.rotated(3).fill(WHITE, 0.28)
    satin = radial((0, WHITE), (0.22, "#ffeee4"), (0.52, _SATIN), (1, _FOLD), centre=DIAMOND, radius=330, absolute=True)
    halo = glow(0, 0, 120, "#fffbe8", 1) + line_mandala(122, GOLD_DARK, seed=2, width=0.8).faded(0.4)
    return group(shape.fill(satin), (ring(pleat, 36) + halo).at(DIAMOND).clipped(shape),
                 inner_shadow(shape, 15, MAROON, 0.4))


def _lid():
    shell = path("M0 -274 C120 -274 214 -230 214 -120 L214 140 Q214 162 192 162 L0 162").symmetric()
    opening = cusped_arch(372, 402, lobes=4, rise=160).at(0, 150)
    return group(shaded(shell, _VELVET, 2.5), shell.fill(fabric("buti", GOLD, 26), 0.7), wire(shell, 6),
                 _lining(opening), frame(opening, 12), crest(120, TEAL).at(0, -262),
                 mirror(dangle(50, TEAL).at(147, -172) + dangle(36, CRIMSON).at(104, -212)))


def _cushion():
    top = path("M0 146 L188 146 Q202 146 207 158 L228 232 Q231 246 214 246 L0 246").symmetric()
    back = path("M0 152 L176 152 Q191 152 195 166 L208 212 Q", (210, SLIT), (196, SLIT), "L", (0, SLIT)).symmetric()
    front = box(0, SLIT + 11, 428, 24, 12)
    seam = mix(_FOLD, MAROON, 0.5)
    return group(gilded(top, 2), back.fill(linear(_FOLD, lighter(_SATIN, 0.4), _SATIN, _FOLD), outline=seam, width=1.5),
                 back.fill(lattice(26, GOLD_DARK, 0.3, "diamond", 1)), soft_shadow(0, SLIT - 2, 140, 16, 0.6, MAROON),
                 front.fill(linear(lighter(_SATIN, 0.6), _SATIN, _FOLD), outline=seam, width=1.5))


def _front():
    wall = rect(-228, 242, 456, 44, 10)
    foot = gilded(path("M-24 0 L24 0 Q22 12 10 12 L-10 12 Q-22 12 -24 0Z")).at(184, 284)
    return group(mirror(foot), wall.fill(cylinder(_VELVET, 0.25), outline=darker(MAROON, 0.3)),
                 mirror(flourish(110).at(122, 268)), wire(line((-226, 244), (226, 244)), 8),
                 pearls(line((-218, 244), (218, 244)), 3.2), wire(line((-222, 285), (222, 285)), 5),
                 jewel(21, TEAL, "heart").at(0, 265))


def ring_box():
    return group(soft_shadow(0, 288, 238, 12, 0.7), _lid(), _cushion(), _front())


def close_up(drawing, x=521):
    """A drawing of the box's space as the close-up shows it: twice as large, with the diamond at (`x`, 336)."""
    return drawing.at(0, -DIAMOND[1]).at(stage(x, 336), scale=2)


def _backdrop():
    """The shop's wall and lamps, from close by."""
    wall = radial(lighter(SAPPHIRE, 0.3), SAPPHIRE, darker(NIGHT, 0.1), centre=(0.5, 0.6), radius=0.75)
    return group(SCREEN.fill(wall), SCREEN.fill(lattice(96, WHITE, 0.1, "star", 3)),
                 bokeh(SCREEN, 60, (GOLD_LIGHT, WHITE, "#ffd0e0"), 30, seed=4),
                 toran(LEFT, RIGHT, -8, 4, 40, 16), SCREEN.fill(NIGHT, 0.22),
                 mirror(lantern(84, drop=30).at(192, 36), MIDDLE))


def assets():
    yield picture("p2_Ring_ring-box.png", SIZE, ring_box)
    yield placed("p2_Dimond__ring-box-ipad.png", (516, 351), (900, 750), lambda: close_up(_lid()))
    yield background("p2_RingZoom_Bg.png", _backdrop, narrow=UNSQUEEZED)
