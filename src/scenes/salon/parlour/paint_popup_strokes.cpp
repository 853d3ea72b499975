// What the finger does in a close-up: it paints, or it moves a sticker.
#include <glm/common.hpp>

#include "kit/hint_animation.h"
#include "kit/scene_kit.h"
#include "scenes/salon/parlour/paint_popup.h"

namespace wedding {
namespace {

constexpr float kSmallestSticker = 0.5f;
constexpr float kLargestSticker = 1.5f;

Point clamped(Point point, const Rect& area) {
    return glm::clamp(point, area.origin(), Point{area.right, area.top});
}

}  // namespace

void PaintPopup::onAllTouchesMoved(std::span<const Touch> touches) {
    if (stickers_.held()) return moveSticker(touches);
    // The stroke is the first painting finger's, until it lifts.
    if (const Touch& moved = movedFinger(touches); isPainting() && painter_.mayAct(moved)) stroke(moved);
}

void PaintPopup::onAllTouchesEnded(std::span<const Touch> touches) {
    if (painter_.letsGo(touches.front())) audio().stopEffect(rubSound_);
    Sprite* held = stickers_.held();
    if (!stickers_.releaseFor(touches.front())) return;
    calm(held);
    twoLanded_ = false;
}

void PaintPopup::placeBrush() {
    brushPoint_ = clamped(touchPoint(), variant_.brushArea);
    brush_->setPosition(brushPoint_);
}

void PaintPopup::stroke(const Touch& touch) {
    if (!variant_.strokeArea.contains(touchPoint())) {
        restartsStroke_ = true;
        return;
    }
    painter_.take(touch);
    if (std::exchange(restartsStroke_, false)) brushPoint_ = touchPoint();
    dismissHint(hint_);
    if (!brush_->stroke(canvas_, brushPoint_, touchPoint())) return;
    rub();
    brushPoint_ = touchPoint();
}

void PaintPopup::rub() {
    if (std::exchange(rubGate_, true)) return;
    scheduleOnce("setIsRub", 0.5s, [this] { setIsRub(); });
    replaceSound(rubSound_, "lipstick rub.mp3");
}

void PaintPopup::addSticker(int number) {
    const Rect& area = variant_.newStickerArea;
    const Point share{rng().unit(), rng().unit()};
    stickers_.place(items(Stickers).item(number)->file(), area.origin() + share * area.size().corner());
}

bool PaintPopup::grabSticker(const Touch& touch) {
    // A finger holds one thing: while one paints, another takes no sticker from under the stroke.
    if (painter_.isHeld()) return false;
    Sprite* before = stickers_.held();
    if (!stickers_.grabAt(touchPoint(), touch)) return false;
    calm(before);
    playSFX(variant_.hitSound);
    if (variant_.heldStickerShimmers)
        stickers_.held()->run(forever(sequence(tintTo({240, 240, 240}, 0.3s), tintTo(kWhite, 0.3s))));
    twoLanded_ = false;
    return true;
}

void PaintPopup::moveSticker(std::span<const Touch> touches) {
    if (twoLanded_) return;
    Sprite* sticker = stickers_.held();
    const auto [held, joined] = stickers_.fingers(touches);
    // A move of another finger, such as a hand that rests on the glass, moves nothing; for a turn that lags, it
    // would catch the turn up.
    const auto moved = [](const Touch* touch) { return touch && touch->location != touch->previous; };
    if (!held || (!moved(held) && !moved(joined))) return;
    const Touch& first = *held;
    if (!joined) {
        sticker->setPosition(clamped(sticker->position() + first.location - first.previous, variant_.stickerArea));
    } else {
        const Touch& second = *joined;
        sticker->setRotation(variant_.turnLags ? fingerAngle(first.previous, second.previous)
                                               : fingerAngle(first.location, second.location));
        pinch(sticker, first, second, kSmallestSticker, kLargestSticker);
    }
}

void PaintPopup::calm(Sprite* sticker) {
    if (!sticker) return;
    sticker->stopAllActions();
    sticker->setColor(kWhite);
}

}  // namespace wedding
