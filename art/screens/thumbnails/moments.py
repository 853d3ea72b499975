"""The levels that are about people."""

from art.cast.figure import Figure
from art.cast.people import BRIDE, BRIDE_EVERYDAY, BRIDE_HALDI, BRIDE_PARTY, GROOM, GROOM_EVERYDAY, SISTER
from art.kit.icons import icon
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, MARIGOLD, PINK, PLUM, SAFFRON, SKY, TEAL, WHITE, box, circle,
                     darker, glow, group, line, linear, mirror, path, polygon, ring, shaded, swag, tapered)
from art.lib.animation import bone
from art.lib.motifs import dhol, fairy_lights, finger_ring, firework, heart_shape, strand
from art.screens.portraits import forearm, framed, mood
from art.screens.thumbnails.backdrops import WINDOW, ground, sunburst, twinkles

PASTE = "#ffc400"


def _heart(width):
    return shaded(heart_shape(width), CRIMSON, 1.4, gloss=0.8)


def _phone():
    """A ringing phone about the origin."""
    receiver = path("M-19 2 Q-19 -11 0 -11 Q19 -11 19 2 Q19 6 15 6 H10 Q7 6 7 -1 H-7 Q-7 6 -10 6 H-15 Q-19 6 -19 2Z")
    waves = group(path("M", (x, -16 - x * 0.1), "Q", (x + 9, 0), (x, 16 + x * 0.1)).stroke(WHITE, 3.6)
                  for x in (35, 45))
    return group(shaded(box(0, 0, 56, 92, 11), PLUM, 2, gloss=0.5),
                 box(0, -1, 46, 74, 5).fill(linear(WHITE, GOLD_LIGHT)),
                 shaded(receiver, TEAL, 1.2, gloss=0.6).at(0, 2, 1.1, -18),
                 ring(line((0, 0), (0, -6)).stroke(MARIGOLD, 3), 3, 19, -50, 14),
                 circle(0, 41, 2.6).fill(CREAM), mirror(waves.at(0, 4)))


def phone_call():
    her, him = Figure(BRIDE_EVERYDAY), Figure(GROOM_EVERYDAY)
    bubble = path("M-6 19 C-40 18 -38 -22 0 -22 C38 -22 40 16 8 19 L-2 31Z")
    return group(sunburst(PINK), sunburst(SKY).clipped(polygon((0, -150), (140, -150), (140, 150), (0, 150))),
                 framed(her, (-62, -16), 0.5, mood("right", "grin", 7)),
                 framed(him, (62, -20), 0.5, mood("left", "grin", -7)),
                 shaded(bubble, WHITE, 1.4, 0.06).at(0, -92), _heart(30).at(0, -93), _phone().at(0, 48, 0.92, -8))


def ring_ceremony():
    return group(sunburst(PLUM), framed(Figure(GROOM), (48, -44), 0.41, mood("left", "grin", -6)),
                 framed(Figure(BRIDE_PARTY), (-50, -44), 0.41, mood("right", "grin", 6)),
                 WINDOW.fill(linear((0.5, PLUM, 0), (0.64, darker(PLUM, 0.2), 1))),
                 glow(4, 44, 78, GOLD_LIGHT, 0.9, 56),
                 forearm(BRIDE_PARTY, "relaxed").flipped().at(-84, 62, 0.95, -94),
                 forearm(GROOM, "pinch").at(88, 68, 0.9, 82),
                 finger_ring(17, SKY).at(16, 48), _heart(22).at(-6, -96, turn=-10), twinkles((-16, 26), (44, 22)))


def sangeet():
    dancer = Figure(BRIDE_PARTY.but(bottom=MARIGOLD, top=TEAL).without("dupatta"))
    pose = (dancer.arm("r", 128, 62, "mudra", 30) | dancer.arm("l", 62, 92, "mudra", -60) | bone("chest", rotate=-9) |
            bone("skirt", rotate=9, scale_x=1.25, scale_y=0.5) | mood("happy", "laugh", -6))
    beam = polygon((-110, -140), (-86, -140), (70, 110),
                   (-50, 110)).fill(linear((0, GOLD_LIGHT, 0.6), (1, GOLD_LIGHT, 0.1)))
    return group(sunburst("#5b2fc0"), ground(PINK, 62), mirror(beam),
                 fairy_lights(swag((-110, -112), (110, -112), 14), 18, (GOLD_LIGHT, SKY, PINK)),
                 framed(dancer, (-4, -66), 0.31, pose), dhol(54).at(-84, 62, turn=-14),
                 icon("music", PLUM, SAFFRON).at(82, -12, 0.42, 12), icon("music", PLUM, WHITE).at(-90, 4, 0.3, -14))


def haldi():
    bride = Figure(BRIDE_HALDI)
    smear = group(tapered(path("M38", y, "q 20 4 38 -8"), 7, 13, 6).fill(PASTE) for y in (48, 60, 72))
    bride.slot("paste", "face", bride.on_head(mirror(smear)), after="features")
    bowl = group(shaded(path("M-27 0 C-18 -20 18 -20 27 0Z"), SAFFRON, 1.2, gloss=0.7),
                 shaded(path("M-31 -2 H31 C29 28 -29 28 -31 -2Z"), CRIMSON, 1.5, gloss=0.5),
                 swag((-24, 6), (24, 6), 5).dotted(GOLD, 4, 7))
    helper = forearm(SISTER, "flat") + line((-8, 68), (2, 76), (10, 70)).stroke(PASTE, 13)
    return group(sunburst("#2fbf7f"),
                 (strand(220, 8, kind).at(x, -130)
                  for x, kind in ((-102, "orange"), (-84, "yellow"), (84, "yellow"), (102, "orange"))),
                 framed(bride, (-4, -22), 0.7, mood("smiling", "grin", -4)), helper.at(84, 56, 0.8, 136),
                 bowl.at(-76, 66))


def sequel():
    """The wedding itself, which the next game is about."""
    her, him = Figure(BRIDE.wearing("garland")), Figure(GROOM.wearing("garland"))
    return group(sunburst("#2b3fb9"), firework(34, GOLD).at(-30, -98), firework(26, PINK).at(92, -52),
                 framed(him, (46, -28), 0.47, mood("smiling", "grin", -6)),
                 framed(her, (-42, -12), 0.47, mood("smiling", "grin", 7)),
                 twinkles((-98, -44), (98, 20)))
