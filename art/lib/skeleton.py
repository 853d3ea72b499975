"""Writes a rig as the game's skeleton files: NAME.json, NAME.atlas and the page NAME_atlas.png.

The JSON is y-up, in degrees anticlockwise and in seconds. A field in brackets may be missing.

    bones       [{name, (parent), x, y, rotation, scaleX, scaleY}], parents first
    slots       [{name, bone, (attachment), (color "rrggbbaa")}], back to front; those of one name share their skin
    skins       {"default": {slot: {attachment: {path, x, y, scaleX, width, height}}}}: the atlas region `path`,
                stretched to width x height about (x, y) of the slot's bone, and mirrored where scaleX is -1
    animations  {name: {"bones": {bone: {(rotate), (translate), (scale)}}, "slots": {slot: {(attachment), (color)}}}}

A timeline is a list of keys, the first at time 0: rotate {time, angle} and translate {time, x, y} add to the set-up
pose, scale {time, x, y} multiplies it, attachment {time, name or null} and color {time, color} replace it. A key's
(curve) [cx1, cy1, cx2, cy2] is the Bezier easing towards the next key, which is otherwise linear. An animation lasts
until its latest key. The atlas's pages have straight alpha, and their regions are neither rotated nor trimmed.
"""

import json
from dataclasses import dataclass
from functools import partial

from art.lib import atlas
from art.lib.animation import WHITE, fit_keys
from art.lib.assets import Asset

_LONGEST_TURN = 150  # The game turns the short way between two keys.


@dataclass(frozen=True)
class SkeletonAsset(Asset):
    """The files of a skeleton; `rig()` builds the rig, for previews."""

    rig: object = None


def skeleton(name, build, *arguments, wardrobe=False):
    """Declares the skeleton of the rig that `build(*arguments)` returns.

    With `wardrobe`, the pictures of slots that are transparent at rest go on a second page, NAME_wardrobe.png, which
    the game loads only if it comes to show one.
    """
    pages = [f"{name}_atlas.png"] + [f"{name}_wardrobe.png"] * wardrobe
    rig = partial(build, *arguments)
    return SkeletonAsset((f"{name}.json", f"{name}.atlas", *pages), lambda: files(rig(), *pages), rig)


def _rounded(**values):
    return {name: round(value, 3 if "scale" in name else 2) + 0 for name, value in values.items()}


def _hex(color):
    return "".join(f"{round(255 * min(1, max(0, channel))):02x}" for channel in color)


def _bone(rig, setup, name):
    values = _rounded(x=setup[name, "x"] * rig.scale, y=-setup[name, "y"] * rig.scale, rotation=-setup[name, "rotate"],
                      scaleX=setup[name, "scale_x"], scaleY=setup[name, "scale_y"])
    return {"name": name} | ({"parent": rig.parents[name]} if rig.parents[name] else {}) | values


def _above_floor(rig, setup, slot, box):
    """The part of a picture's box that can be seen. Only what stands nearly upright is cut."""
    if box is None or rig.floor is None or abs(rig.turn(slot.bone, setup)) > 10:
        return box
    depth = -rig.floor / rig.scale - rig.locate(slot.bone, pose=setup)[1] - box[1]
    return (*box[:3], min(box[3], depth)) if depth > 0 else None


def _regions(rig, setup, poses):
    """The region of each (slot, picture) that is ever shown and has ink. Equal pictures share one."""
    shown = {(slot.name, pose[slot.name, "show"]) for pose in poses for slot in rig.slots} | rig.kept
    for slot in rig.slots:
        if unknown := {name for owner, name in shown if owner == slot.name and name} - slot.pictures.keys():
            raise KeyError(f"slot {slot.name!r} has no picture {unknown.pop()!r}")
    used = [(slot, name, drawing) for slot in rig.slots for name, drawing in slot.pictures.items()
            if (slot.name, name) in shown]
    drawings = {drawing.svg: drawing for _, _, drawing in used}
    boxes = dict(zip(drawings, atlas.measure(list(drawings.values()))))
    shared, regions = {}, {}
    for slot, name, drawing in used:
        if box := _above_floor(rig, setup, slot, boxes[drawing.svg]):
            label = name if name == slot.name else f"{slot.name}-{name}"
            fresh = atlas.region(label, drawing, box, rig.scale * rig.density)
            regions[slot.name, name] = shared.setdefault((drawing.svg, box), fresh)
    return regions


def _attachment(rig, slot, region):
    left, top, width, height = (value * rig.scale for value in region.box)
    side = -1 if slot.flipped else 1
    return {"path": region.name} | _rounded(x=side * (left + width / 2), y=-(top + height / 2), scaleX=side,
                                            width=width, height=height)


def _tracks(rig, setup, regions):
    """For each timeline that there could be: where it is written, and how a pose gives its value."""
    pictured = {slot.bone for slot in rig.slots for name in slot.pictures if (slot.name, name) in regions}
    carrying = {name for bone in pictured for name in rig.lineage(bone)}  # Nobody sees the other bones move.
    for name in (name for name in rig.parents if name in carrying):
        yield ("bones", name, "rotate"), lambda pose, b=name: (setup[b, "rotate"] - pose[b, "rotate"],)
        yield ("bones", name, "translate"), lambda pose, b=name: ((pose[b, "x"] - setup[b, "x"]) * rig.scale,
                                                                  (setup[b, "y"] - pose[b, "y"]) * rig.scale)
        yield ("bones", name, "scale"), lambda pose, b=name: tuple(
            pose[b, axis] / setup[b, axis] if setup[b, axis] else 1 for axis in ("scale_x", "scale_y"))
    for name in (slot.name for slot in rig.slots):
        yield ("slots", name, "attachment"), lambda pose, s=name: _picture(regions, s, pose)
        yield ("slots", name, "color"), lambda pose, s=name: pose[s, "color"]


def _picture(regions, slot, pose):
    return pose[slot, "show"] if (slot, pose[slot, "show"]) in regions else None


def _timeline(kind, times, values, slack):
    if kind == "attachment":
        return [{"time": time, "name": name} for i, (time, name) in enumerate(zip(times, values))
                if i == 0 or name != values[i - 1]]
    tolerance = slack * {"rotate": 0.12, "translate": 0.15, "scale": 0.001, "color": 0.01}[kind]
    keys = []
    for index, curve in fit_keys(values, tolerance, _LONGEST_TURN if kind == "rotate" else float("inf")):
        fields = ("angle",) if kind == "rotate" else ("x", "y")
        value = {"color": _hex(values[index])} if kind == "color" else {
            field: round(number, 4 if kind == "scale" else 2) + 0 for field, number in zip(fields, values[index])}
        keys.append({"time": times[index]} | value | ({"curve": curve} if curve else {}))
    return keys


def _animations(rig, setup, regions, frames):
    """Nothing resets a bone between animations, so each keys all that any of them moves, except `lasting` bones."""
    written = {name: {"bones": {}, "slots": {}} for name in frames}
    for (section, owner, kind), value_of in _tracks(rig, setup, regions):
        values = {name: [value_of(pose) for _, pose in each] for name, each in frames.items()}
        at_rest = value_of(setup)
        moving = [name for name, each in values.items() if any(value != at_rest for value in each)]
        for name in frames if moving and owner not in rig.lasting else moving:
            times = [round(time, 4) for time, _ in frames[name]]
            written[name][section].setdefault(owner, {})[kind] = _timeline(kind, times, values[name], rig.slack)
    for name, animation in written.items():
        _pin_length(animation, rig.animations[name][0])
    return written


def _pin_length(animation, length):
    """An animation lasts until its last key, so the root's turn is keyed to the end."""
    keys = animation["bones"].setdefault("root", {}).setdefault("rotate", [{"time": 0, "angle": 0}])
    if keys[-1]["time"] < round(length, 4):
        keys.append(keys[-1] | {"time": round(length, 4)})


def _slot(slot, setup, regions):
    picture, color = _picture(regions, slot.name, setup), setup[slot.name, "color"]
    return ({"name": slot.written_name, "bone": slot.bone} | ({"attachment": picture} if picture else {}) |
            ({"color": _hex(color)} if color != WHITE else {}))


def _pages(regions, setup, names):
    """The name, regions and size of each page."""
    distinct = {region.name: region for region in regions.values()}
    worn = {region.name for (slot, _), region in regions.items() if len(names) == 1 or setup[slot, "color"][3] > 0}
    for name, first in zip(names, (True, False)):
        held = [region for label, region in distinct.items() if (label in worn) == first]
        yield name, held, atlas.pack(held)


def files(rig, *page_names):
    """The JSON text, the atlas text and the page images of a rig."""
    setup, frames = rig.solved(), {name: rig.frames(name) for name in rig.animations}
    regions = _regions(rig, setup, [setup, *(pose for each in frames.values() for _, pose in each)])
    pages = list(_pages(regions, setup, page_names))
    skin = {slot.written_name: {} for slot in rig.slots}
    for slot in rig.slots:
        skin[slot.written_name] |= {name: _attachment(rig, slot, regions[slot.name, name])
                                    for name in slot.pictures if (slot.name, name) in regions}
    data = {"bones": [_bone(rig, setup, name) for name in rig.parents],
            "slots": [_slot(slot, setup, regions) for slot in rig.slots],
            "skins": {"default": {name: pictures for name, pictures in skin.items() if pictures}},
            "animations": _animations(rig, setup, regions, frames)}
    return (json.dumps(data, separators=(",", ":")), "".join(atlas.atlas_text(*page) for page in pages),
            *(atlas.page(held, size) for _, held, size in pages))
