#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace engine {

class Texture;
class Typeface;

/// UTF-8 text in the node's colour, anchored at its centre and starting at the top of its box. With a missing or
/// damaged font it shows nothing.
class Label : public Node {
public:
    enum class Alignment { Left, Center, Right };

    Label(std::string text, const Font& font);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The text wraps at the box's width, and the box is the label's size. A side of 0 follows the text.
    void setBox(Size box);
    /// Makes the letters as much smaller as it takes for the text to fit its box.
    void setShrinkToFit(bool shrink);
    /// Left unless set.
    void setAlignment(Alignment alignment) { alignment_ = alignment; }

    /// The text as it is shown, after wrapping.
    const std::vector<std::string>& lines() const { return lines_; }
    /// The size of the letters, after shrinking.
    float shownFontSize() const { return shownFontSize_; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;

private:
    void layOut();
    /// Breaks the text into lines at the size shown, and returns whether they fit the box.
    bool wrap(std::string_view text);
    /// For text that does not fit at its font's size.
    void shrinkToFit(std::string_view text);
    float lineHeight() const;
    void rasterise(Renderer& renderer);

    std::string text_;
    std::unique_ptr<Typeface> typeface_;
    float fontSize_;
    Size box_;
    bool shrinks_ = false;
    Alignment alignment_ = Alignment::Left;

    float shownFontSize_ = 0;
    std::vector<std::string> lines_;
    /// One for each line, made when first drawn and again when the surface's pixel density changes.
    std::vector<std::unique_ptr<Texture>> pictures_;
    Point pictureDensity_{0, 0};
};

}  // namespace engine
