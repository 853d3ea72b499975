"""The things on a dressing table. They are about 100 high and lie about the origin, unless they stand on it."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_EDGE, INK, PINK, PLUM, SKY, TEAL, WHITE, along, ball, box, circle, cylinder,
                     darker, edge, ellipse, gilded, glow, group, lighter, line, linear, path, rect, ring, shaded,
                     soft_shadow, spread, tapered, wire)
from art.lib.motifs import heart_shape, line_mandala, pearl, tassel


def _tube(left, top, width, height, color, radius=3):
    return rect(left, top, width, height, radius).fill(cylinder(color, 0.4), outline=edge(color), width=1.4)


def lipstick(color):
    bullet = path("M -10 -8 V -32 Q -10 -38 -4 -43 L 5 -50 Q 10 -53 10 -45 V -8 Z")
    return group(bullet.fill(cylinder(color, 0.22), outline=edge(color), width=1.4),
                 ellipse(0, 0, 11, 4).fill(lighter(color, 0.3)).at(0, -41, turn=-42), _tube(-12.5, -12, 25, 26, GOLD, 2),
                 _tube(-16, 10, 32, 40, darker(color, 0.3), 5), _tube(-17, 9, 34, 7, GOLD),
                 heart_shape(13).at(0, 33).fill(GOLD))


def powder_brush(color=PINK, handle=PLUM):
    tuft = path("M -7 -10 C -24 -28 -22 -50 0 -50 C 22 -50 24 -28 7 -10 Z")
    hairs = (tapered(line((x * 0.3, -12), (x, -44)), 0, 1.2, 0).fill(INK, 0.2) for x in spread(-13, 13, 5))
    return group(tuft.fill(linear(color, (0.5, CREAM), "#b9825a"), outline=edge(color), width=1.2), hairs,
                 path("M -6 2 L -3.5 48 Q 0 53 3.5 48 L 6 2 Z").fill(cylinder(handle), outline=edge(handle), width=1.2),
                 _tube(-7.5, -12, 15, 17, GOLD))


def compact(color, emblem=None):
    """A round pan of powder, pressed with a mandala unless it has an `emblem`."""
    return group(gilded(circle(0, 0, 44)), circle(0, 0, 40.5).dotted(CREAM, 3, 6.4),
                 circle(0, 0, 36).fill(ball(color, 0.18), outline=GOLD_EDGE, width=1.4),
                 emblem or line_mandala(30, lighter(color, 0.5)))


def pans(colors, width=88):
    """A slim case with a pan of each colour."""
    pitch = (width - 10) / len(colors)
    return group(gilded(box(0, 0, width, 27, 8), 1.2),
                 (shaded(box((index + 0.5) * pitch + 5 - width / 2, 0, pitch - 3, 18, 5), color, 1, 0.15, 0.5)
                  for index, color in enumerate(colors)))


def palette():
    """An open case of eye shadows."""
    colors = (PINK, GOLD, TEAL, PLUM, SKY, CRIMSON)
    return group(shaded(box(0, -26, 80, 46, 8), PLUM), box(0, -26, 68, 34, 5).fill(linear(WHITE, SKY), outline=GOLD),
                 line((-18, -15), (-2, -37)).stroke(WHITE, 6, 0.8), shaded(box(0, 23, 86, 56, 8), darker(PLUM, 0.2)),
                 (circle(26 * (index % 3 - 1), 10 + 26 * (index // 3), 10.5).fill(ball(color), outline=GOLD, width=1.6)
                  for index, color in enumerate(colors)))


def liner_pen(color=TEAL):
    return group(path("M -5 -26 Q -3 -42 0 -54 Q 3 -42 5 -26 Z").fill(INK), _tube(-7, -20, 14, 72, color, 6),
                 _tube(-6, -28, 12, 12, GOLD), _tube(-7.5, 34, 15, 5, GOLD, 1))


def mascara(color=PINK):
    """Its wand beside its bottle."""
    bristles = (line((-half, y), (half, y)).stroke(INK, 1.6)
                for y, half in zip(spread(-50, -20, 9), (3, 5, 6, 7, 7, 7, 7, 6, 5)))
    wand = group(line((0, -52), (0, 10)).stroke(INK, 3), bristles, _tube(-8, 8, 16, 42, GOLD, 5))
    bottle = group(_tube(-6, -22, 12, 12, GOLD), _tube(-11, -12, 22, 62, color, 8), heart_shape(12).at(0, 16).fill(CREAM))
    return bottle.at(-15, 0, turn=-6) + wand.at(15, 0, turn=10)


def lens_dish(lens):
    """A drawing of an iris, floating in its dish."""
    return group(shaded(circle(0, 0, 47), "#e9f6ff", 1.6, 0.15), circle(0, 0, 43.5).dotted(SKY, 3, 7),
                 circle(0, 0, 40).fill(WHITE, outline="#a9cbe6", width=1.2), lens.scaled(1.85))


def comb(color=GOLD):
    teeth = (line((x, 0), (x, 24)) for x in spread(-30, 30, 9))
    return group((wire(tooth, 3, color) for tooth in teeth), shaded(path("M -35 4 Q -36 -16 0 -18 Q 36 -16 35 4 Z"), color),
                 along(pearl(3), path("M -26 -4 Q 0 -14 26 -4"), 7))


def perfume(color, shape):
    """A glass flask of a shape that stands on the origin."""
    top = shape.bounds[1]
    stopper = path("M 0 -30 C 14 -16 11 -4 0 0 C -11 -4 -14 -16 0 -30 Z")
    return group(soft_shadow(0, 0, 44), shaded(stopper, lighter(color, 0.3), 1.4, gloss=0.8).at(0, top - 10),
                 _tube(-9, top - 12, 18, 16, GOLD), shaded(shape, lighter(color, 0.55), 1.6, 0.15),
                 shaded(shape.scaled(0.84, 0.72, (0, -14)), color, 0, gloss=0.7),
                 line_mandala(15, CREAM).at(0, top * 0.42), glow(-14, top * 0.72, 6, WHITE, 0.9, 14),
                 tassel(34, darker(color, 0.1)).at(11, top - 4, turn=-22))


def brush_pot(color=TEAL):
    """It stands on the origin."""
    brushes = (powder_brush(tip, handle).at(0, -50).at(0, -36, scale, turn)
               for tip, handle, scale, turn in ((CRIMSON, PINK, 0.95, -20), (PLUM, GOLD, 0.9, 21), (PINK, PLUM, 1.15, 0)))
    return group(soft_shadow(0, 0, 46), brushes, _tube(-31, -66, 62, 66, color, 10), _tube(-34, -70, 68, 9, GOLD),
                 _tube(-33, -8, 66, 8, GOLD), ring(ellipse(0, 0, 4, 7).fill(CREAM), 8, 12).at(0, -35), pearl(5).at(0, -35))
