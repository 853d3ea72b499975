"""The loading scene, which is not squeezed, and the loading overlay."""

from art.kit.buttons import ROSE, glint
from art.kit.elephant import elephant
from art.kit.lettering import lettering
from art.kit.panels import crest, frame, ribbon
from art.lib import (CREAM, CRIMSON, GOLD_LIGHT, HEIGHT, INK, LEFT, MARIGOLD, MAROON, MIDDLE, NIGHT, PINK, PLUM,
                     RIGHT, SAFFRON, SCREEN, TEAL, UNSQUEEZED, WHITE, along, background, box, edge, glow, group,
                     inner_shadow, line, linear, mirror, picture, rect, ring, scatter, shaded, soft_shadow, swag)
from art.lib.motifs import (balustrade, blossom, brooch, cloud, diya, fairy_lights, firework, heart_shape, jasmine,
                            kalash, lantern, line_mandala, lotus, marigold, palace, rug, sparkle, strand, tiled_floor)

_TERRACE = 640
_BAR = (600, 44)
_LETTER_COLORS = (ROSE, MARIGOLD, SAFFRON, "#5fd04a", "#25d0c0", "#4aa8ff", "#b57cff")


def _evening():
    """A palace terrace under fireworks."""
    sky = linear(NIGHT, (0.35, "#5c2a9c"), (0.62, "#c8449a"), (0.82, "#ffa46b"))
    stars = scatter(sparkle(6, GOLD_LIGHT), rect(LEFT, 0, RIGHT - LEFT, 380), 46, scale=(0.4, 1.2), turn=0)
    lights = fairy_lights(swag((LEFT, 70), (330, -6), 40), 30, (GOLD_LIGHT, PINK, SAFFRON), 4.5)
    side = group(cloud(300, "#f08ab0").at(120, 470).faded(0.45), palace(380, "#a8489c").at(30, _TERRACE - 50), lights,
                 strand(300, 13).at(LEFT + 22, 0), lantern(96, MARIGOLD, drop=150).at(-30, 0))
    lamps = group(soft_shadow(-40, 742, 70), kalash(170).at(-40, 742), diya(66).at(100, 738), lotus(96).at(230, 742))
    return group(SCREEN.fill(sky), stars, firework(84, SAFFRON).at(150, 180), firework(70, PINK).at(880, 190),
                 firework(44, "#7fe8dc").at(990, 320), mirror(side, MIDDLE),
                 balustrade(LEFT, RIGHT, _TERRACE + 14, 74), tiled_floor(LEFT, RIGHT, _TERRACE + 12, HEIGHT),
                 SCREEN.fill(linear((0.6, PLUM, 0), (1, PLUM, 0.3))), mirror(lamps, MIDDLE))


def _scene_background():
    halo = glow(0, 0, 250, GOLD_LIGHT, 0.55) + line_mandala(168, GOLD_LIGHT, seed=2).faded(0.4)
    return _evening() + halo.at(MIDDLE + 5, 174)


def _mascot():
    return rug(270, 44).at(-6, 88) + elephant().at(-2, 92, 0.86)


def _letter(index):
    """The seven letters of the word, then a heart and a flower for its dots."""
    if index < len(_LETTER_COLORS):
        return lettering("LOADING"[index], 104, _LETTER_COLORS[index], edge(_LETTER_COLORS[index]), rim=WHITE)
    heart = heart_shape(52)
    dots = (heart.stroke(WHITE, 10) + shaded(heart, CRIMSON, gloss=0.9), blossom(29, WHITE, heart=MARIGOLD))
    return dots[index - len(_LETTER_COLORS)].at(0, 14)


def _trough():
    shape = box(0, 0, _BAR[0] + 16, _BAR[1] + 16, _BAR[1])
    return group(shape.fill(linear(INK, MAROON)), frame(shape, 15),
                 mirror(brooch(32, CRIMSON, TEAL).at(_BAR[0] / 2 + 34, 0)))


def _bar():
    shape, end = box(0, 0, *_BAR, _BAR[1]), _BAR[0] / 2 - 24
    flowers = along([jasmine(15), blossom(11, SAFFRON, heart=CRIMSON)], line((-end, 0), (end, 0)), count=17)
    return group(shape.fill(linear(PINK, CRIMSON)), inner_shadow(shape, 6, MAROON, 0.6), flowers)


def _spinner():
    return group(ring([marigold(17), marigold(17, SAFFRON), blossom(16, WHITE)], 12, 54), brooch(32))


def _overlay_title():
    return group(crest(300).at(0, -52), ribbon(700, 170, CRIMSON, "Just a moment", arch=30).at(0, 36),
                 glint(18).at(-250, -44), glint(13).at(262, -50))


def assets():
    yield background("Loading_BG.jpg", _scene_background, narrow=UNSQUEEZED)
    yield picture("Loading_Remote.png", (360, 250), _mascot, narrow=UNSQUEEZED)
    yield picture("Loading_Shadow.png", (760, 44), soft_shadow, 0, 0, 380, 20, 0.4, narrow=UNSQUEEZED)
    for index in range(9):
        yield picture(f"Loading_Text_{index + 1}.png", (120, 130), _letter, index, narrow=UNSQUEEZED)
    yield picture("Loading_ProgressBG.png", (750, 84), _trough, narrow=UNSQUEEZED)
    yield picture("Loading_Progress.png", _BAR, _bar, narrow=UNSQUEEZED)
    yield picture("Loading_Text.png", (620, 60), lettering, "Getting ready for the wedding", 36, CREAM,
                  narrow=UNSQUEEZED)

    yield background("Loading_Bgipad.png", _evening, narrow=UNSQUEEZED)  # The overlay widens it again.
    yield picture("Loading_Loading.png", (150, 150), _spinner)
    yield picture("Main_MultiTitle_13.png", (710, 250), _overlay_title)
