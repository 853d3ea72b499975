/*
 * Dresses a hall from a side panel, one category for each panel item. A tap on an item goes to
 * choose, which plays its voice and bursts and lets a VariantCycle change the hall's sprites for
 * that category. The tag of the panel item holds the variant number between taps. The category
 * number indexes kItems, items_ and pieces_ alike, so their order must follow the enum. The panel
 * slides aside on its toggle, whose opacity doubles as the record of its state.
 */
#include "scenes/story/wedding_hall_decoration.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct Item {
    std::string_view voice;
    // Points in the scene, one burst for each: the chairs have two, close to their sprites at x
    // 415 and 598, and the floor has one.
    std::vector<Point> bursts;
};

const Item kItems[] = {
    {"chooes a stylish chori.mp3", {{187, 648}, {852, 621}}},
    {"Choose the nice chair.mp3", {{419, 325}, {599, 333}}},
    {"pick some nice decorative kalash.mp3", {{263, 305}, {762, 324}}},
    {"select latest design of flooring.mp3", {{508, 128}}},
    {"Choose colourful curtains.mp3", {{494, 535}}},
};

constexpr float kItemPitch = 105;
constexpr float kPanelTravel = 150;
/// The toggle's opacity tells where the panel is.
constexpr int kPanelOpen = 255;
// One step below full opacity looks the same to the eye but can be told apart in slidePanel.
// Fading the toggle for another reason would upset that test.
constexpr int kPanelClosed = 254;

}  // namespace

void WeddingHallDecoration::build() {
    addLevelButton({.position = {60 - I5_Width, 705}, .z = 30, .stopsActions = true});
    addNextButton({.position = {kDesignSize.width - 60 + I5_Width, 723}, .z = 10, .stopsEffects = false});
    addPreviousButton({.position = {160 - I5_Width, 723}, .z = 10, .press = kSoftPress});
    addHall();
    addPanel();
}

void WeddingHallDecoration::addHall() {
    // Stores the pattern rather than the finished name, since VariantCycle fills in other numbers
    // later. Pieces filed under one category change together, and a variant needs a file for each
    // of them.
    const auto addPiece = [this](Category category, const char* files, int variant, Point position, int z = 0) {
        pieces_[category].push_back(
            {asScenery(createSprite(this, getFormatedString(files, variant), position, z)), files});
    };
    // The hall changes only at the panel.
    addPiece(kCurtains, "WHD_Used_5_%d.png", 1, kScreenCenter);
    asScenery(createSprite(this, "WHD_Used_Pattern.png", {507, 578}));
    asScenery(createSprite(this, "WHD_Grass.png", kScreenCenter));
    addPiece(kFloor, "WHD_Used_4_%d.png", 1, {512, 140});
    addPiece(kCanopy, "WHD_Used_Back_1_%d.png", 1, {519, 386});
    // The front half of the canopy stands at z 5, before the chairs and kalash at 0; its back half
    // stays at 0 with them.
    addPiece(kCanopy, "WHD_Used_Up_1_%d.png", 1, {520, 393}, 5);
    addPiece(kChairs, "WHD_Used_2_%d.png", 1, {415, 325});
    addPiece(kChairs, "WHD_Used_2_%d.png", 1, {598, 326});
    addPiece(kKalash, "WHD_Used_Back_3_%d.png", 2, {505, 310});
    addPiece(kKalash, "WHD_Used_Up_3_%d.png", 2, {503, 262});
}

void WeddingHallDecoration::addPanel() {
    panel_ = addChild(makeNode<Layer>(), 5);
    panel_->setPosition({-1.07f * I5_Width, -20});
    asScenery(createSprite(panel_, "WHD_Panel.png", {76, 399}));
    toggle_ = asControl(createSprite(panel_, "WHD_Panel_Button_1.png", {175, 412}));
    for (int category = 0; category < kCategoryCount; ++category) {
        const std::string file = fmt::format("WHD_PanelItem_{}.png", category + 1);
        // The items run downwards from 610 in steps of 105, so the fifth stands at 190.
        items_[category] = asControl(createSprite(panel_, file, {63, 610 - kItemPitch * category}));
        items_[category]->setTag(1);
    }
}

bool WeddingHallDecoration::onTouchesBegan(const Touch& /*touch*/) {
    if (tapNavButtons()) return false;
    // Items are tested before the toggle and without asking whether the panel is busy, so they can
    // be chosen while it slides. Only the toggle waits for the slide to end.
    for (int category = 0; category < kCategoryCount; ++category) {
        if (!isTouched(items_[category])) continue;
        choose(category);
        return true;
    }
    if (isTouched(toggle_) && !panel_->isBusy()) slidePanel();
    return true;
}

void WeddingHallDecoration::choose(int category) {
    introduce(category, 0.5s, kItems[category].voice);
    markUsed(category);
    Tap_Sound();
    TapEffect(items_[category]);
    for (const Point spot : kItems[category].bursts) addParticle(this, spot);
    // A temporary is enough here: the number lives in the item's tag, and the cycle needs its copy
    // of the pieces only for this call.
    VariantCycle(items_[category], pieces_[category]).advanceAndShow();
}

void WeddingHallDecoration::slidePanel() {
    TapEffect(toggle_);
    Tap_Sound();
    const bool closes = toggle_->opacity() == kPanelOpen;
    // The move is relative, 150 to the left to close and 150 back to open, so the two must
    // alternate for the panel to return to its place.
    panel_->run(moveBy({closes ? -kPanelTravel : kPanelTravel, 0}, 0.5s));
    toggle_->setImage(closes ? "WHD_Panel_Button_2.png" : "WHD_Panel_Button_1.png");
    toggle_->setOpacity(closes ? kPanelClosed : kPanelOpen);
}

void WeddingHallDecoration::celebrate() {
    levelButton()->run(forever(easeBounceOut(pulse(0.8f, 0.3s, 0.3s))));
    PlayVocal(this, 2s, "wow! Wedding hall looks so royal and beautiful, thank you so much.mp3");
}

}  // namespace wedding
