/*
 * Builds sprites under a parent, tests touches against them and covers a scene while it loads. The
 * sprite makers share one helper that sets the position before the parent takes ownership, so the
 * pointer they return is only borrowed. The loading screen keeps no pointers: its parts are found
 * again by their tags.
 */
#include "kit/sprites.h"

#include "kit/screen_class.h"

namespace wedding {
namespace {

constexpr int kLoadingBackTag = 7777;
constexpr int kLoadingWheelTag = 7778;
constexpr int kLoadingTitleTag = 7779;

Sprite* addAt(Node* parent, std::shared_ptr<Sprite> sprite, Point position, int z) {
    sprite->setPosition(position);
    return parent->addChild(std::move(sprite), z);
}

}  // namespace

Sprite* createSprite(Node* parent, std::string_view file, Point position, int z) {
    return addAt(parent, makeNode<Sprite>(file), position, z);
}

Sprite* createSprite(Node* parent, std::string_view file, float x, float y, int z) {
    return createSprite(parent, file, {x, y}, z);
}

Sprite* createSprite(Node* parent, std::shared_ptr<Texture> texture, float x, float y, int z) {
    return addAt(parent, makeNode<Sprite>(std::move(texture)), {x, y}, z);
}

Sprite* createTransparentSprite(Node* parent, std::string_view file, Point position, int z) {
    Sprite* sprite = createSprite(parent, file, position, z);
    sprite->setOpacity(0);
    return sprite;
}

Sprite* createBackground(Node* parent, std::string_view file, std::string_view wideFile) {
    // The wide picture needs both the wide screen and a file name; otherwise the normal one is
    // used.
    return createSprite(parent, isIphone5 && !wideFile.empty() ? wideFile : file, kScreenCenter);
}

bool answersTouch(const Node& node) {
    return node.touchRole() == TouchRole::HiddenArea || node.isShown();
}

bool isHit(const Node* node, Point screenPoint) {
    // A node's box is measured in its parent's space, so the screen point is converted to that
    // space first.
    return answersTouch(*node) && node->contains(node->parent()->toLocal(screenPoint));
}

bool isObjectIntersect(Point point, const Node* node, const Node* space) {
    if (!answersTouch(*node)) return false;
    if (node->parent() == space) return node->contains(point);
    // The point stays in `space` and the node's centre is brought there by way of world
    // coordinates.
    const Point center = space->toLocal(node->parent()->toWorld(node->position()));
    return Rect::around(center, node->boundingBox().size()).contains(point);
}

void AddLoadingScreen(Node* parent) {
    constexpr int kBackZ = 455564566;
    constexpr int kFrontZ = 564646566;

    Sprite* back = createBackground(parent, "Loading_Bgipad.png");
    // The back lies below the wheel and the title because kBackZ is smaller than kFrontZ.
    back->setZ(kBackZ);
    back->setTag(kLoadingBackTag);
    back->setScaleX(isIphone ? 1.15f : isIphone5 ? 1.3f : 1.0f);

    Sprite* wheel = createSprite(parent, "Loading_Loading.png", kScreenCenter.x, 200, kFrontZ);
    wheel->setTag(kLoadingWheelTag);
    // Each step turns 20 degrees in 0.1 s, so a full turn takes 18 steps, or 1.8 s.
    wheel->run(forever(rotateBy(20, 0.1s)));

    createSprite(parent, "Main_MultiTitle_13.png", kScreenCenter.x, 550, kFrontZ)->setTag(kLoadingTitleTag);
}

void RemoveLoadingScreen(Node* parent) {
    // A tag without a child is skipped, so the call does nothing when no loading screen is up.
    for (const int tag : {kLoadingBackTag, kLoadingWheelTag, kLoadingTitleTag})
        if (Node* child = parent->childWithTag(tag)) child->removeFromParent();
}

}  // namespace wedding
