"""Plaits, fishtails, ropes and ringlets: one small lock, repeated along a line."""

from dataclasses import dataclass

from art.lib import curve, group, spread, tapered
from art.scenes.hair.styles.dyes import DEEP
from art.scenes.hair.styles.strands import beside, eased, lock, rails, shadow, stretch, tail


@dataclass(frozen=True)
class Weave:
    """The edges of one link of a weave 100 wide that runs down, the step to the next, and the sides they take."""

    edges: list
    pitch: float
    sides: tuple
    strands: int


PLAIT = Weave(rails(curve((36, -56), (29, -12), (9, 22), (-20, 48)), (0, 40, 48, 38, 12)), 37, (1, -1), 3)
FISHTAIL = Weave(rails(curve((46, -48), (35, -12), (14, 18), (-12, 42)), (0, 24, 29, 24, 10)), 18, (1, -1), 2)
ROPE = Weave(rails(curve((40, -66), (24, -24), (-18, 22), (-40, 66)), (0, 48, 62, 48, 0)), 70, (1,), 2)
RINGLET = Weave(rails(curve((47, -44), (30, -10), (-26, 10), (-47, 44)), (0, 46, 58, 46, 0)), 64, (1,), 1)
EVEN = (0.85, 1, 1, 0.9, 0.72)


def links(spine, width, weave=PLAIT, profile=EVEN, gloss=1.0):
    """The links of a weave from root to tip, each with the fraction of the line at which it lies."""
    found, t = [], 0.3 * width * profile[0] / spine.length
    while t < 1 - 0.2 * width * profile[-1] / spine.length:
        scale, side = width * eased(profile, t) / 100, weave.sides[len(found) % len(weave.sides)]
        edges = ([beside(spine, t + y * scale / spine.length, x * side * scale) for x, y in edge[::2] + edge[-1:]]
                 for edge in weave.edges)
        found.append((t, lock(*edges, (0.42,), gloss)))
        t += weave.pitch * scale / spine.length
    return found


def plait(spine, width, weave=PLAIT, done=1.0, profile=EVEN):
    """Hair woven along the first `done` of a line; the rest hangs in the strands that are still to be woven."""
    parts = []
    if done < 1:
        start = max(0, done - 0.4 * width / spine.length)
        parts.append(tail(stretch(spine, start, 1), width * 1.1, 0.6, weave.strands, splay=0.5))
    if done > 0:
        woven = stretch(spine, 0, done)
        core = (width * 0.62 * eased(profile, t * done) for t in spread(0, 1, 5))
        parts += [shadow(stretch(woven, 0.08, 0.92), width * 0.8), tapered(woven, *core).fill(DEEP),
                  (link for t, link in links(spine, width, weave, profile) if t <= done)]
    return group(parts)


def ringlet(spine, width):
    """A corkscrew curl."""
    return plait(spine, width, RINGLET, profile=(0.7, 1, 1, 0.8, 0.42))
