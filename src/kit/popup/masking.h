#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/render_texture.h"
#include "kit/prelude.h"

// Paint is kept inside a shape by laying a copy of its surroundings over it, with the shape cut out.
namespace wedding {

/// Adds an empty window-sized canvas that covers its parent's space one to one.
RenderTexture* addCanvas(Node* parent, int z);

/// Adds, behind the parent, a picture that erases whatever its opaque part is drawn over.
Sprite* addCutter(Node* parent, std::string_view file, Point position);

/// Draws the nodes in order over what the canvas holds, hidden ones too. Null ones are skipped.
void paintCover(RenderTexture* canvas, std::initializer_list<Node*> nodes);

}  // namespace wedding
