/*
 * Runs the bath as a scene: it builds the nodes, routes touches to the tools, and looks after
 * toppings, hints and voice lines. A touch goes to the navigation buttons first, then may start
 * the tap, pick a tool or choose a topping. Moves drive the tool in held_, and carrier_ remembers
 * whose finger has it, so that others do not move it. mode_ starts at TubEmpty, which keeps the
 * shelf out of play until fillTub() changes it.
 */
#include "scenes/salon/bath/bath_view.h"

#include "kit/hint_animation.h"
#include "kit/scene_kit.h"
#include "scenes/salon/bath/bath_script.h"

namespace wedding {
namespace {

using namespace bath;

constexpr Point kShampooHintFrom{847 + I5_Width, 665};
constexpr Point kShampooHintTo{454, 680};
constexpr Point kShowerHintFrom{353, 740};
// A hint over a distance of 100 takes 0.7 seconds, so the hints that travel all move at one speed.
constexpr Seconds kHintTimePerUnit = 0.007s;

}  // namespace

void BathView::build() {
    background_ = createBackground(this, "Bath_Bg_Ipad.png");
    addLevelButton({.position = {60 - I5_Width, 705}, .z = 10, .press = kSoftPress});
    addNextButton({.z = 10, .press = kSoftPress});
    addPreviousButton({.z = 10, .press = kSoftPress});

    tub_.build(this);
    addToppings();
    addTools();
    panel_ = addChild(makeNode<BathPanel>(), 5);
    bride_ = addChild(makeNode<BathBride>(), 1);
    dragSprite_ = createSprite(this, "", {0, 0}, kInHandZ);
    addHint();

    say("She needs to take a refreshing bath. Lets help her.mp3");
    say("Fill the bath tub with the warm water.mp3", 5s);
}

void BathView::addToppings() {
    bubbles_ = {.row = BathPanel::BubbleBaths, .name = "Bath_Bubble", .askForOther = kAskForPetals};
    bubbles_.sprite = asScenery(createSprite(this, "Bath_Bubble_1.png", {496, 88}, 5));
    bubbles_.sprite->setVisible(false);
    petals_ = {.row = BathPanel::Petals, .name = "Bath_Flower_Used", .askForOther = kAskForBubbles};
    petals_.sprite = asScenery(createSprite(this, "Bath_Flower_Used_1.png", {474, 82}, 5));
    petals_.sprite->setVisible(false);
}

void BathView::addTools() {
    towel_ = createSprite(this, "Bath_Towel.png", {56, 192});
    towel_->setOpacity(kDimmed);
    shower_ = createSprite(this, "Bath_Shower.png", kShowerRest, kShowerRestZ);
    shower_->setAnchor({0.5f, 0});
    showerWater_ = AddParticle(shower_, "BathShower.plist", {63, 3}, false, false, 0);
    showerWater_->setVisible(false);
}

void BathView::addHint() {
    hint_ = asScenery(createSprite(this, "Indication Hand.png", kParked, 10));
    hint_->setAnchor({0.25f, 0.8f});
    hint_->run(forever(sequence(place({254, 172}), pulse(0.8f, 0.2s, 0.4s))));
}

bool BathView::onTouchesBegan(const Touch& touch) {
    if (tapPreviousButton() || tapLevelButton() || tapNextButton()) return false;

    if (mode_ == Mode::TubEmpty && isTouched(tub_.tap())) fillTub();
    if (held_ != Tool::None) {
        if (mode_ != Mode::TubEmpty && tapTopping()) return false;
        // The rubbing hand stays in hand after a lift, and waits for the next finger. A hand that rests on the tub, on
        // the bride or on the shelf, all of them scenery, is not heard here, and so does not take it.
        carrier_.takeIfFree(touch);
        return true;
    }
    // Shampoo, the waiting hand and soap come before toppings. Until the tap has been turned on,
    // only the shower and the towel can be taken.
    if (mode_ != Mode::TubEmpty && !pickToiletry() && tapTopping()) return false;
    if (held_ == Tool::None && isTouched(shower_)) pickShower();
    if (held_ == Tool::None && isTouched(towel_)) pickTowel();
    if (held_ != Tool::None) carrier_.take(touch);
    return true;
}

void BathView::onTouchesMoved(const Touch& touch) {
    if (held_ == Tool::None || !carrier_.isHolding(touch)) return;
    (held_ == Tool::Shower ? shower_ : dragSprite_)->setPosition(touchPoint());
    // A tool's method may put it down or, for shampoo, let go of it to pour, so held_ is read
    // afresh after the switch.
    switch (held_) {
        case Tool::Shampoo: moveShampoo(); break;
        case Tool::Hand: rubHair(); break;
        case Tool::Soap: rubSoap(); break;
        case Tool::Shower: shower(); break;
        case Tool::Towel: rubTowel(); break;
        case Tool::None: break;
    }
    // They are out of the way for as long as a tool is at work.
    setNavButtonsVisible(held_ == Tool::None);
}

void BathView::onTouchesEnded(const Touch& touch) {
    // Another finger's lift leaves the tool in hand, and the buttons and the hint as they are.
    if (held_ == Tool::None || carrier_.letsGo(touch)) letGo();
    // isComplete() is asked first, so done_ is set only when everything is finished, and the
    // ending then plays once.
    if (!isComplete() || !firstTime(done_)) return;
    addLevelCompletedParticle(this);
    say("Wow! she feels so fresh after this bath. Thank you so much.mp3");
    pulseForever(levelButton(), 0.9f, 0.2s, 0.5s);
}

void BathView::letGo() {
    setNavButtonsVisible(true);
    // The rubbing hand stays held until the hair is foamed.
    if (held_ == Tool::Hand)
        bride_->StartEyeBlink();
    else if (held_ != Tool::None)
        putDown();
    if (mode_ != Mode::TubEmpty && mode_ != Mode::Rubbing) hintNextStep();
}

void BathView::fillTub() {
    TapButtonSound();
    replaceSound(state().TagSFX, "water pour in bath tub.mp3");
    stopAllActions();  // The opening lines that are still to come.
    HideHint();
    // Leaving TubEmpty before the water has risen means that touching the tap again cannot start a
    // second fill.
    mode_ = Mode::Shampoo;
    tub_.fill([this] {
        audio().stopEffect(state().TagSFX);
        say(kAskForShampoo, 0.5s);
        ShowHint(kShampooHintFrom, kShampooHintTo);
    });
}

bool BathView::tapTopping() {
    for (int column = 0; column < BathPanel::kColumns; ++column) {
        for (Topping* topping : {&petals_, &bubbles_}) {
            // The chosen column is passed over, so tapping it again changes nothing; with no
            // choice yet, the empty optional differs from every column.
            if (topping->column == column || !isTouched(panel_->item(topping->row, column))) continue;
            choose(*topping, column);
            return true;
        }
    }
    return false;
}

void BathView::choose(Topping& topping, int column) {
    // This must come before column is set below, or one topping would always count as chosen and
    // the line would never play.
    if (!petals_.column && !bubbles_.column) say(topping.askForOther);
    Tap_Sound();
    Sprite* item = panel_->item(topping.row, column);
    TapEffect(item);
    // tapTopping() never passes the current column, so this is another item, and at most one in a
    // row stays dimmed.
    if (topping.column) panel_->item(topping.row, *topping.column)->setOpacity(kLit);
    item->setOpacity(kDimmed);

    topping.column = column;
    topping.sprite->setImage(fmt::format("{}_{}.png", topping.name, column + 1));
    topping.sprite->setVisible(true);
    addParticle(this, topping.sprite->position());
}

void BathView::ShowHint(Point from, Point to) {
    hint_->stopAllActions();
    hint_->setPosition({847, 665});
    hint_->setVisible(true);
    // From the shower to the hair, {353, 740} to {478, 565}, is about 215 units, or 1.5 seconds.
    hint_->run(forever(sequence(place(from), moveTo(to, kHintTimePerUnit * distance(from, to)))));
}

void BathView::HideHint() {
    dismissHint(hint_);
}

void BathView::hintNextStep() {
    // Foam to be rinsed comes first, then the washing not yet done, then a lit towel; if none
    // applies, no new hint is shown.
    if (bride_->hairFoam()->opacity() > 0) return ShowHint(kShowerHintFrom, {478, 565});
    if (bride_->bodyFoam()->opacity() > 0) return ShowHint(kShowerHintFrom, {450, 393});
    if (!steps_.hairFoamed) return ShowHint(kShampooHintFrom, kShampooHintTo);
    if (!steps_.bodySoaped) return ShowHint({910 + I5_Width, 481}, {449, 523});
    if (towel_->opacity() == kLit) ShowHint({63, 208}, {478, 613});
}

bool BathView::isComplete() const {
    // The names bind by position, so they must follow the order of the members in Steps.
    const auto [hairFoamed, bodySoaped, hairRinsed, bodyRinsed, dried] = steps_;
    // Toppings count by having a column at all, so column 0 is a choice too.
    return hairFoamed && bodySoaped && hairRinsed && bodyRinsed && dried && petals_.column && bubbles_.column;
}

void BathView::say(std::string_view line, Seconds delay) {
    PlayVocal(this, delay, std::string(line));
}

}  // namespace wedding
