/*
 * Creates buttons and labels and attaches them to a parent, which owns them; callers get a plain
 * pointer for later changes. Both one-line label functions differ just in the font they pass to a
 * shared helper, while text boxes are set up on their own.
 */
#include "kit/widgets.h"

namespace wedding {
namespace {

Label* addLine(Node* parent, std::string text, const Font& font, Point position, Color color, int tag) {
    Label* label = parent->addChild(makeNode<Label>(std::move(text), font), 1);
    // The position marks a point halfway across and 70 percent of the way up the label, not its
    // centre.
    label->setAnchor({0.5f, 0.7f});
    label->setPosition(position);
    label->setColor(color);
    label->setTag(tag);
    return label;
}

}  // namespace

MenuItem* createButton(Node* parent, std::string_view normalFile, std::string_view selectedFile,
                       std::function<void()> handler, float x, float y) {
    // The menu carries the position, so moving the returned item shifts it relative to that point.
    Menu* menu = parent->add<Menu>();
    menu->setPosition({x, y});
    return menu->add<MenuItem>(normalFile, selectedFile, std::move(handler));
}

Label* createLabel(Node* parent, std::string text, std::string fontFile, float x, float y, float size, Color color,
                   int tag) {
    return addLine(parent, std::move(text), {std::move(fontFile), size}, {x, y}, color, tag);
}

Label* createLabelSystem(Node* parent, std::string text, std::string_view /*fontName*/, float x, float y, float size,
                         Color color, int tag) {
    // The font name is ignored; the size alone selects the system font.
    return addLine(parent, std::move(text), Font::system(size), {x, y}, color, tag);
}

Label* addTextBox(Node* parent, std::string text, const Font& font, Size box, Point position) {
    Label* label = parent->add<Label>(std::move(text), font);
    label->setBox(box);
    label->setShrinkToFit(true);
    label->setPosition(position);
    return label;
}

}  // namespace wedding
