"""The styles that are mostly buns."""

from art.lib import CRIMSON, EMERALD, PINK, along, curve, ellipse, gilded, group, lerp, path
from art.lib.motifs import brooch, jasmine, jewel, leaf, marigold, pearl, pearls, rose
from art.scenes.hair.styles.buns import band, bed, garland, loop, rosette, spiral
from art.scenes.hair.styles.dyes import DEEP
from art.scenes.hair.styles.head import gathered, loose, tendrils
from art.scenes.hair.styles.plaits import ROOTED, ROPE, plait
from art.scenes.hair.styles.steps import progress, sided
from art.scenes.hair.styles.strands import stretch, tail


def lotus_bun(picture):
    """A ponytail looped into the petals of a lotus, under a twist and a rose from each temple."""
    heart, opened = (4, 350), progress(picture, 5, 9)

    def temple(side, twisted):
        if picture < twisted:
            return tail(sided(side, (112, 110), (142, 240), (122, 380), (134, 520)), 58, 0.05, 3)
        spine = sided(side, (112, 104), (134, 170), (112, 222), (60, 238), (0, 222))
        # The rose is low behind the ear, in the box where the decoration takes the spray for this side.
        rose = rosette((-106, 293), 31, squash=0.5) if side < 0 else rosette((132, 290), 31, squash=0.4)
        return plait(spine, 54, ROPE.facing(side), profile=ROOTED) + rose

    outer = (-90, -45, -135, 180, 135, 45, 90, 0)[:round(opened * 13)]
    inner = (-112, -67, -157, -22, 157, 22, 112, 67)[:max(0, round(opened * 20) - 12)]
    rest = opened < 0.8 and tail(curve(heart, (8, 480), (0, lerp(680, 520, opened))), lerp(116, 70, opened))
    lotus = group(rest, (loop(heart, angle, 126, 80) for angle in outer),
                  (loop(heart, angle, 80, 54) for angle in inner),
                  brooch(26, CRIMSON).at(heart) if opened == 1 else band((4, 340), 50))
    return gathered((4, 335)), temple(-1, 4), temple(1, 10), lotus


def _knot(picture, tie):
    """The high ponytail: swung to and fro, twisted, lifted and wound."""
    swung = {4: curve(tie, (-24, 370), (-160, 520)), 5: curve(tie, (-14, 370), (96, 540)),
             9: curve(tie, (-86, 240), (-124, 350), (-84, 470))}.get(picture, curve(tie, (10, 340), (0, 550)))
    if picture < 6:
        return tail(swung, 108) + band(tie, 50)
    if picture < 10:
        return plait(swung, 70, ROPE, 0.78 * progress(picture, 6, 8)) + band(tie, 50)
    rest = picture == 10 and plait(curve((-30, 130), (-96, 200), (-84, 340)), 60, ROPE, 0.6)
    return group(rest, rosette((0, 104), 84, 0.6 if rest else 1, 0.9))


def _circlet(picture):
    """The end of the nape's plait: drawn out, raised, and wound round the knot."""
    if picture == 21:
        # Its first turn runs just above the string of pearls that parts the crown from the nape in the decoration.
        spine = curve((-136, 246), (-124, 190), (-70, 164), (12, 158), (92, 120), (70, 56), (0, 36), (-68, 56),
                      (-92, 116), (-68, 150))
        return plait(spine, 44, profile=(1.1, 1, 1, 0.9, 0.7)) + along(pearl(4.5), stretch(spine, 0.1, 0.96), 17)
    ends, done = {18: (((-190, 204), (-256, 160)), 0.5), 19: (((-186, 186), (-226, 120), (-236, 40)), 0.66),
                  20: (((-142, 160), (-106, 86), (-56, 46), (50, 40)), 0.74)}[picture]
    return plait(curve((-126, 266), (-146, 228), *ends), 52, done=done)


def top_knot(picture):
    """A high knot, circled by a plait that first runs round the nape."""
    tie, laced = (-2, 174), progress(picture, 12, 17)
    nape = curve((142, 190), (122, 282), (56, 338), (-40, 340), (-108, 300), (-138, 236))
    reached = lerp(0.14, 1, laced)
    x, y = nape.point(reached)
    ends = curve(nape.point(reached - 0.06), (x - 42, y + 34), (x - 74, y + 170))
    lace = laced and group(picture < 18 and tail(ends, 62, 0.6, 3, 0.4),
                           plait(stretch(nape, 0, reached), 66, profile=ROOTED[:2 + round(laced * 4)]))
    lower = group(gathered(tie, 90, 270), laced < 1 and loose(-1, lerp(0.9, -0.9, laced))) if laced else loose()
    top = group(_knot(picture, tie), picture >= 18 and _circlet(picture))
    if picture < 21:
        return lower, gathered(tie, -100, 100), lace, top
    # A coil of hair over the right ear, wreathed in jasmine where its round edge meets the box in which the decoration
    # colours it; a flower on each corner of the box hides the hair that the coil leaves bare there.
    corners = group(jasmine(12).at(spot) for spot in ((25, 164), (25, 233), (152, 164), (152, 233)))
    wreath = garland(ellipse(89, 198.5, 62, 34), rose(13, PINK))
    side_rose = group(rosette((90, 198), 72, squash=0.53), pearl(6).at(90, 198), wreath, corners)
    return gathered(tie, -100, 100), group(tendrils(), lower, lace), top + side_rose


def _coil(picture, tie, centre):
    """The length of the hair: combed, plaited, and coiled in three turns."""
    hanging = curve(tie, (6, 450), (-4, 580), (0, 720))
    if picture < 8:
        return tail(curve((-4, 235), (2, 390), (0, 580)), 88)
    if picture < 13:
        return tail(stretch(hanging, 0, 0.9 if picture == 12 else 0.72), 128 if picture == 12 else 96)
    if picture < 19:
        return plait(hanging, 84, done=0.8 * progress(picture, 14, 18))
    if picture == 19:
        return plait(curve(tie, (-14, 420), (-70, 478), (-150, 476), (-230, 490)), 72, done=0.74)
    if picture == 20:
        spine = curve((0, 310), (-62, 334), (-74, 410), (0, 452), (74, 410), (68, 336), (6, 340),
                      (-30, 420), (-110, 480))
        return bed(centre, 84) + plait(spine, 64, done=0.82)
    turns = (bed(centre, radius + 22) + plait(spiral(centre, radius, radius, 0, -372), width, profile=(1, 1))
             for radius, width in ((82, 54), (39, 44)))
    return group(turns, garland(spiral(centre, 114, 114, 58, 302), marigold(15)), brooch(26).at(centre))


def coiled_bun(picture):
    """Two tiers of twists over a plait that is coiled into a great bun."""
    upper, lower = (-4, 235), (0, 327)

    def twists(done, *points):
        return group(plait(stretch(sided(side, *points), lerp(0.85, 0, done), 1), 48, ROPE.facing(side), profile=ROOTED)
                     for side in (-1, 1) if done)

    first = twists(progress(picture, 4, 6), (126, 116), (116, 176), (64, 216), (0, 232))
    second = twists(progress(picture, 9, 11), (150, 190), (130, 252), (72, 290), (0, 312))
    head = group(loose() if picture < 12 else gathered(lower), picture >= 7 and gathered(lower, -125, 125),
                 gathered(upper, -84, 84))
    length = _coil(picture, lower, (0, 378))
    if picture < 21:
        return head, second, length, first, band(upper), 8 <= picture < 20 and band(lower, 56)
    pins = along(pearl(5), curve((-112, 180), (-62, 216), (0, 232), (62, 216), (112, 180)), 9)
    return head, second, first + pins, rosette((0, 228), 34) + pearl(6).at(0, 228), length


def french_roll(picture):
    """The hair twisted up the back of the head, its ends wound into three roses."""
    nape, twisted, lifted = (0, 345), progress(picture, 4, 7), progress(picture, 8, 11)
    hanging = curve((0, 335), (10, 450), (0, 560), (6, 700))
    if not lifted:
        return gathered(nape), plait(hanging, 80, ROPE, twisted * 0.74) if twisted else tail(hanging, 120, 0.3)
    # The twist keeps to the left of the string of pearls that hangs from the band in the end.
    seam = stretch(curve((0, 366), (4, 290), (6, 200), (4, 112)), 0, lerp(0.25, 1, lifted))
    x, y = seam.point(1)
    roses = (((-60, 156), 52), ((-48, 318), 44), ((-10, 258), 58))[:max(0, picture - 12)]
    fall, width = 320 - 60 * len(roses), lerp(80, 110, lifted)
    ends = len(roses) < 3 and tail(curve((x, y), (x - 78, y + 14), (x - 112, y + fall * 0.55), (x - 100, y + fall)), 68)
    twist = group(ends, plait(seam, width, ROPE, profile=(0.3, 0.66, 0.9, 0.8)),
                  rosette((x, y), width * 0.5, squash=0.7))
    sprigs = [group(leaf(34).rotated(turn - 30), leaf(30).rotated(turn + 34), jasmine(14)).at(spot)
              for spot, turn in (((-96, 282), -110), ((14, 322), 130), ((-92, 110), -40))]
    # The last small rose lies right of the twist, under the band, in the box where the decoration colours the roses.
    last = rosette((107, 250), 44) + pearl(6).at(107, 250)
    return (gathered((24, round(lerp(345, 240, lifted)))), twist,
            group((rosette(*rose) + pearl(7).at(rose[0]) for rose in roses), len(roses) == 3 and sprigs,
                  picture == 15 and group(last, _hung_from_the_band(), _bridal_band(), _cascade())))


def _bridal_band():
    """A jewelled band across the widest part of the head, where the decoration's boxes leave the hair untouched."""
    top, bottom = 183, 211
    shape = path("M -152", top, "Q 0", top - 8, "152", top, "L 153", bottom, "Q 0", bottom - 8, "-153", bottom, "Z")
    middle = curve((-146, (top + bottom) / 2 - 2), (0, (top + bottom) / 2 - 8), (146, (top + bottom) / 2 - 2))
    return group(shape.fill(DEEP, 0.35).at(0, 5), gilded(shape, 2),
                 pearls(curve((-150, top + 2), (0, top - 6), (150, top + 2)), 3),
                 pearls(curve((-151, bottom - 2), (0, bottom - 10), (151, bottom - 2)), 3),
                 along([jewel(6, CRIMSON), pearl(3.5), jewel(5, EMERALD), pearl(3.5)], middle, 16))


def _hung_from_the_band():
    """Jasmine along the underside of the band, as far as a string of pearls that hangs from it down to the cascade.

    Between them they cover where the decoration's boxes part the hair under the band.
    """
    jasmine_string = garland(curve((-156, 222), (-50, 220), (59, 222)))
    drop = pearls(path("M 59 209 V 290"), 4) + jewel(7, EMERALD).at(59, 297)
    return group(jasmine_string, drop)


def _cascade():
    """Roses, jasmine and leaves down the lower right of the roll, below the box that its twist takes the spray in."""
    leaves = [leaf(38).rotated(turn).at(spot) for spot, turn in
              (((70, 300), 230), ((166, 318), 80), ((150, 372), 120), ((74, 388), 210))]
    roses = [rose(size, color).at(spot) for spot, size, color in
             (((88, 312), 22, CRIMSON), ((130, 306), 20, PINK), ((108, 344), 25, CRIMSON), ((146, 340), 16, PINK),
              ((78, 350), 17, PINK), ((120, 378), 19, CRIMSON), ((90, 384), 14, PINK))]
    buds = [jasmine(10).at(spot) for spot in ((66, 326), (112, 296), (150, 360), (100, 364), (140, 322))]
    return group(pearls(path("M 59 290 H 150"), 4), leaves, roses, buds)
