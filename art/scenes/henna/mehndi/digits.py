"""Henna for fingers and toes. Each style takes a digit, and fills it from its web up to its nail."""

from art.lib import along, curve, group, line, spread
from art.lib.motifs import heart_shape
from art.scenes.henna.mehndi.bands import bands, depth_of
from art.scenes.henna.mehndi.ink import (BOLD, beads, curl, dot, dots, drawn, flower, leaf, lotus, netted, solid,
                                         sprig, vine)


def _start(digit):
    """A thumb's first third is part of the hand."""
    return 0.36 if digit.widths[0] > 85 else 0.07


def _share(digit, length):
    return length / digit.spine.length


def _middle(digit, start, end):
    return curve(*(digit.point(t) for t in spread(start, end, 4)))


def _within(digit, drawing):
    return drawing.clipped(digit.stretch(-0.3, 1.1))


def _ring(digit, t, stack):
    return bands(digit.hoop(t, 1.1), stack)


def _tip(digit, dipped):
    """The fingertip's ornament, and the t below which the digit is still free."""
    t = digit.nail_root - _share(digit, 12)
    frill = bands(digit.hoop(t, 1.1).reversed(), "gap scallops" if dipped else "line dots")
    cap = solid(digit.stretch(t, 1.06)) if dipped else drawn(digit.hoop(t, 1.1), BOLD)
    return frill + cap, t - _share(digit, 16)


def stacked(stack, dipped=True):
    """As many of the stack's bands as fit, over and over, like a row of rings."""
    def style(digit):
        tip, end = _tip(digit, dipped)
        rings, t = [], _start(digit)
        for word in stack.split() * 9:
            if t + _share(digit, depth_of(word) - 2) <= end:
                rings.append(_ring(digit, t, word))
                t += _share(digit, depth_of(word))
        return _within(digit, group(rings, tip))
    return style


def _between(filling, dipped, ring="bold scallops"):
    """A style of a ring, a tip, and `filling(digit, start, end)` between them."""
    def style(digit):
        tip, end = _tip(digit, dipped)
        is_long = digit.spine.length > 180
        start = _start(digit) + is_long * _share(digit, depth_of(ring) + 2)
        return _within(digit, group(filling(digit, start, end), is_long and _ring(digit, _start(digit), ring), tip))
    return style


def _strung(motifs, gap):
    def filling(digit, start, end):
        count = max(1, int((end - start) * digit.spine.length / gap + 0.25))
        places = (start + (end - start) * (i + 0.5) / count for i in range(count))
        return group(digit.carry(motifs[i % len(motifs)], t, min(1.15, digit.width(t) / 54))
                     for i, t in enumerate(places))
    return filling


def sleeved(kind, dipped=True):
    """A sleeve of lacework."""
    return _between(lambda digit, start, end: netted(digit.stretch(start, end), kind), dipped, "beads gap")


def leafy(dipped=False):
    """A climbing vine."""
    return _between(lambda digit, start, end: vine(_middle(digit, start, max(start + 0.05, end - 0.05)), 21), dipped)


def beaded(dipped=True):
    """A chain with a flower on the knuckle."""
    def filling(digit, start, end):
        return beads(_middle(digit, start, end)) + digit.carry(flower(18, 8), (start + end) / 2)
    return _between(filling, dipped, "coins")


def ribboned(dipped=False):
    """Slanting ribbons with dots between them."""
    ribbon = group(drawn(line((-40, 14), (40, -14)), 6), drawn(line((-40, 6), (40, -22)), 1.6),
                   dots(line((-40, 25), (40, -3)), 4, 9))
    return _between(_strung([ribbon], 30), dipped, "hatch")


def strung(motif, dipped=False):
    """A row of "flowers", "lotuses", "hearts", "leaves", "chevrons", "curls" or "sprigs"."""
    chevron = line((-30, 12), (0, -8), (30, 12))
    tendril = curl(13).at(-3, 13) + sprig(11).at(12, 12, turn=60)
    motifs, gap = {
        "flowers": ([flower(19, 6) + along(dot(2), line((-15, -20), (15, -20)), 2), flower(16, 8, "dark")], 38),
        "lotuses": ([lotus(38) + dot(2.4, 0, 21)], 42),
        "hearts": ([solid(heart_shape(24)), drawn(heart_shape(30)) + solid(heart_shape(13))], 31),
        "leaves": ([group(leaf(28).at(0, 15, turn=turn) for turn in (-38, 38)) + dot(2.4, 0, -12)], 31),
        "chevrons": ([drawn(chevron, 5.5) + dots(chevron.at(0, 11), 3.6, 8)], 23),
        "curls": ([tendril, tendril.flipped()], 27),
        "sprigs": ([sprig(21).at(0, 13)], 31),
    }[motif]
    return _between(_strung(motifs, gap), dipped, "line beads line")
