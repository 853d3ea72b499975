/*
 * Builds a column of blusher shades with page arrows and a check, and shows which shade is chosen
 * and which page is open. The sprites are created off to the left and gathered in one list, so
 * that a caller can slide them in together. The choice is kept in the tags of the shades, and
 * pages change by opacity and scale alone.
 */
#include "scenes/salon/parlour/shade_panel.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr int kPerPage = 5;
constexpr float kColumnX = 70 - kSalonPanelMargin;
constexpr float kTopShade = 630;
constexpr float kShadeSpacing = 97.25f;
constexpr int kChosenTag = 10;
constexpr int kPlainTag = 1;
constexpr Seconds kTurnTime = 0.5s;

}  // namespace

void ShadePanel::createBlushPanel(Node* salon) {
    asScenery(add(salon, kSalonPanelImage, kSalonPanelPosition.x, kSalonPanelPosition.y));
    arrows_.previous = asControl(add(salon, "Common_Up.png", kColumnX, 710));
    arrows_.next = asControl(add(salon, "Common_Down.png", kColumnX, 160));
    arrows_.light(false, true);
    for (int index = 0; index < kShades; ++index) {
        // Both pages use the same five rows: index 7 stands in row 2, at 630 - 194.5 = 435.5.
        const float y = kTopShade - kShadeSpacing * static_cast<float>(index % kPerPage);
        shades_[index] = add(salon, fmt::format("P5_Blush_panel_{}.png", index + 1), kColumnX, y);
        shades_[index]->setOpacity(index < kPerPage ? 255 : 0);
    }
    check_ = asControl(add(salon, kCheckImage, 130 - kSalonPanelMargin, 200));
    check_->setAnchor({0.2f, 0.2f});
}

Sprite* ShadePanel::add(Node* salon, std::string_view file, float x, float y) {
    // Callers give the place in use, and the shift is applied here. A sprite made without this
    // method would be missing from nodes_ and stay behind when the panel slides.
    Sprite* sprite = createSprite(salon, file, x - kSalonPanelAway, y, 15);
    nodes_.push_back(sprite);
    return sprite;
}

bool ShadePanel::isChosen(int number) const {
    return shade(number)->tag() == kChosenTag;
}

void ShadePanel::choose(int number) {
    for (Sprite* each : shades_) {
        each->stopAllActions();
        each->setTag(kPlainTag);
        // A stopped pulse leaves its shade anywhere between 0.9 and 1.
        each->setScale(1);
    }
    shade(number)->setTag(kChosenTag);
    shade(number)->run(forever(sequence(scaleTo(1, 0.3s), scaleTo(0.9f, 0.3s))));
}

void ShadePanel::turnTo(int page) {
    arrows_.light(page != 0, page == 0);
    for (int index = 0; index < kShades; ++index) {
        Sprite* each = shades_[index];
        if (index / kPerPage == page) {
            each->setScale(0);
            each->run(spawn(fadeIn(kTurnTime), scaleTo(1, kTurnTime)));
        } else {
            // Once faded out, the shade gets its full size back unseen.
            each->run(sequence(spawn(fadeOut(kTurnTime), scaleTo(0, kTurnTime)), scaleTo(1, 0s)));
        }
    }
}

}  // namespace wedding
