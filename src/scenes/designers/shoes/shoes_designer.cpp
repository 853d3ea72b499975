/*
 * Lets the child choose a design for each of the four shoe parts and writes the whole shoe to the
 * settings at the start and after each step. Touching a thumbnail makes its part current and
 * brings out that part's arrows; touching a lit arrow changes the design, which lives in the part
 * sprite's tag. Whether the wedge or the sole and heel are worn is held in the sprites'
 * visibility, and storing reads both back. Once the arrows of all parts have been used, a lifted
 * finger sets off the celebration.
 */
#include "scenes/designers/shoes/shoes_designer.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "kit/scene_kit.h"
#include "scenes/designers/shoes/shoes_designer2.h"

namespace wedding {
namespace {

struct PartLayout {
    float thumbnailY;
    std::string_view voice;
};

constexpr PartLayout kParts[kShoePartCount] = {
    {601, "pick the trendy sole.mp3"},
    {467, "choose the stylish heel.mp3"},
    {332, "choose the stylish heel.mp3"},
    {196, "Select a beautiful design.mp3"},
};

std::string partImage(int part, int design) {
    return fmt::format("Shoes_Part_{}_{}.png", part + 1, design);
}

}  // namespace

void ShoesDesigner::Part::setCurrent(bool current) const {
    thumbnail->setColor(current ? kChosenGrey : kWhite);
    // The arrows of all four parts stand on the same two spots, so those of parts that are not
    // current are shrunk to nothing.
    for (Sprite* arrow : {arrows.next, arrows.previous}) arrow->setScale(current ? 1.0f : 0.0f);
}

void ShoesDesigner::build() {
    createBackground(this, kShoeRoom);
    addLevelButton({.position = {162 - I5_Width, 705}, .z = 10, .press = kSoftPress});
    addPreviousButton(parkedPreviousButton());
    addNextButton({.image = "SettingNext.png",
                   .position = {kDesignSize.width - 60 + I5_Width, 705},
                   .z = 10,
                   .press = kSoftPress,
                   .levelStep = 0,
                   .leave = [] { director().replaceScene(ShoesDesigner2::createScene(), roundFade(1s)); }});
    createPanel();
    createShoe();
    // Stored at once, so that the next step finds this shoe even if no arrow is touched. It needs
    // the sprites from createShoe and replaces the designs of an earlier shoe.
    storeShoe();
    PlayVocal(this, 1s, "lets design the shoe for the bride.mp3");
}

void ShoesDesigner::createPanel() {
    Layer* panel = addChild(makeNode<Layer>(), 10);
    panel->setX(-I5_Width);
    asScenery(createSprite(panel, "Shoes_Panel.png", {68, 397}));
    for (int index = 0; index < kShoePartCount; ++index) {
        Part& part = parts_[index];
        part.thumbnail =
            createSprite(panel, fmt::format("Shoes_PanelThumb_{}.png", index + 1), {56, kParts[index].thumbnailY});
        part.arrows.next = createSprite(this, "Shoes_Panel_Next.png", {925, 334});
        part.arrows.previous = createSprite(this, "Shoes_Panel_Back.png", {235, 333});
        // Each part starts with design 1, which has none before it.
        part.arrows.previous->setOpacity(PageArrows::kDimmed);
        part.setCurrent(index == currentPart_);
    }
}

void ShoesDesigner::createShoe() {
    // The shoe only shows the choices: a hand may rest on it.
    asScenery(createSprite(this, "Shoes_Main.png", kShoeBodyPlace.position, kShoeBodyPlace.z));
    for (int part = 0; part < kShoePartCount; ++part) {
        const auto [position, z] = kShoePartPlaces[part];
        parts_[part].sprite = asScenery(createSprite(this, partImage(part, 1), position, z));
        parts_[part].sprite->setTag(1);
    }
    showWedge(false);
}

bool ShoesDesigner::onTouchesBegan(const Touch& /*touch*/) {
    if (tapNavButtons()) return false;
    for (int part = 0; part < kShoePartCount; ++part)
        if (part != currentPart_ && isTouched(parts_[part].thumbnail)) pick(part);

    // Taken after the loop, since pick may just have made another part current.
    const PageArrows& arrows = parts_[currentPart_].arrows;
    if (isLitAt(arrows.next, touchPoint())) {
        step(+1);
    } else if (isLitAt(arrows.previous, touchPoint())) {
        step(-1);
    }
    return true;
}

void ShoesDesigner::onTouchesEnded(const Touch& /*touch*/) {
    // The flag is looked at only when all four parts have been stepped, so earlier lifts do not
    // use it up.
    if (!std::ranges::all_of(parts_, &Part::arrowUsed) || !firstTime(completed_)) return;
    addLevelCompletedParticle(this);
    levelButton()->run(forever(easeBounceOut(sequence(scaleTo(1.0f, 0.5s), scaleTo(1.08f, 0.5s)))));
}

void ShoesDesigner::pick(int part) {
    if (firstTime(parts_[part].voicePlayed)) PlayVocal(this, 0.5s, std::string(kParts[part].voice));
    MainPanelTapSound();
    TapEffect(parts_[part].thumbnail);
    // Stores the new part and clears the marks of the old one in a single step.
    parts_[std::exchange(currentPart_, part)].setCurrent(false);
    parts_[part].setCurrent(true);
}

void ShoesDesigner::step(int direction) {
    addParticle(this, {544, 452});
    TapButtonSound();
    Part& part = parts_[currentPart_];
    part.arrowUsed = true;

    // No range check here: the touch handler steps only from a lit arrow, and the end of each step
    // lights an arrow only if its picture exists.
    const int design = part.sprite->tag() + direction;
    part.sprite->setTag(design);
    part.sprite->setImage(partImage(currentPart_, design));
    // Stepping the sole or the heel brings both back in place of the wedge, and stepping the wedge
    // hides both. The pattern goes with either. Merely picking a part changes nothing on the shoe.
    if (currentPart_ != kDesign) showWedge(currentPart_ == kAlternativeHeel);
    // Must follow showWedge, because visibility decides what is stored.
    storeShoe();

    // A part has as many designs as there are pictures.
    const auto exists = [this](int other) { return files().exists(partImage(currentPart_, other)); };
    part.arrows.light(exists(design - 1), exists(design + 1));
}

void ShoesDesigner::showWedge(bool wedge) {
    parts_[kAlternativeHeel].sprite->setVisible(wedge);
    for (const ShoePart part : {kSole, kHeel}) parts_[part].sprite->setVisible(!wedge);
}

void ShoesDesigner::storeShoe() const {
    for (int part = 0; part < kShoePartCount; ++part) {
        const Sprite* sprite = parts_[part].sprite;
        // With wedge design 2 on the shoe, sole and heel are stored as 0 and the wedge as 2,
        // though the hidden sprites still hold their own designs in their tags.
        storeDesign(part, sprite->isVisible() ? sprite->tag() : kNoDesign);
    }
    settings().flush();
}

}  // namespace wedding
