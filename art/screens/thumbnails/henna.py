"""The two henna levels."""

from art.cast import hands, skin
from art.cast.people import BRIDE
from art.lib import (CRIMSON, EMERALD, GOLD, HENNA, PINK, PLUM, TEAL, along, circle, ellipse, group, lerp, line, mirror,
                     path, shaded, swag, wire)
from art.lib.motifs import bead, border, fabric, line_mandala, marigold, pearls, petal_shape
from art.screens.portraits import forearm
from art.screens.thumbnails.backdrops import sunburst, twinkles

# The left foot from above: each toe's root, tip and width.
_TOES = (((-25, 40), (-29, 56), 9.5), ((-17, 44), (-20, 65), 10.5), ((-8, 46), (-9.5, 71), 11),
         ((2, 48), (1.5, 76), 12),
         ((15, 46), (16, 74), 17))


def _cone():
    """A henna cone whose tip is at the origin."""
    cone = path("M0 0 L-17 -92 Q0 -104 17 -92Z")
    return group(shaded(path("M0 -96 L-12 -116 Q0 -110 12 -116Z"), PINK, 1.2), shaded(cone, PLUM, 1.5, gloss=0.7),
                 cone.fill(fabric("stars", GOLD, 14)), wire(line((-7, -99), (7, -99)), 4),
                 shaded(path("M0 0 L-4.5 -24 H4.5Z"), GOLD, 1), circle(0, 1, 2.6).fill(HENNA))


def hand_henna():
    cuff = swag((-9, 7), (9, 7), -2)
    palm = group(circle(0, 24, 12).fill(BRIDE.skin), line_mandala(14, HENNA, 2, 0.55).at(0, 24),
                 cuff.stroke(HENNA, 0.7), cuff.at(0, -2).dotted(HENNA, 1.2, 2.4))
    leaves = mirror(petal_shape(5, 2.4).fill(HENNA).rotated(140))
    sprigs = (leaves.at(lerp(root, knuckle, t), turn=-root[0] * 1.5)
              for root, knuckle, _ in hands.SHAPES["open"].fingers for t in (0.15, 0.45, 0.75))
    return group(sunburst(TEAL), group(forearm(BRIDE, "open"), palm, sprigs).at(-4, 54, 2, 176),
                 _cone().at(30, 24, 0.92, 34),
                 marigold(17).at(-84, 70), marigold(14).at(82, 72), twinkles((-92, -44), (52, -92), (88, 24)))


def _foot():
    tone, ink = BRIDE.skin, skin.contour(BRIDE.skin)
    foot = path("M-21 -130 C-20 -90 -17 -66 -21 -46 C-22 -20 -36 14 -31 42 Q-6 60 24 52 C32 30 19 0 21 -44 C18 -66 21 -90 23 -130Z")
    toes = (group(line(root, tip).stroke(ink, width + 2.4), line(root, tip).stroke(tone, width),
                  circle(*tip, width / 2).fill(HENNA),
                  ellipse(*tip, width * 0.3, width * 0.34).fill(CRIMSON)) for root, tip, width in _TOES)
    band, anklet = path("M-29 36 Q-6 54 23 46"), swag((-21, -48), (21, -48), 8)
    return group(toes, foot.fill(skin.rounded(tone), outline=ink, width=1.5), line_mandala(22, HENNA, 4, 1).at(-3, 12),
                 band.stroke(HENNA, 2), along(petal_shape(7, 5).fill(HENNA), band, 9, follow=True),
                 band.at(0, 4).dotted(HENNA, 2, 4.5),
                 line((-2, -12), (0, -30)).dotted(HENNA, 3.4, 6), wire(anklet, 6), pearls(anklet.at(0, -6), 2.6),
                 along(bead(3.4), anklet.at(0, 7), 6))


def feet_henna():
    hem = swag((-130, -104), (130, -104), 30)
    skirt = hem.then(path("M130 -104 V-150 H-130")).closed()
    return group(sunburst(PINK), line_mandala(112, "#fff6ea", 3, 1.5).faded(0.5).at(0, 10),
                 mirror(_foot().at(-36, 0, 1.02, 5)),
                 shaded(skirt, CRIMSON), skirt.fill(fabric("buti", GOLD, 20)), border(hem, 18, EMERALD),
                 _cone().at(76, 42, 0.8, 14), marigold(15).at(-94, 20), twinkles((-88, -34)))
