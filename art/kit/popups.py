"""The popups that end a level, and the level, next and replay buttons."""

from art.kit.buttons import ROSE, button, glint
from art.kit.bursts import petal, twinkle
from art.kit.elephant import elephant
from art.kit.panels import crest, frame, framed, ribbon
from art.kit.peacock import peacock
from art.lib import (CREAM, CRIMSON, GOLD_LIGHT, HEIGHT, INK, MARIGOLD, MIDDLE, NIGHT, PINK, PLUM, SAFFRON,
                     SKY, TEAL, WHITE, WIDTH, box, cast_shadow, circle, darker, edge, glow, group, inner_shadow,
                     lighter, linear, mirror, picture, placed, polar, polygon, radial, ring, stage, star)
from art.lib.motifs import (bush, cloud, cusped_arch, dhol, firework, paisley, posy, strand)

NAVIGATION_BUTTON = (80, 70)  # Some scenes set another control as close as 59 to the level button.
WIDE_DIM = (1344, HEIGHT)  # One braiding board shifts its layer.

_SILL = 330  # The line on which the picture in the arch stands, behind the ribbon.
_ARCH = cusped_arch(420, 290, lobes=4, rise=210).at(0, _SILL + 20)


def _rays(color):
    ray = polygon((0, 0), (-34, -340), (34, -340)).fill(WHITE, 0.16)
    return group(_ARCH.fill(radial(lighter(color, 0.65), color, darker(color, 0.25), centre=(0.5, 0.7), radius=0.75)),
                 ring(ray, 16).at(0, _SILL - 70))


def gold_star(radius):
    """A faceted star of merit."""
    shape = star(radius, radius * 0.52)
    facet = polygon((0, 0), (0, -radius), polar(radius * 0.52, 36)).fill(MARIGOLD, 0.55)
    return group(glow(0, 0, radius * 1.6, GOLD_LIGHT, 0.8), shape.stroke(edge(MARIGOLD), radius * 0.24),
                 shape.fill(linear("#fff6a8", SAFFRON), outline="#ffe25c", width=radius * 0.16), ring(facet, 5),
                 glint(radius * 0.3).at(-radius * 0.22, -radius * 0.34))


def _confetti():
    """Petals and stars thrown out on the left of the arch."""
    return group(petal(CRIMSON).at(-268, 210, 1.1, -40), petal(MARIGOLD).at(-206, 92, 1, 20),
                 petal(ROSE).at(-318, 282, 0.9, 70), petal(ROSE).at(-128, 48, 0.8, -20), twinkle(16).at(-262, 136),
                 twinkle(10, TEAL).at(-322, 196), twinkle(9, SKY).at(-176, 44), glint(14).at(-258, 272))


def _plaque(color, words, view, buttons, front=None):
    """An arch with a view, a ribbon, and a cushion for the `buttons` (their places in the layer). Stage coordinates."""
    (left, y), (right, _) = (stage(*spot) for spot in buttons)
    base = box(0, y - 22, 450, 216, 56)
    seat = group(glow(0, 0, 96, GOLD_LIGHT, 0.95), box(0, 0, 82, 72, 25).fill(CREAM),
                 paisley(64, color, MARIGOLD).at(86, 4, turn=14))
    return group(
        cast_shadow(_ARCH, 0, 6, 22, 0.5), view.clipped(_ARCH), inner_shadow(_ARCH, 20, INK, 0.3), frame(_ARCH, 20),
        front, mirror(strand(150, 11).at(-262, _SILL + 50)), framed(base, darker(color, 0.42), 20),
        mirror(seat.at((right - left) / 2, y)), ribbon(660, 128, color, words, arch=18).at(0, _SILL + 20),
        crest(330, color).scaled(1, -1).at(0, y + 96), posy(150).at(0, y + 98),
    ).at((left + right) / 2, 0)


def game_over():
    """No scolding: a friend offers a flower and another go."""
    meadow = group(_ARCH.fill(linear(SKY, "#e8f8ff")), cloud(130).at(-120, 190), cloud(100, seed=2).at(130, 150),
                   mirror(bush(170, 90, flower=circle(0, 0, 5).fill(PINK)).at(-160, _SILL - 10)),
                   box(0, _SILL, 440, 110, 50).fill(linear("#9bdc6a", "#4db04a")), elephant().at(-26, _SILL - 42, 0.78))
    return _plaque(darker(TEAL, 0.1), "Let's try again!", meadow, ((432, 315), (592, 315)))


def _three_stars(y):
    return mirror(gold_star(46).at(-112, y + 44, turn=-16)) + gold_star(64).at(0, y)


def level_completed():
    drums = group(_rays(PLUM), mirror(firework(54, GOLD_LIGHT).at(-140, 244)), dhol(170).at(0, 236, turn=-8))
    return _plaque(CRIMSON, "Level Complete!", drums, ((432, 315), (592, 315)), mirror(_confetti()) + _three_stars(90))


def well_done():
    bird = _rays("#ffd95e") + peacock().at(0, _SILL - 34, 0.98)
    return _plaque(ROSE, "Well Done!", bird, ((406, 327), (582, 327)), mirror(_confetti()) + gold_star(36).at(0, 58))


def veil(color, opacity):
    """One colour, as far as any picture reaches."""
    return box(0, 0, 2 * WIDTH, 2 * HEIGHT).fill(color, opacity)


def assets():
    yield button("SettingLevel.png", "levels", NAVIGATION_BUTTON)
    yield button("SettingDone.png", "tick", NAVIGATION_BUTTON)
    yield button("SettingNext.png", "right", NAVIGATION_BUTTON)
    yield button("Replay.png", "replay", NAVIGATION_BUTTON)
    yield picture("Complete_PopupBg.png", (WIDTH, HEIGHT), veil, WHITE, 0.55)
    yield picture("phase6_blacktransperent.png", WIDE_DIM, veil, darker(NIGHT, 0.4), 0.68)
    for name, draw in (("Gameover_Popup.png", game_over), ("LevelComplete.png", level_completed),
                       ("Common_WellDone.png", well_done)):
        yield placed(name, (MIDDLE, HEIGHT / 2), (730, HEIGHT), draw)
