"""Several rigs in one skeleton."""

from art.lib.rig import Rig, Slot


def _prefixed(name, pose):
    return {(f"{name}_{owner}", channel): value for (owner, channel), value in pose.items()}


class Ensemble(Rig):
    """Finished rigs, back to front, that play their animations of the same name together.

    `members` gives each a name, which goes in front of its bones and slots: "bride" has "bride_head". They must be of
    scale 1, and all have the same animations. See `Rig` for the options.
    """

    def __init__(self, members, **options):
        super().__init__(**options)
        self.members = members
        for name, rig in members.items():
            self.parents |= {f"{name}_{bone}": f"{name}_{parent}" if parent else "root"
                             for bone, parent in rig.parents.items()}
            self.slots += [Slot(f"{name}_{slot.name}", f"{name}_{slot.bone}", slot.pictures, slot.flipped)
                           for slot in rig.slots]
            self.rest |= _prefixed(name, rig.solved())
        for animation, (length, _) in next(iter(members.values())).animations.items():
            self.animate(animation, length, self._all_play(animation))

    def bring_forward(self, *slots):
        """Puts slots in front of all others, in this order: for hands that meet."""
        self.slots.sort(key=lambda slot: slots.index(slot.name) if slot.name in slots else -1)

    def _all_play(self, animation):
        def motion(pose, time, _length):
            for name, rig in self.members.items():
                pose |= _prefixed(name, rig.pose_at(animation, time))

        return motion
