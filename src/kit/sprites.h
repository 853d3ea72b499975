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

/// Whether a point of the screen lies in the box of a node that has a parent.
bool isHit(const Node* node, Point screenPoint);
/// Whether a point of `space` lies in the node, which may be the child of another.
bool isObjectIntersect(Point point, const Node* node, const Node* space);

/// Covers the parent with a "please wait" picture, and uncovers it.
void AddLoadingScreen(Node* parent);
void RemoveLoadingScreen(Node* parent);

}  // namespace wedding
