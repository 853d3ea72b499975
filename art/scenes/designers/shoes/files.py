"""The files of the three shoe steps."""

from art.kit.brushes import PAPER
from art.kit.buttons import button, round_button
from art.kit.icons import icon
from art.kit.panels import tile, tray
from art.lib import CREAM, MAROON, TEAL, background, group, picture, placed
from art.scenes.designers.shoes import paints
from art.scenes.designers.shoes.bases import HEELS, SOLES, WEDGES
from art.scenes.designers.shoes.body import body, sheen
from art.scenes.designers.shoes.boutique import boutique
from art.scenes.designers.shoes.designs import DESIGNS
from art.scenes.designers.shoes.pieces import blank, finished, outline
from art.scenes.designers.shoes.stickers import STICKERS, sticker

# Each part's position in the scenes, the size of its pictures, and its designs.
_PARTS = (((553, 352), (600, 320), SOLES), ((384, 369), (170, 356), HEELS), ((554, 353), (540, 318), WEDGES),
          ((523, 517), (600, 690), DESIGNS))
_BODY = ((553, 457), (544, 426))
_TILE, _THUMBNAIL, _CONTROL = (106, 106), (80, 80), 54


def _shoe():
    yield placed("Shoes_Main.png", *_BODY, lambda: finished(body()))
    yield placed("Shoes_View2_MainShoes.png", *_BODY, lambda: blank(body()))
    yield placed("LShoes_View2_MainShoes.png", *_BODY, lambda: outline(body()))
    for part, (position, size, designs) in enumerate(_PARTS, 1):
        for number, design in enumerate(designs, 1):
            name = f"{part}_{number}.png"
            yield placed(f"Shoes_Part_{name}", position, size, lambda make: finished(make()), design)
            yield placed(f"Shoes_View2_{name}", position, size, _blank, design)
            yield placed(f"LShoes_View2_{name}", position, size, lambda make: outline(make()), design)


def _blank(design):
    # The design is drawn over the body's paint, so it is the part that can carry the body's sheen.
    return blank(design(), sheen() if design in DESIGNS else None)


def _part_thumbnail(part):
    """The part in colour on a ghost of the shoe; the heel, which is small, close up."""
    shown = (SOLES[1], HEELS[2], WEDGES[1], DESIGNS[2])[part]
    rest = body() if shown in WEDGES else SOLES[0]() + HEELS[0]() * (shown not in HEELS) + body()
    ghost = group(piece.shape.fill("#ecd0d8", outline="#c496ac", width=7) for piece in rest if piece.shape)
    (x, y), zoom = ((392, 424), 0.28) if shown in HEELS else ((556, 340), 0.16)
    return tile(108, content=(ghost + finished(shown())).at(-x * zoom, -y * zoom, zoom))


def _panels():
    # The trays are centred on their items, which stand a little off the pictures' positions.
    yield picture("Shoes_Panel.png", (160, 560), tray, 132, 556, centre=(12, 1))
    yield picture("Shoes_View2_Panel_L.png", (144, 344), tray, 132, 336, centre=(5, -2))
    yield picture("Shoes_View2_Panel_R.png", (148, 516), tray, 132, 488, centre=(-7, -12))
    yield picture("Shoes_View2_Panel_button.png", _TILE, tile, *_TILE)
    yield button("Shoes_Panel_Next.png", "right", 90, TEAL)
    yield button("Shoes_Panel_Back.png", "left", 90, TEAL)
    for part in range(len(_PARTS)):
        yield picture(f"Shoes_PanelThumb_{part + 1}.png", (108, 108), _part_thumbnail, part)


def _paints():
    yield picture("Shoes_View2_Panel_Thumb_1.png", _THUMBNAIL, paints.palette)
    yield picture("Shoes_View2_Panel_Thumb_2.png", _THUMBNAIL, paints.swatches)
    for number, color in enumerate(paints.COLORS, 1):
        yield picture(f"Shoes_View2_Panel_Color_{number}.png", _THUMBNAIL, paints.dab, color)
    for index in range(paints.PATTERN_COUNT):
        yield picture(f"Shoes_View2_Pattern_{index + 1}.png", _THUMBNAIL, paints.swatch, index)
        yield picture(f"ShoesView2_Pattern_{index + 1}.png", PAPER, paints.sheet, index)


def _control_panel():
    """On its side, since the scene turns it. The tile is where the chosen sticker shows."""
    return group(tray(556, 104, MAROON).at(0, 1), tile(70, color=CREAM, radius=70).at(36, 2)).rotated(-90)


def _stickers():
    for index in range(len(STICKERS)):
        yield picture(f"Shoes_View3_Sticker_{index + 1}.png", _THUMBNAIL, sticker, index, zoom=0.86)
        yield picture(f"Shoes_View3_StickerUsed_{index + 1}.png", (100, 100), sticker, index)
    yield picture("View3_PanelItem_1.png", _THUMBNAIL, sticker, 0, zoom=0.9)
    yield picture("View3_PanelItem_2.png", _THUMBNAIL, sticker, 21, zoom=0.9)

    yield picture("ZoomInOut_Panel.png", (136, 560), _control_panel)
    yield picture("ZoomInOut_1.png", (_CONTROL, _CONTROL),
                  lambda: round_button(icon("replay", TEAL).flipped(), _CONTROL, TEAL))
    yield button("ZoomInOut_2.png", "replay", _CONTROL, TEAL)
    for number, symbol in enumerate(("flip", "zoom_in", "zoom_out", "bin", "lock", "unlock"), 3):
        yield button(f"ZoomInOut_{number}.png", symbol, _CONTROL)


def assets():
    yield background("ShoesDesign_Bg_1.png", boutique)
    for family in (_shoe, _panels, _paints, _stickers):
        yield from family()
