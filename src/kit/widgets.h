#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/menu.h"
#include "engine/text/label.h"
#include "kit/prelude.h"

namespace wedding {

/// The game's own typeface.
inline constexpr const char* kGameFont = "bubble_sharp.ttf";

/// Adds a button of two pictures, in a menu of its own.
MenuItem* createButton(Node* parent, std::string_view normalFile, std::string_view selectedFile,
                       std::function<void()> handler, float x, float y);

/// Adds a line of text in a TrueType font.
Label* createLabel(Node* parent, std::string text, std::string fontFile, float x, float y, float size, Color color,
                   int tag);
/// The same in a font of the device. One face stands in for them all.
Label* createLabelSystem(Node* parent, std::string text, std::string_view fontName, float x, float y, float size,
                         Color color, int tag);

/// Adds text that is as large as `font` at most and shrinks to fit a box around the position.
Label* addTextBox(Node* parent, std::string text, const Font& font, Size box, Point position);

}  // namespace wedding
