/*
 * Supplies the constant data for the two henna scenes; each constructor passes its table to
 * HennaScene, which keeps only a reference, so the tables must outlive the scenes.
 */
#include "scenes/henna/mehandi_views.h"

#include "kit/shared_state.h"

namespace wedding {
namespace {

// One pair of hint strokes returns to the same x and climbs 40, so 15 pairs lead the hand from y
// 54 up to 654 in 15 * 0.6 = 9 seconds.
const HennaLimb kHand{
    .prefix = "Hand",
    .picture = "HandMehandi_hand.png",
    .position = {541, 295},
    .nails = Point{540, 555},
    .cottonButton = {941 + I5_Width, 602},
    .dryerButton = {941 + I5_Width, 449},
    .hint = {.start = {501, 54}, .times = 15, .out = {150, 20}, .back = {-150, 20}, .stroke = 0.3s},
    .arrowSound = kButtonSound,
    .choiceStartsAfresh = false,
    .openingLine = "She likes to do mehndi, help her in selecting a wonderful mehndi design.mp3",
    .choiceLine = "Choose a trendy mehndi design.mp3",
    .praiseLine = "Wow, her hands look beautiful, you did a great job.mp3",
};

// The foot has no separate nail picture, hence the empty `nails`. Its hint climbs 13 * 40 = 520,
// from y 96 to 616.
const HennaLimb kFoot{
    .prefix = "Leg",
    .picture = "LegMehandi_leg.png",
    .position = {544, 414},
    .nails = std::nullopt,
    .cottonButton = {949 + I5_Width, 582},
    .dryerButton = {950 + I5_Width, 444},
    .hint = {.start = {360, 96}, .times = 13, .out = {500, 20}, .back = {-500, 20}, .stroke = 0.5s},
    .arrowSound = kTapButtonSound,
    .choiceStartsAfresh = true,
    .openingLine = "Today is very special day for her, she wants to apply mehndi on her legs.mp3",
    .choiceLine = "choose ethnic mahendi design.mp3",
    .praiseLine = "Wow! Your mehndi art is admirable, you did a fantastic job.mp3",
};

}  // namespace

HandMehandiView::HandMehandiView() : HennaScene(kHand) {}

LegMehandiView::LegMehandiView() : HennaScene(kFoot) {}

}  // namespace wedding
