/*
 * Provides the canvas and the erasing sprite for masked painting, and draws nodes into such a
 * canvas.
 */
#include "kit/popup/masking.h"

#include "kit/screen_class.h"
#include "kit/sprites.h"

namespace wedding {

RenderTexture* addCanvas(Node* parent, int z) {
    RenderTexture* canvas = parent->addChild(makeNode<RenderTexture>(), z);
    canvas->setPosition(kScreenCenter);
    return canvas;
}

Sprite* addCutter(Node* parent, std::string_view file, Point position) {
    Sprite* cutter = createSprite(parent, file, position, -10);
    cutter->setBlend(kBlendErase);
    return cutter;
}

void paintCover(RenderTexture* canvas, std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) {
        if (!node) continue;
        // A hidden node is shown just while it is drawn, then gets its former state back, so the
        // scene keeps its look.
        const bool wasVisible = node->isVisible();
        node->setVisible(true);
        canvas->paint(*node);
        node->setVisible(wasVisible);
    }
}

}  // namespace wedding
