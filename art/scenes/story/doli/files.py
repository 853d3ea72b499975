"""The doli scene's pictures, each cropped about the place that the scene gives it."""

from art.kit.panels import tile, tray
from art.lib import CRIMSON, NIGHT, SAFFRON, background, group, mirror, picture, placed, stage
from art.lib.motifs import curtain, lantern, marigold, posy, sparkle
from art.scenes.story.doli import frame
from art.scenes.story.doli.courtyard import courtyard
from art.scenes.story.doli.curtains import CURTAINS
from art.scenes.story.doli.flowers import FLOWERS
from art.scenes.story.doli.lights import LIGHTS
from art.scenes.story.doli.styles import STYLES, jewelled

_LEFT, _RIGHT = -1, 1
_THUMBNAIL = 116

# Position, size, drawing and the side that it faces.
_PARTS = (((611, 165), (720, 260), frame.base, _RIGHT),
          ((308, 265), (320, 80), frame.far_pole, _LEFT),
          ((789, 289), (490, 130), frame.far_pole, _RIGHT),
          ((591, 417), (570, 660), frame.cabin, _RIGHT),
          ((345, 222), (500, 150), frame.near_pole, _LEFT),
          ((862, 249), (460, 210), frame.near_pole, _RIGHT))

# Position, size and designs. The first is tall because a style reaches from the feet up to the roof.
_LAYERS = (((602, 133), (640, 1270), STYLES),
           ((630, 417), (460, 450), CURTAINS),
           ((570, 414), (980, 650), FLOWERS),
           ((558, 524), (1100, 570), LIGHTS))


def _on_stage(draw, side=_RIGHT):
    return draw().scaled(side, 1).at(frame.AXIS, 0)


def _thumbnails():
    """For each layer, the colour of its tile and what the tile shows."""
    return (("#bfeaf5", lambda: group(frame.base(), frame.cabin(), jewelled()).at(0, -358).scaled(0.135)),
            ("#ffe2b0", lambda: mirror(curtain(190, 400, CRIMSON).at(-196, -200)).scaled(0.25)),
            ("#e4f7d4", lambda: mirror(marigold(17, SAFFRON).at(24, -12)) + marigold(19).at(0, -22) +
             posy(100).at(0, 12)),
            (NIGHT, lambda: group(lantern(86).at(0, -45), sparkle(11).at(-32, -20), sparkle(9).at(33, 20))))


def _thumbnail(color, draw):
    return tile(_THUMBNAIL, color=color, content=draw())


def _panel():
    """The thumbnails stand a little to the left of the panel's own position, and lower."""
    return tray(142, 536).at(stage(-56, 377))


def assets():
    yield background("DD_Bg_Ipad.png", courtyard)
    yield placed("DolliPanel.png", (-45, 384), (168, 556), _panel)
    for number, (position, size, draw, side) in enumerate(_PARTS, 1):
        yield placed(f"Dolli_Part_{number}.png", position, size, _on_stage, draw, side)
    for layer, (position, size, designs) in enumerate(_LAYERS, 1):
        for number, draw in enumerate(designs, 1):
            yield placed(f"Dolli_Used_{layer}_{number}.png", position, size, _on_stage, draw)
    for layer, (color, draw) in enumerate(_thumbnails(), 1):
        yield picture(f"Dolli_PanelThumb_{layer}.png", (_THUMBNAIL, _THUMBNAIL), _thumbnail, color, draw)
