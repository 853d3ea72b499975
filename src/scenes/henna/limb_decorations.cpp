/*
 * Holds the constant data that makes the shared ornament scene a hand or a foot scene.
 * OrnamentScene keeps only a reference to the table its constructor gets, so the tables must
 * outlive the scenes.
 */
#include "scenes/henna/limb_decorations.h"

namespace wedding {
namespace {

// Picture names grow from `prefix` and `thumbnails`: the second bracelet's thumbnail is
// HandDecoration_Panel_2_2.png and its worn picture HandDecoration_Used_2_2.png.
constexpr OrnamentLimb kHand{
    .prefix = "HandDecoration",
    .thumbnails = "Panel",
    .background = "HandMehandi_Bg_Ipad.png",
    .levelButton = {170 - I5_Width, 710},
    .nextButton = {860 + I5_Width, 723},
    .body = {"HandMehandi_hand.png", {541, 295}},
    .nails = {"HandMehandi_Nail.png", {540, 555}},
    .nailColour = {"ColorNail.png", {541, 548}},
    .bracelet = {"HandDecoration_Used_2_1.png", {537, 239}},
    .newRingZ = 104,
    .ringShine = kRingShine,
    .braceletShine = kBraceletShine,
    .openingLine = "She is confused in selecting ornaments, lets help her for selecting ornaments.mp3",
    .prompts = {"Select a nice ring.mp3", "select unique indian bracelet.mp3", "Apply the nail paint.mp3"},
    .closingLine = "Well done! she likes your creativity, thank you so much.mp3",
};

// With no opening line set, the view stays empty and build() plays nothing. The prompts are
// indexed by category, so they must keep the order rings, anklets, nail paint.
constexpr OrnamentLimb kFoot{
    .prefix = "LegDecoration",
    .thumbnails = "PanelThumb",
    .background = "LegMehandi_Bg_Ipad.png",
    .levelButton = {760 + I5_Width, 710},
    .nextButton = {860 + I5_Width, 710},
    .body = {"LegDecoration_Leg.png", {544, 374}},
    .nails = {"LegDecoration_Nail.png", {545, 618}},
    .nailColour = {"LegDecoration_NailColor.png", {545, 619}},
    .bracelet = {"LegDecoration_Used_2_3.png", {502, 166}},
    .newRingZ = 103,
    .ringShine = kToeRingShine,
    .braceletShine = kAnkletShine,
    .prompts = {"Choose an awesome toe ring.mp3", "Select a stylish anklet.mp3", "Select a nice nail paint colour.mp3"},
    .closingLine = "Your selection sense is awesome, her feet looks beautiful, thank you so much.mp3",
};

}  // namespace

HandDecoration::HandDecoration() : OrnamentScene(kHand) {}

LegDecoration::LegDecoration() : OrnamentScene(kFoot) {}

}  // namespace wedding
