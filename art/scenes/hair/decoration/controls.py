"""The decoration's side panel with its buttons, and what helps with the stickers."""

from art.kit.buttons import button, round_button
from art.kit.hints import pointing_hand
from art.kit.icons import icon
from art.kit.page_arrows import page_arrow
from art.kit.panels import crest, frame, framed, panel
from art.lib import (BLUSH, CREAM, CRIMSON, EMERALD, GOLD, MARIGOLD, MAROON, PLUM, SAPPHIRE, TEAL, WHITE, arc, ball,
                     box, circle, edge, group, line, mirror, picture, place, polygon, rect, ring, shaded, wire)
from art.lib.motifs import brooch, butterfly, dangle, gem, jasmine, leaf, line_mandala, rose, tassel
from art.scenes.hair.decoration.bottle import bottle
from art.scenes.hair.decoration.pins import PINS

CATEGORY_BUTTON = 114
STICKER_HINT = (224, 424)  # It covers the shelves behind it.
ARROW = (100, 42)  # Any higher, and the lower one would overlap the last icon.


def side_panel():
    """A velvet hanging. The embroidery at its ends is faint, because a dimmed page arrow lets it show through."""
    shape = box(0, 0, 132, 640, 50)
    embroidery = place(line_mandala(70, GOLD, 3), ((0, -320), (0, 320))).clipped(shape).faded(0.3)
    return group(tassel(50, CRIMSON).at(0, 316), framed(shape, MAROON, 10), embroidery, frame(shape, 10),
                 crest(92, TEAL).at(0, -324)).at(-3, 0)


def tab(direction):
    """A handle that comes out from behind the panel, with a chevron that points right (1) or left (-1)."""
    chevron = line((3 - 7 * direction, -15), (3 + 7 * direction, 0), (3 - 7 * direction, 15))
    return group(framed(rect(-60, -38, 88, 76, 30), MARIGOLD, 7, figured=False),
                 chevron.stroke(edge(MARIGOLD), 11.5), chevron.stroke(CREAM, 7.5))


def _colours():
    drops = (gem(11, dye, "drop").at(x, y, turn=70) for dye, (x, y) in
             zip((CRIMSON, MARIGOLD, PLUM), ((-20, -42), (-42, -26), (-22, -14))))
    return group(bottle().scaled(0.86, 0.64).at(15, 2), drops)


def _flowers():
    return group(mirror(leaf(44).at(14, 8, turn=112)), mirror(leaf(40).at(10, -14, turn=30)),
                 mirror(jasmine(22).at(35, -10)), jasmine(20).at(0, 38), rose(35))


def _pins():
    return PINS[0].loose().at(7, -12, 0.9, 30)


def _ornaments():
    return group(mirror(dangle(36).at(30, 14)), dangle(40).at(0, 24), brooch(46).at(0, -14))


def category_button(draw, color):
    return round_button(draw().scaled(1.08), CATEGORY_BUTTON, color)


def sticker_hint():
    """Three pictures: one finger moves an accessory, two turn it, two resize it."""
    ornament, hand = butterfly().scaled(0.62), pointing_hand().scaled(0.42)
    both_hands = hand.at(20, 12) + hand.flipped().at(-20, 12)
    turning = wire(arc(42, -46, 38), 5, TEAL) + shaded(polygon((0, -51), (14, -42), (0, -33)), TEAL, 1.4).rotated(36)

    def mark(name, color):
        return icon(name, color, color).scaled(0.3)

    rows = (group(ornament, mark("left", MARIGOLD).at(-46, 0), mark("right", MARIGOLD).at(46, 0), hand.at(0, 6)),
            group(ring(turning, 2), ornament.rotated(30), both_hands.at(0, 4)),
            group(ornament, mark("plus", EMERALD).at(50, -16), mark("minus", CRIMSON).at(-50, -16), both_hands))
    return group(panel(*STICKER_HINT, CREAM, border=12, corners=False),
                 (row.at(0, y, 1.14) for row, y in zip(rows, (-150, -12, 118))),
                 (line((-76, y), (76, y)).dotted(GOLD, 4, 10) for y in (-78, 70)))


def close_button():
    """Plain, because the scene shows it at twice its size."""
    cross = line((-5, -5), (5, 5)) + line((-5, 5), (5, -5))
    return group(circle(0, 0, 14.4).fill(WHITE), circle(0, 0, 12.4).fill(ball(CRIMSON)), cross.stroke(WHITE, 3.6))


def assets():
    yield picture("Img_Deoction_panel.png", (168, 744), side_panel)
    yield picture("Panle_Side_Btn.png", (72, 96), tab, -1)
    yield picture("Panle_Side_Btn1.png", (72, 96), tab, 1)
    yield picture("Main_Panle_Next.png", ARROW, page_arrow, -1, ARROW)
    yield picture("Main_Panle_Prv.png", ARROW, page_arrow, 1, ARROW)
    categories = ((_colours, BLUSH), (_flowers, TEAL), (_pins, SAPPHIRE), (_ornaments, PLUM))
    for number, category in enumerate(categories, 1):
        yield picture(f"HS_Button{number}.png", (CATEGORY_BUTTON, CATEGORY_BUTTON), category_button, *category)
    yield button("HS_Delete.png", "bin", 110)
    yield picture("StickerHint.png", STICKER_HINT, sticker_hint)
    yield picture("close.png", (30, 30), close_button)
