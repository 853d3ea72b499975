/*
 * Describes the lip and eye close-ups as constant tables for the shared painting popup, and adds
 * what is special to each: lip layers below and above the paint, and lashes with a colour of their
 * own. On closing, each popup flattens its paint layers into one picture and gives it to the
 * salon, if there is one. The picture reaches the girl before the salon is told of the change,
 * because that call makes her wear it.
 */
#include "scenes/salon/parlour/paint_popups.h"

#include "kit/popup/snapshot.h"
#include "kit/scene_kit.h"
#include "scenes/salon/parlour/phase8.h"

namespace wedding {
namespace {

constexpr std::string_view kColorItems = "Paint_BrushPanel_{}.png";
constexpr std::string_view kStickerItems = "p2_Dimond__sticker_01 ({}).png";
constexpr std::string_view kPatternItems = "P5_EP_Panel_Pattern_{}.png";
constexpr std::string_view kStickerVoice = "Select a nice sticker.mp3";

/// The two palettes differ only in their pink and their red.
constexpr std::array<Color, 10> palette(Color pink, Color red) {
    // The pink and the red go to indexes 1 and 2. The other eight colours are shared, so changing
    // one here changes it in both popups.
    return {kWhite,        pink,          red,         {240, 240, 240}, {255, 179, 64},
            {228, 244, 1}, {92, 175, 88}, {1, 235, 6}, {1, 222, 142},   {1, 195, 218}};
}

constexpr Point kLipPosition{589, 421};
constexpr Rect kLipReach{298, 257, 883.39f, 664.59f};
constexpr PaintVariant::Tab kLipTabs[] = {
    {576, "P5_LP_button1_{}.png", kColorItems, 1, "Choose the proper one.mp3"},
    {433, "P5_LP_button2_{}.png", kStickerItems, 1, kStickerVoice},
    {281, "P5_LP_button3_{}.png", kPatternItems, 1, "Select a beautiful design.mp3"},
};
constexpr PaintVariant kLips{
    .face = {"P5_LP_face.png", {522, 429}},
    .mask = {kLipShapeImage, kLipPosition},
    .coverZ = 4,
    .coverHasFrame = true,
    .pattern = {590, 430},
    .hintPath = {{{356.21f, 481.8f}, {458.04f, 531.72f}, {518.94f, 439.87f}, {687.67f, 516.75f}}},
    .tabs = kLipTabs,
    .colors = palette({230, 12, 120}, {255, 27, 28}),
    .hitSound = kPanelTapSound,
    .openingHold = 1.5s,
    .openingVoice = "select a nice shade.mp3",
    .brushZ = 0,
    .brushArea = kLipReach,
    .strokeArea = {350, 270, 825, 630},
    .stickerZ = 2,
    .newStickerArea = Rect::from({480, 370}, {200, 120}),
    .stickerArea = kLipReach,
    .heldStickerShimmers = true,
    .turnLags = false,
};

constexpr Rect kEyeReach{345, 245, 810, 660};
constexpr Rect kEyeStickerArea{390, 275, 785, 635};
constexpr PaintVariant::Tab kEyeTabs[] = {
    {600, "P5_EP_button_1_{}.png", kColorItems, 1, "select the unique shade of eye shadow.mp3"},
    {485, "P5_LP_button2_{}.png", kStickerItems, 1, kStickerVoice},
    {365, "P5_LP_button3_{}.png", kPatternItems, 0.8f, {}},
    {250, "P5_LP_button4_{}.png", "P5_EP_eyelash_panel.png", 0.8f, "Choose your favorite one.mp3"},
};
constexpr PaintVariant kEye{
    .face = {"P5_EP_face.png", {587, 456}},
    .mask = {kEyelidShapeImage, {629, 477}},
    .coverZ = 5,
    .coverHasFrame = false,
    .pattern = {620, 474},
    .hintPath = {{{444.15f, 544.7f}, {558.96f, 635.55f}, {629.84f, 582.64f}, {752.64f, 623.57f}}},
    .tabs = kEyeTabs,
    .colors = palette({255, 89, 163}, {255, 101, 101}),
    .hitSound = kTapButtonSound,
    .openingHold = 1s,
    .openingVoice = {},
    .brushZ = -20,
    .brushArea = kEyeReach,
    .strokeArea = kEyeReach,
    .stickerZ = 6,
    .newStickerArea = kEyeStickerArea,
    .stickerArea = kEyeStickerArea,
    .heldStickerShimmers = false,
    .turnLags = true,
};

// Indexed from 0 by the lash choice, while the panel's items count from 1: black is index 0 and
// item 1, the last red is index 9 and item 10.
constexpr Color kEyelashColors[] = {kBlack,        {255, 0, 127}, {204, 0, 204}, {102, 0, 204}, {0, 0, 204},
                                    {0, 255, 255}, {0, 102, 0},   {0, 255, 0},   {51, 51, 0},   {204, 0, 0}};

}  // namespace

LipStick_Popup::LipStick_Popup() : PaintPopup(kLips) {}

void LipStick_Popup::addFeature() {
    // Mask, base and top share `kLipPosition` so that they stay aligned. The base at z 1 lies
    // under the stickers at 2 and the cover at 4; the top at 5 lies over both.
    lipBase_ = createSprite(this, kLipShapeImage, kLipPosition, 1);
    lipBase_->setColor({255, 115, 125});
    lipTop_ = createSprite(this, "P5_LP_lip_2.png", kLipPosition, 5);
}

void LipStick_Popup::TakePhotoForParent() {
    std::vector<Node*> parts = artwork();
    parts.insert(parts.begin(), lipBase_);
    parts.push_back(lipTop_);
    // Enlarged for the picture only. The sprite still belongs to the popup, so its scale goes back
    // to 1 straight after.
    lipTop_->setScale(1.2f);
    const auto picture = takeSnapshot("lipIMG.png", parts);
    lipTop_->setScale(1);

    if (!salon()) return;
    salon()->hideDimmer();
    salon()->girl().setLipImage(picture);
    salon()->Change();
}

EyeShadow_Popup::EyeShadow_Popup() : PaintPopup(kEye) {}

void EyeShadow_Popup::build() {
    // The base class has to build the panel first, because the loop tints its items. Their image
    // name has no number to fill in, so the tint is what tells them apart.
    PaintPopup::build();
    for (int index = 0; index < std::ssize(kEyelashColors); ++index)
        items(Eyelashes).item(index + 1)->setColor(kEyelashColors[index]);
}

void EyeShadow_Popup::addFeature() {
    eyelashes_ = createSprite(this, "P5_EP_eyelash.png", {647, 404}, 6);
    chooseEyelashes(0);
}

// Keeps the index as well as the tint, since the salon is given both. `choice` must lie in 0 to 9,
// as it indexes the table directly.
void EyeShadow_Popup::chooseEyelashes(int choice) {
    eyelashChoice_ = choice;
    eyelashes_->setColor(kEyelashColors[choice]);
}

void EyeShadow_Popup::TakePhotoForParent() {
    // The lashes are not added to the picture here; they travel as a colour and an index.
    const auto picture = takeSnapshot("eyeShadowIMG.png", artwork());
    if (!salon()) return;
    salon()->hideDimmer();
    salon()->girl().setEyeShadowImages(picture);
    salon()->eyeShadowChange(eyelashes_->color());
    salon()->girl().setBlinkLashes(eyelashChoice_);
}

}  // namespace wedding
