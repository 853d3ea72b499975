#pragma once

#include <vector>

#include "kit/panel_slider.h"

// The side panels of the ring workshop. Each adds itself to the scene, in its wing; `nodes` is what slides.
namespace wedding {

/// Adds a picture that is centred on a point, yet anchored at the middle of its lower edge, where it is held.
Sprite* createHandle(Node* scene, std::string_view file, Point center);
/// Adds what the child holds in place of such a picture, out of sight.
Sprite* createHeld(Node* scene, std::string_view file);

/// A paged list of things of which one is chosen, with a Done button.
struct ChoicePanel {
    std::vector<Node*> nodes;
    std::vector<Sprite*> items;
    Sprite* pageUp = nullptr;
    Sprite* pageDown = nullptr;
    Sprite* done = nullptr;

    /// Marks the item as the chosen one and stills them all. False if it is the chosen one already.
    bool choose(Sprite* item);
};

/// The six shapes. Those of the other page have scale 0.
struct ShapePanel : ChoicePanel {
    ShapePanel(Node* scene, const PanelSlider& slider);
    void showPage(bool first);
    /// Marks everything as chosen, so that nothing can be any more.
    void close();
};

/// The eight stones. Those of the other page have opacity 0.
struct StonePanel : ChoicePanel {
    StonePanel(Node* scene, const PanelSlider& slider);
    void turnToPage(bool first);
};

/// The five tools: an icon in a box for each, and the picture that the child holds.
struct ToolPanel {
    ToolPanel(Node* scene, const PanelSlider& slider);

    std::vector<Node*> nodes;
    Sprite* frame;
    std::vector<Sprite*> boxes;
    std::vector<Sprite*> icons;
    std::vector<Sprite*> held;
};

}  // namespace wedding
