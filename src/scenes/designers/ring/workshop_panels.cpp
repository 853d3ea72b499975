/*
 * Builds the three side panels of the ring workshop and turns the pages of two of them. Each
 * constructor places its pictures through a Builder, which puts them at the slider's waiting place
 * for the panel's wing and records them in `nodes`, the list that slides. Shapes and stones have
 * four slots for two pages, so items of both pages can lie on one spot: shapes of the other page
 * are hidden by scale, stones by opacity. Which item is chosen is kept in the items' tags.
 */
#include "scenes/designers/ring/workshop_panels.h"

#include "kit/scene_kit.h"
#include "scenes/designers/ring/ring_scene.h"

namespace wedding {
namespace {

constexpr int kShapeCount = 6;
constexpr int kStoneCount = 8;
constexpr int kPageSize = 4;
// Slots are reused from page to page: shape 5, counted from 0, takes slot 5 % 4 = 1 at height 450,
// right over shape 1.
constexpr float kShapeSlots[kPageSize] = {555, 450, 347, 244};
constexpr float kStoneSlots[kPageSize] = {578, 473, 368, 266};
constexpr float kToolSlots[] = {594, 507, 419, 333, 245};

constexpr int kDimShapeArrow = 155;
constexpr int kDimStoneArrow = 150;
constexpr int kChosenTag = 10;
constexpr int kNotChosenTag = 1;
constexpr Point kGrip{0.5f, 0};

/// Adds a panel's pictures to the scene and to the panel's list.
struct Builder {
    Node* scene;
    const PanelSlider& slider;
    Wing wing;
    std::vector<Node*>& nodes;

    Point place(float x, float y) const {
        return slider.waitingPlace({x + (wing == Wing::Left ? -kRingPanelMargin : kRingPanelMargin), y}, wing);
    }
    Sprite* add(std::string_view file, float x, float y) const { return keep(createSprite(scene, file, place(x, y))); }
    /// A tray or a box, which a hand may rest on.
    Sprite* addBack(std::string_view file, float x, float y) const { return asScenery(add(file, x, y)); }
    /// An arrow or Done, which a resting hand does not press.
    Sprite* addButton(std::string_view file, float x, float y) const { return asControl(add(file, x, y)); }
    // Only what passes through here slides with the panel.
    Sprite* keep(Sprite* sprite) const {
        nodes.push_back(sprite);
        return sprite;
    }
};

bool isOnFirstPage(int item) {
    return item < kPageSize;
}

void dimSpentArrow(const ChoicePanel& panel, bool firstPage, int dim) {
    panel.pageUp->setOpacity(firstPage ? dim : 255);
    panel.pageDown->setOpacity(firstPage ? 255 : dim);
}

}  // namespace

Sprite* createHandle(Node* scene, std::string_view file, Point center) {
    Sprite* sprite = createSprite(scene, file, center);
    // The lower y makes up for the new anchor. A picture 100 high centred on 594 gets y 544 and,
    // held at its lower edge, still spans 544 to 644.
    sprite->setY(center.y - sprite->size().height / 2);
    sprite->setAnchor(kGrip);
    return sprite;
}

Sprite* createHeld(Node* scene, std::string_view file) {
    Sprite* sprite = createSprite(scene, file, kParked, 10);
    sprite->setAnchor(kGrip);
    return sprite;
}

bool ChoicePanel::choose(Sprite* item) {
    // Leaves before anything is stilled or retagged, so a second tap on the chosen item changes
    // nothing.
    if (item->tag() == kChosenTag) return false;
    for (Sprite* each : items) {
        each->stopAllActions();
        each->setTag(each == item ? kChosenTag : kNotChosenTag);
    }
    return true;
}

ShapePanel::ShapePanel(Node* scene, const PanelSlider& slider) {
    const Builder builder{scene, slider, Wing::Left, nodes};
    builder.addBack(kRingTrayImage, 68, 397);
    for (int shape = 0; shape < kShapeCount; ++shape)
        items.push_back(
            builder.add(fmt::format("p2_ring_Panel_{}.png", shape + 1), 50, kShapeSlots[shape % kPageSize]));
    pageDown = builder.addButton(kRingPageDownImage, 57, 148);
    pageUp = builder.addButton(kRingPageUpImage, 57, 646);
    done = builder.addButton(kRingDoneImage, 145, 627);
    showPage(true);
}

void ShapePanel::showPage(bool first) {
    // An item shows when its page is the one asked for: shape 5 gives false, which equals `first`
    // only when the second page is shown.
    for (int shape = 0; shape < kShapeCount; ++shape) items[shape]->setScale(isOnFirstPage(shape) == first ? 1 : 0);
    dimSpentArrow(*this, first, kDimShapeArrow);
}

void ShapePanel::close() {
    // choose() refuses an item that has the chosen tag, so with every item tagged it can only
    // return false.
    for (Sprite* shape : items) shape->setTag(kChosenTag);
    done->setTag(kChosenTag);
}

StonePanel::StonePanel(Node* scene, const PanelSlider& slider) {
    const Builder builder{scene, slider, Wing::Right, nodes};
    builder.addBack(kRingTrayImage, 957, 421)->setFlippedX(true);
    pageUp = builder.addButton(kRingPageUpImage, 971, 671);
    pageDown = builder.addButton(kRingPageDownImage, 971, 169);
    for (int stone = 0; stone < kStoneCount; ++stone) {
        const std::string file = fmt::format("p2_Tool_4_Panel_{}.png", stone + 1);
        items.push_back(builder.add(file, 975, kStoneSlots[stone % kPageSize]));
        // Stones off the first page keep scale 1 and differ only in opacity, the state that
        // turnToPage also leaves behind.
        items.back()->setOpacity(isOnFirstPage(stone) ? 255 : 0);
    }
    done = builder.addButton(kRingDoneImage, 846, 615);
    done->setAnchor({0, 0.5f});
    dimSpentArrow(*this, true, kDimStoneArrow);
}

void StonePanel::turnToPage(bool first) {
    dimSpentArrow(*this, first, kDimStoneArrow);
    for (int stone = 0; stone < kStoneCount; ++stone) {
        // Arriving stones drop to scale 0 before they grow and fade in. Leaving ones shrink and
        // fade out, then regain scale 1 unseen.
        items[stone]->run(isOnFirstPage(stone) == first
                              ? sequence(scaleTo(0.0f, 0s), spawn(fadeIn(0.5s), scaleTo(1.0f, 0.5s)))
                              : sequence(spawn(fadeOut(0.5s), scaleTo(0.0f, 0.5s)), scaleTo(1.0f, 0s)));
    }
}

ToolPanel::ToolPanel(Node* scene, const PanelSlider& slider) {
    const Builder builder{scene, slider, Wing::Left, nodes};
    frame = builder.addBack(kRingTrayImage, 68, 420);
    for (const float y : kToolSlots) {
        // Read before this round adds its icon, so it runs from 1 to 5. Box, icon and held picture
        // of one tool share an index.
        const std::size_t number = icons.size() + 1;
        boxes.push_back(builder.addBack("p2_tool_box.png", 50, y));
        icons.push_back(
            builder.keep(createHandle(scene, fmt::format("p2_Panel_{}.png", number), builder.place(50, y))));
        // Not handed to the builder: the held picture stays out of `nodes` and does not slide with
        // the panel.
        held.push_back(createHeld(scene, fmt::format("p2_Use_{}_0.png", number)));
    }
}

}  // namespace wedding
