"""The two styles that begin with a plait on each side of a parting."""

from art.lib import along, curve, group, lerp
from art.lib.motifs import pearl, rose
from art.scenes.hair.styles.buns import band, garland, loop, roll, spiral, tied_end
from art.scenes.hair.styles.head import loose, parted, parting, tendrils
from art.scenes.hair.styles.plaits import PLAIT, ROOTED, ROPE, plait
from art.scenes.hair.styles.steps import progress, sided
from art.scenes.hair.styles.strands import stretch, tail

_WOVEN = {-1: (3, 8), 1: (11, 16)}  # By side, the first and last picture of its weaving; the next shows its band.
_COMBED_RIGHT = 10


def _halves(picture, middle=0.0):
    """The head: on each side what has been taken into the plait, and what hangs; `middle` is left out of both."""
    hanging, taken = [], []
    for side, pictures in _WOVEN.items():
        done = progress(picture, *pictures)
        if done < 1:
            span = sorted((side * (middle - 0.03), side * lerp(1, 0.55, max(0, done * 1.5 - 0.5))))
            gloss = 1 if picture == _COMBED_RIGHT else 0.5
            hanging.append(loose(*span, round(lerp(650, 560, done)), gloss))
        if done or picture == _COMBED_RIGHT:
            taken.append(parted((side * 104, round(lerp(170, 270, done))), round(lerp(76, 180, min(1, done * 1.6)))))
    return group(hanging, taken, parting(lerp(180, 350, min(1, 1.6 * progress(picture, *_WOVEN[-1])))))


def _hanging_plait(picture, side, weave, crown, drop=0):
    """A plait that starts along the points `crown` and takes in the hair of its side, a lock at a time.

    The next lock is held out under the board's arrow, which `drop` lowers.
    """
    first, last = _WOVEN[side]
    spine = sided(side, *crown, (122, 300), (136, 410), (156, 540 + drop / 2))
    if picture > last:
        return plait(spine, 72, weave.facing(side), profile=ROOTED) + tied_end(spine, 58)
    if picture < first - 1:
        return None
    step, woven = picture - first + 1, lerp(0.26, 0.99, progress(picture, first, last))
    x, y = 215 if step < 2 else 265, 260 + drop + 50 * step
    held = step < 5 and tail(sided(side, (104, y - 130), (x - 84, y - 50), (x + 14, y + 4)), 48, 0.1, 3)
    return group(held, step and plait(spine, 72, weave.facing(side), woven, ROOTED))


def heart_plaits(picture):
    """Two plaits that draw a heart, cross at its point, and rise to the ears over a roll at the nape."""
    crown = ((0, 160), (34, 104), (86, 106), (108, 178))

    def side_plait(side, crossed):
        if picture < crossed:
            return _hanging_plait(picture, side, PLAIT, crown)
        spine = sided(side, *crown, (66, 256), (0, 318), (-70, 344), (-126, 308), (-146, 226))
        return group(plait(spine, 56, PLAIT.facing(side), profile=(0.4, 1, 1, 1, 0.95, 0.85, 0.6)),
                     picture == 19 and along(pearl(5), stretch(spine, 0, 0.575), 22))

    nape = picture >= 18 and roll((0, 378), *((100, 62) if picture == 19 else (80, 48)))
    return group(picture == 19 and tendrils(), _halves(picture)), nape, side_plait(1, 18), side_plait(-1, 19)


def _chignon(picture):
    """The hair between the ropes: combed, tied, spread, and rolled up in two turns."""
    tie = (3, 434)
    if picture < 19:
        return picture == 18 and tail(curve((0, 300), (2, 480), (0, 670)), 110, 0.5)
    if picture > 21:
        return group(roll((0, 366), 116, 98, 9),
                     picture > 23 and garland(spiral((0, 366), 120, 120, 90, 270, 0.85), rose(14)))
    above = loop((3, 440), 0, 150, 96, (0.4, 0.85, 1, 0.8, 0.1))
    if picture == 21:
        return above + roll((0, 452), 92, 54)
    return above + tail(curve(tie, (4, 540), (0, 660)), *((92, 0.4) if picture == 19 else (156, 0.25, 7))) + band(tie)


def wreathed_chignon(picture):
    """A wreath of two ropes, crossed over a chignon that is rolled up from the hair between them."""
    crown = ((-8, 74), (62, 88), (112, 156))

    def rope(side, wound):
        if picture < wound:
            return _hanging_plait(picture, side, ROPE, crown, drop=30)
        # The ends part at the nape: one tucked behind the left ear, the other let fall beside the right one.
        end = ((-84, 304), (-114, 330), (-128, 358)) if side > 0 else ((-84, 304), (-140, 330), (-178, 358))
        spine = sided(side, *crown, (118, 218), (70, 262), (-10, 276), *end)
        return plait(spine, 56, ROPE.facing(side), profile=(0.6, 0.9, 1, 1, 0.85, 0.4))

    return (group(picture < 18 and loose(-0.36, 0.36), _halves(picture, 0.1)), _chignon(picture),
            rope(1, 23), rope(-1, 24))
