"""The hairdresser's tools on the braiding boards, and the friend's hand that brings them."""

from art.cast import hands, jewels, people, skin
from art.kit.buttons import round_button
from art.lib import (CRIMSON, GOLD, INK, MARIGOLD, NIGHT, PINK, TEAL, WHITE, cast_shadow, edge, ellipse, gilded, glow,
                     group, inner_shadow, lighter, line, linear, mirror, path, picture, radial, rect, ring, scalloped,
                     shaded, spread, tapered, wire)
from art.lib.motifs import brooch, jewel, pearl, sparkle

# A tool held on its ring must cover its drop point, which may lie 26 to the side and 43 above or below.
BAND, PIN = (90, 90), (80, 110)
# The arm reaches the screen's edge on every board.
PLATE, DISH_X = (512, 230), 62

HELPER = people.FRIEND.wearing("henna", "bangles")
GRIP = hands.Hand(fingers=(((-11, 37), (-15, 52), (-15, 66)), ((-4, 39), (-6, 58), (-6, 75)),
                           ((3, 40), (3, 60), (3, 79)), ((10, 38), (11, 57), (10, 74))),
                  thumb=((5, 10), (17, 30), (12, 53)), nails=True)


def comb(color=PINK):
    """A carved comb, teeth down."""
    back = path("M0 -38 C20 -38 24 -28 44 -27 C66 -26 76 -20 76 -4 L74 32 Q69 38 66 30 L64 2 H0").symmetric()
    teeth = (tapered(line((x, -2), (x, 36)), 6.4, 6, 3).fill(linear(color, lighter(color, 0.55)), outline=edge(color),
                                                            width=1) for x in spread(-57, 57, 13))
    return group(teeth, shaded(back, color, gloss=0.5), wire(line((-64, -1), (64, -1)), 3.4),
                 mirror(group(pearl(radius).at(x, y) for x, y, radius in ((24, -15, 5), (36, -14, 4.4), (47, -13, 3.8),
                                                                         (57, -12, 3.2)))),
                 jewel(11, TEAL).at(0, -19))


def band():
    """A ruffled hair band with pearls, like those that end up in her hair."""
    ruffle = shaded(ellipse(0, 0, 7.5, 11.5), CRIMSON, 1.2, gloss=0.5)
    return group(ring(ruffle, 20, 32), ring(pearl(3.4), 20, 32))


def _pin_head():
    return brooch(23, TEAL, CRIMSON)


def pin():
    """A hair fork with a jewelled flower."""
    prong = path("M4 -12 C10 0 10 6 8 12 Q4 18 8 24 Q12 30 8 36 L7 50")
    return group(mirror(wire(prong, 4.4)), _pin_head().at(0, -25, 1.15), sparkle(10).at(24, -42))


def placed_pin():
    """The same, pushed home. Its flower sits low, because one board puts a pin at the very top of the screen."""
    prong = tapered(line((5, 24), (7, 44)), 4, 3.4, 0).fill(GOLD)
    return group(glow(2, 14, 31, INK, 0.5), mirror(prong), _pin_head().at(0, 9), sparkle(8).at(17, -5))


def _dish():
    """A brass thali lined with dark velvet, against which both tools stand out."""
    rim, well = ellipse(0, 0, 92, 82), ellipse(0, 0, 75, 66)
    return group(cast_shadow(rim, 4, 12, 12), gilded(scalloped(rim, 26, 0.8)),
                 ellipse(0, 0, 85, 75).dotted(WHITE, 5, 10),
                 well.fill(radial("#5a46b8", NIGHT)), ellipse(0, 0, 67, 58).dotted(GOLD, 2.6, 9),
                 inner_shadow(well, 9, INK, 0.2, (2, 4)), wire(well, 4))


def _forearm():
    """It hangs down to the wrist at the origin, as the cast's limbs do."""
    arm = path("M0 -110 H16.5 C17 -70 11.5 -30 10 2 H0").symmetric()
    return arm.fill(skin.rounded(HELPER.skin), outline=skin.contour(HELPER.skin), width=1.2)


def plate():
    """Her fingers are under the dish and her thumb is on its rim."""
    def posed(drawing):
        return drawing.at(-122, 30, 2.3, -96)

    thumb = hands.hand(HELPER, hands.Hand((), GRIP.thumb, palm="M0 0 H1Z", nails=True)).clipped(rect(0, 36, 30, 30))
    arm = posed(group(_forearm(), hands.hand(HELPER, GRIP), jewels.bangles(HELPER, 13).at(0, -8)))
    return group(arm.shadowed(4, 12, 7), _dish().at(DISH_X, 0), posed(thumb))


def assets():
    yield picture("HD_Comb.png", (160, 84), comb)
    yield picture("HS_Rubber.png", BAND, band)
    yield picture("HS_Pin1.png", PIN, pin)
    yield picture("HS_Pin5.png", (70, 92), placed_pin)
    yield picture("HS_PlateWithHand.png", PLATE, plate)
    yield picture("hairselection_btn_next.png", (112, 112), round_button, "right", 112, MARIGOLD)
