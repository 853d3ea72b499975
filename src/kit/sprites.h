#pragma once

#include <memory>
#include <string_view>

#include "kit/prelude.h"

namespace wedding {

/// The tint that marks a chosen item or category.
inline constexpr Color kChosenGrey{100, 100, 100};

/// Adds a picture to the parent. With an empty file name the sprite has none.
Sprite* createSprite(Node* parent, std::string_view file, Point position, int z = 0);
Sprite* createSprite(Node* parent, std::string_view file, float x, float y, int z = 0);
Sprite* createSprite(Node* parent, std::shared_ptr<Texture> texture, float x, float y, int z);
/// Adds a picture at opacity 0.
Sprite* createTransparentSprite(Node* parent, std::string_view file, Point position, int z = 0);

/// Adds a picture at the screen's centre: the wide one, if there is one.
Sprite* createBackground(Node* parent, std::string_view file, std::string_view wideFile = {});

/// Whether a touch may reach the node. What is hidden, itself or above, answers none, unless it marks where a tool
/// works (`TouchRole::HiddenArea`).
bool answersTouch(const Node& node);
/// Marks the node as a button, which answers a finger's tap but not a hand that rests on it.
template <class T>
T* asControl(T* node) {
    node->setTouchRole(TouchRole::Control);
    return node;
}
/// Marks the node as lying behind the play, so that a finger there rests as one on nothing does.
template <class T>
T* asScenery(T* node) {
    node->setTouchRole(TouchRole::Scenery);
    return node;
}
/// Marks a picture that is never shown, or not always, as the shape of a place where play happens, which answers
/// touches all the same.
template <class T>
T* asHiddenArea(T* node) {
    node->setTouchRole(TouchRole::HiddenArea);
    return node;
}

/// Whether a point of the screen lies in the box of a node that has a parent and that a touch may reach.
bool isHit(const Node* node, Point screenPoint);
/// Whether a point of `space` lies in the node, which may be the child of another, and a touch may reach it.
bool isObjectIntersect(Point point, const Node* node, const Node* space);

/// Covers the parent with a "please wait" picture, and uncovers it.
void AddLoadingScreen(Node* parent);
void RemoveLoadingScreen(Node* parent);

}  // namespace wedding
