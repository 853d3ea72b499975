"""The close-ups of the lips and of an eye: the same girl, four times as large, in a frame with tabs and items."""

from art.cast import eyes, hair, skin
from art.kit.buttons import round_button
from art.kit.panels import frame, panel, tile, tray
from art.lib import (CREAM, CRIMSON, GOLD, MARIGOLD, PINK, PLUM, TEAL, WHITE, box, circle, curve, darker, group,
                     lighter, linear, path, picture, placed, rect, spread, stage, tapered)
from art.lib.motifs import gem, sparkle
from art.scenes.salon.parlour import girl, tools
from art.scenes.salon.parlour.colors import PAINTS, RAINBOW
from art.scenes.salon.parlour.patterns import PATTERNS

_ZOOM = 4
_WINDOW = rect(305, 68, 570, 466, 28)
# Where a mask lies in the salon, and where in its close-up.
_LIPS, _EYE = ((553, 413), (589, 421)), ((616, 542), (629, 477))
_EYELID = path("M 21 22 C 16 -4 28 -25 46 -25 C 58 -25 70 -19 75 -7 Q 76 6 72 15 Z")
_TAB, _ITEM = (104, 104), (84, 84)


def _magnified(drawing, places):
    (x, y), there = stage(*places[0]), stage(*places[1])
    return girl.on_stage(drawing).at(-x, -y).at(there, scale=_ZOOM)


def _face(places, bindi=True):
    """Magnified, the bindi would sit on the eye's brow, so the eye's close-up leaves it out."""
    neck = box(0, 130, 46, 60).fill(skin.shade(girl.BRIDE.skin), outline=skin.contour(girl.BRIDE.skin))
    whole = group(girl.whites(), eyes.irises(girl.BRIDE), girl.head(neck, bindi=bindi), girl.brows(), hair.front(girl.BRIDE))
    return group(_WINDOW.fill(girl.BRIDE.skin), _magnified(whole, places).clipped(_WINDOW), frame(_WINDOW, 11))


def _frame():
    return group(panel(800, 668, lighter(PLUM, 0.25), CRIMSON, 16, False).at(stage(535, 414)),
                 tray(628, 112, CREAM).at(stage(591, 164)))


def _lip_shape():
    return girl.LIPS.with_hole(girl.TEETH.scaled(1.02, 1.08, about=(0, 80))).fill(WHITE)


def _eyelid_shape():
    """Soft, since the salon shows the paint a little smaller than the shape."""
    fading = linear((0, WHITE, 0.5), (0.3, WHITE, 0.97), (1, WHITE, 1))
    return _EYELID.fill(fading).blurred(2.2).without(eyes.openings(girl.BRIDE))


def _paint(*colors):
    """A brush that has just made a stroke of its colour."""
    sweep = tapered(curve((-27, 20), (-8, 26), (10, 18), (29, 23)), 9, 20, 16, 4)
    paint = linear(*colors, colors[-1], end=(1, 0))
    tuft = path("M 0 0 C 10 6 15 16 13 27 C 12 33 8 37 6 38 H 0").symmetric()
    brush = group(box(0, 68, 11, 44, 5).fill(paint, outline=darker(colors[0], 0.5), width=1.4),
                  tuft.fill(linear(*colors, colors[-1]), outline=darker(colors[-1], 0.5), width=1.4),
                  box(0, 43, 15, 14, 3).fill(GOLD, outline=darker(GOLD, 0.5), width=1.2),
                  tapered(curve((-4, 9), (-8, 19), (-7, 29)), 0, 3.5, 0).fill(WHITE, 0.75))
    return tile(*_ITEM, CREAM, sweep.fill(paint, outline=darker(colors[-1], 0.3), width=1) + brush.at(-16, 17, 0.7,
                                                                                                      222))


def _swatch(pattern, size):
    return box(0, 0, size / 0.6, size / 0.6).fill(pattern()).scaled(0.6)


def _eye(lash_color):
    """The eye on the right of the screen, about its middle."""
    whole = group(eyes.eye_shadow(girl.BRIDE, PLUM), girl.whites(), eyes.irises(girl.BRIDE),
                  eyes.lashes(girl.BRIDE, lash_color, 1.8))
    return whole.clipped(girl.RIGHT_HALF).at(-51, -9)


def _lash_item():
    """A fan of lashes, white for tinting."""
    lid = path("M -42 -22 Q 0 18 42 -22")
    fan = (tapered(path("M", lid.point(t), "q", (8 * t - 4, 18), (36 * t - 18, 34 - 30 * (t - 0.5) ** 2)), 6, 4, 0)
           for t in spread(0.08, 0.92, 8))
    return group(each.fill(WHITE) for each in (tapered(lid, 3, 10, 3), *fan))


def _sticker_icon():
    return group(gem(21, CRIMSON, "heart").at(-11, 9, turn=-12), gem(14, TEAL).at(19, -14),
                 sparkle(12, MARIGOLD).at(-18, -22), gem(9, PLUM, "drop").at(23, 20))


def _pattern_icon():
    disc = circle(0, 0, 33)
    return group(disc.fill(PINK), _swatch(PATTERNS[2], 70).clipped(disc), frame(disc, 6))


def _tab(icon, chosen):
    return tile(*_TAB, "#ffeaa6" if chosen else "#f3e4ff", icon(), chosen=chosen)


_TABS = {
    "P5_LP_button1": lambda: tools.lipstick().at(0, -70).at(2, -1, 0.52, 36),
    "P5_EP_button_1": lambda: tools.shadow_palette().scaled(0.8),
    "P5_LP_button2": _sticker_icon,
    "P5_LP_button3": _pattern_icon,
    "P5_LP_button4": lambda: _eye(eyes.LASH).scaled(1.1),
}


def assets():
    yield placed("P5_popup.png", (512, 414), (860, 680), _frame)
    yield placed("P5_LP_face.png", (522, 429), (730, 560), _face, _LIPS)
    yield placed("P5_EP_face.png", (587, 456), (600, 506), _face, _EYE, False)
    yield girl.layer("P5_LP_lip_1.png", _LIPS[0], (416, 256), _lip_shape, zoom=_ZOOM)
    yield girl.layer("P5_LP_lip_2.png", _LIPS[0], (416, 256), girl.gloss, zoom=_ZOOM)
    yield girl.layer("P5_EP_eyeShadow_1.png", _EYE[0], (480, 330), _eyelid_shape, zoom=_ZOOM)
    yield placed("P5_EP_eyelash.png", (647, 404), (450, 260), lambda: _magnified(girl.lashes(), _EYE))
    yield picture("P5_EP_eyelash_panel.png", (108, 104), _lash_item)

    for name, icon in _TABS.items():
        for chosen in (False, True):
            yield picture(f"{name}_{chosen:d}.png", _TAB, _tab, icon, chosen)
    # The arrows are anchored at their inner edges, which reach under the outermost items.
    yield picture("Common_DoublePanel_left.png", (66, 64), round_button, "left", 60, centre=(3, 0))
    yield picture("Common_DoublePanel_right.png", (76, 64), round_button, "right", 60, centre=(-8, 0))
    for number, colors in enumerate((RAINBOW, *zip(PAINTS)), 1):
        yield picture(f"Paint_BrushPanel_{number}.png", _ITEM, _paint, *colors)
    for number, pattern in enumerate(PATTERNS, 1):
        yield picture(f"P5_EP_Panel_Pattern_{number}.png", _ITEM, lambda each: tile(*_ITEM, PINK, _swatch(each, 84)),
                      pattern)
        yield picture(f"P5_LP_pattern_{number}.png", (500, 360), lambda each: box(0, 0, 500, 360).fill(each()), pattern)
    yield picture("P3_patternUse1.png", (500, 360), lambda: box(0, 0, 500, 360).fill(PATTERNS[0]()))
