"""Plaits, fishtails, ropes and ringlets: one small lock, repeated along a line."""

from dataclasses import dataclass, replace

from art.lib import curve, group, lerp, spread, tapered
from art.scenes.hair.styles.dyes import DEEP
from art.scenes.hair.styles.strands import beside, eased, lock, rails, shadow, stretch, tail


@dataclass(frozen=True)
class Weave:
    """The edges of one link of a weave 100 wide that runs down, the step to the next, and the sides they take."""

    edges: list
    pitch: float
    sides: tuple
    strands: int

    def facing(self, side):
        """The weave for the right side (1), or its mirror image (-1)."""
        return replace(self, sides=tuple(each * side for each in self.sides))


PLAIT = Weave(rails(curve((36, -56), (29, -12), (9, 22), (-20, 48)), (0, 40, 48, 38, 12)), 37, (1, -1), 3)
FISHTAIL = Weave(rails(curve((46, -48), (35, -12), (14, 18), (-12, 42)), (0, 24, 29, 24, 10)), 18, (1, -1), 2)
ROPE = Weave(rails(curve((40, -66), (24, -24), (-18, 22), (-40, 66)), (0, 48, 62, 48, 0)), 70, (1,), 2)
RINGLET = Weave(rails(curve((42, -62), (30, -20), (-28, 20), (-42, 62)), (0, 50, 68, 50, 0)), 100, (1,), 1)
EVEN = (0.85, 1, 1, 0.9, 0.72)
ROOTED = (0.3, 0.85, 1, 1, 0.9, 0.72)  # For a weave that grows out of the hair of the head.


def links(spine, width, weave=PLAIT, profile=EVEN):
    """The links of a weave from root to tip, each with the fraction of the line at which it lies."""
    found, t = [], 0.3 * width * profile[0] / spine.length
    while t < 1:
        scale, side = width * eased(profile, t) / 100, weave.sides[len(found) % len(weave.sides)]
        edges = ([beside(spine, t + y * scale / spine.length, x * side * scale) for x, y in edge]
                 for edge in weave.edges)
        found.append((t, lock(*edges, (0.42,))))
        t += weave.pitch * scale / spine.length
    return found


def plait(spine, width, weave=PLAIT, done=1.0, profile=EVEN):
    """Hair woven along the first `done` of a line; the rest hangs in the strands that are still to be woven."""
    made = [(t, link) for t, link in links(spine, width, weave, profile) if t <= done]
    first, last = (made[0][0], made[-1][0]) if made else (0, 0)
    parts = []
    if done < 1:
        start = max(0, last - 0.15 * width / spine.length)
        end = max(1, start + 1.7 * width / spine.length)
        broad = width * lerp(1.1, eased(profile, last), last)
        parts.append(tail(stretch(spine, start, end), broad, 0.5, weave.strands, splay=0.5))
    if last > first:
        core = [width * eased(profile, t) for t in spread(first, last, 7)]
        woven = stretch(spine, first, last)
        parts += [shadow(stretch(spine, 0, last + first), max(core) * 0.9),
                  tapered(woven, 0, *(0.55 * each for each in core[1:-1]), 0).fill(DEEP)]
    return group(parts, (link for _, link in made))


def ringlet(spine, width, side=1):
    """A corkscrew curl, over the inside of its own turns."""
    profile = (0.6, 1, 1, 0.85, 0.6, 0.25)
    inside = lock(*rails(spine, [width * 0.6 * each for each in profile]), shine=(), flat=True)
    turns = links(spine, width, RINGLET.facing(side), profile)
    return group(shadow(spine, width * 0.7), inside, (link for _, link in turns))
