/*
 * Turns finger movement into bathing. A pick method sets held_ and brings a sprite under the
 * finger, and each later move runs that tool's own method until the work is done or the finger
 * lifts. Progress lives in the opacity of the two foams, which rubbing raises and the shower
 * lowers, and in the drops on the bride. putDown() returns a tool to its place, except for a
 * pouring shampoo bottle, which gives way to the rubbing hand.
 */
#include "kit/scene_kit.h"
#include "scenes/salon/bath/bath_script.h"
#include "scenes/salon/bath/bath_view.h"

namespace wedding {
namespace {

using namespace bath;

constexpr Point kPourPoint{410, 684};
constexpr Point kHandWaits{477, 649};
constexpr int kShampooDropTag = 5698;
constexpr int kFullFoam = 254;

void stopToolSound() {
    audio().stopEffect(state().TagSFX);
}

/// Adds a little foam. True if there was no room for more.
bool lather(Sprite* foam) {
    if (foam->opacity() >= kFullFoam) return true;
    foam->setOpacity(foam->opacity() + 1);
    return false;
}

/// Washes a little foam off. Its last trace stays until the other foam is down to a trace too; then the result is true.
bool rinse(Sprite* foam, const Sprite* other, const Rect& water) {
    if (foam->opacity() == 0 || !water.intersects(foam->boundingBox())) return false;
    // With the hair at 1 and the body at 120 this is false, so the hair keeps its trace; once the
    // body is down to 1 as well, the next water on either foam ends the rinse.
    if (foam->opacity() == 1) return other->opacity() <= 1;
    foam->setOpacity(foam->opacity() - 1);
    return false;
}

}  // namespace

bool BathView::pickToiletry() {
    if (pickFromShelf(BathPanel::Shampoos, Tool::Shampoo, Mode::Shampoo)) {
        TapButtonSound();
        bride_->hairFoam()->setImage(fmt::format("HairBuble_{}.png", column_ + 1));
        return true;
    }
    if (isTouched(dragSprite_)) {
        bride_->StopEyeBlink();
        mode_ = Mode::Rubbing;
        carry(Tool::Hand, dragSprite_->file());
        return true;
    }
    return pickFromShelf(BathPanel::Soaps, Tool::Soap, Mode::Soap);
}

bool BathView::pickFromShelf(BathPanel::Row row, Tool tool, Mode mode) {
    for (int column = 0; column < BathPanel::kColumns; ++column) {
        Sprite* item = panel_->item(row, column);
        if (!isTouched(item)) continue;
        // The shelf item hides while its picture is carried; column_ tells putDown() which one to
        // show again.
        item->setVisible(false);
        mode_ = mode;
        column_ = column;
        carry(tool, item->file());
        return true;
    }
    return false;
}

void BathView::pickShower() {
    bride_->StopEyeBlink();
    HideHint();
    held_ = Tool::Shower;
    // A shower still sliding home would otherwise finish its sequence, lowering its z and hiding
    // the water while in hand.
    shower_->stopAllActions();
    shower_->setPosition(touchPoint());
    shower_->setZ(kInHandZ);
    showerWater_->setVisible(true);
    parkDragSprite();
    // Taking the shower gives up the waiting hand, and leaving Rubbing lets letGo() show hints
    // again.
    if (mode_ == Mode::Rubbing) mode_ = Mode::Shampoo;
    replaceSound(state().TagSFX, "Shower.mp3", true);
}

void BathView::pickTowel() {
    Tap_Sound();
    towel_->setVisible(false);
    carry(Tool::Towel, "Bath_Towel_Used.png");
}

void BathView::carry(Tool tool, std::string_view file) {
    HideHint();
    held_ = tool;
    dragSprite_->stopAllActions();  // The rubbing hand may still be sliding in.
    dragSprite_->setImage(file);
    dragSprite_->setPosition(touchPoint());
}

void BathView::moveShampoo() {
    if (!Rect::around(kPourPoint, {100, 100}).contains(touchPoint())) return;
    say("Rinse it well.mp3", 3s);
    // putDown() is not used here, since the drag sprite must stay in view as the pouring bottle.
    // The shelf bottle comes back in bringHand().
    held_ = Tool::None;
    mode_ = Mode::Rubbing;
    // Touches stay off for the 1.9 seconds of pouring, until bringHand() turns them on.
    DisableTouch();
    stopToolSound();
    pourShampoo();
}

void BathView::pourShampoo() {
    if (Node* earlier = childWithTag(kShampooDropTag)) earlier->removeFromParent();
    Sprite* drop = createSprite(this, fmt::format("Shampoo_Bottle_Drop_{}.png", column_ + 1), {457, 701}, 3);
    drop->setTag(kShampooDropTag);
    drop->setVisible(false);
    // The drop shows at 0.5 seconds, when the bottle has just tilted, and lands at 1 second, where
    // it takes its picture for the hair.
    drop->run(sequence(wait(0.5s), call([] { playSFX("shampoo bottle.mp3"); }), show(), moveTo({457, 673}, 0.5s),
                       call([this, drop] { drop->setImage(fmt::format("HairDrop_{}.png", column_ + 1)); })));
    dragSprite_->run(sequence(place(kPourPoint), rotateBy(50, 0.5s), wait(1.2s), rotateBy(-50, 0.2s),
                              call([this] { bringHand(); })));
}

void BathView::bringHand() {
    panel_->item(BathPanel::Shampoos, column_)->setVisible(true);
    EnableTouch();
    dragSprite_->setImage("RubHand.png");
    dragSprite_->setPosition(kHandWaits + Point{800, 0});
    dragSprite_->run(easeBackInOut(moveTo(kHandWaits, 0.5s)));
}

void BathView::rubHair() {
    if (!rubs(bride_->hairFoam(), "shampoo conditioner rub.mp3", 1.56s)) return;
    if (bride_->isBlinking()) bride_->StopEyeBlink();
    Node* drop = childWithTag(kShampooDropTag);
    if (drop && drop->opacity() >= 2) drop->setOpacity(drop->opacity() - 2);
    // From no foam, 254 moves fill it and the 255th gets true from lather(). The drop loses 2 a
    // move, so from 255 it is down to 1 after 127; it delays the end only if the foam was thick
    // already.
    if (!lather(bride_->hairFoam()) || (drop && drop->opacity() > 2)) return;

    say(kAskForGel);
    if (firstTime(steps_.hairFoamed)) addParticle(this, {464, 649});
    mode_ = Mode::HairFoamed;
    putDown();
}

void BathView::rubSoap() {
    if (!rubs(bride_->bodyFoam(), "soap rub.mp3", 1.43s) || !lather(bride_->bodyFoam())) return;
    say(kAskForGel);
    if (firstTime(steps_.bodySoaped)) addParticle(this, {440, 411});
    mode_ = Mode::BodySoaped;
    putDown();
}

void BathView::shower() {
    // The water falls below the finger: at {500, 600} it covers x from 450 to 550 and y from 450
    // to 600.
    const Rect water = Rect::from(touchPoint() - Point{50, 150}, {100, 150});
    if (rinse(bride_->hairFoam(), bride_->bodyFoam(), water)) {
        mode_ = Mode::Soap;
        finishRinse(steps_.hairRinsed, {476, 606}, steps_.bodySoaped ? kAskForTowel : kAskForSoap);
    } else if (rinse(bride_->bodyFoam(), bride_->hairFoam(), water)) {
        finishRinse(steps_.bodyRinsed, {438, 398}, steps_.hairFoamed ? kAskForTowel : kAskForShampoo);
    }
    bride_->wet(water);
}

void BathView::finishRinse(bool& rinsed, Point burst, std::string_view nextLine) {
    putDown();
    bride_->hairFoam()->setOpacity(0);
    bride_->bodyFoam()->setOpacity(0);
    if (firstTime(rinsed)) addParticle(this, burst);
    say(nextLine);
}

void BathView::rubTowel() {
    // The result is not needed: the area only governs the sound, and drops are wiped wherever the
    // towel goes.
    rubs(bride_->body(), "towel rub.mp3", 0.7s);
    bride_->wipe(Rect::around(touchPoint(), {40, 40}));
    if (!bride_->isWet()) finishDrying();
}

void BathView::finishDrying() {
    // The bride is dry here, so the isTowelEnabled() call inside putDown() leaves the towel
    // dimmed.
    towel_->setOpacity(kDimmed);
    putDown();
    if (firstTime(steps_.dried) && steps_.hairRinsed && steps_.bodyRinsed) addParticle(this, {433, 408});
    if (!steps_.bodySoaped) return say(kAskForSoap);
    if (!petals_.column) return say(kAskForPetals);
    if (!bubbles_.column) say(kAskForBubbles);
}

bool BathView::rubs(const Node* area, std::string_view sound, Seconds length) {
    if (!isTouched(area)) {
        // Leaving the area ends the gate's wait along with the sound, so coming back starts the
        // sound at once.
        background_->stopAllActions();
        stopToolSound();
        return false;
    }
    if (passGate(background_, length)) replaceSound(state().TagSFX, sound);
    return true;
}

void BathView::putDown() {
    stopToolSound();
    parkDragSprite();
    // held_ is emptied before the branch runs, so a second call finds None and only stops the
    // sound and parks the sprite.
    switch (std::exchange(held_, Tool::None)) {
        case Tool::Shampoo: return panel_->item(BathPanel::Shampoos, column_)->setVisible(true);
        case Tool::Soap: return panel_->item(BathPanel::Soaps, column_)->setVisible(true);
        case Tool::Hand: return bride_->StartEyeBlink();
        case Tool::Towel: towel_->setVisible(true); return isTowelEnabled();
        case Tool::Shower: hangShowerUp(); return isTowelEnabled();
        case Tool::None: return;
    }
}

void BathView::hangShowerUp() {
    bride_->StartEyeBlink();
    shower_->stopAllActions();
    shower_->run(sequence(moveTo(kShowerRest, 0.3s), call([this] {
                              shower_->setZ(kShowerRestZ);
                              showerWater_->setVisible(false);
                          })));
}

void BathView::parkDragSprite() {
    dragSprite_->stopAllActions();
    park(dragSprite_);
}

void BathView::isTowelEnabled() {
    if (bride_->isWet()) towel_->setOpacity(kLit);
}

}  // namespace wedding
