#include "engine/text/label.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/line_breaks.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

constexpr float kSmallestFontSize = 4;

/// No font has a glyph for a tab, or for U+0092, which is what becomes of a curly apostrophe that was read in the wrong
/// code page.
std::string drawable(std::string text) {
    std::ranges::replace(text, '\t', ' ');
    constexpr std::string_view kStray = "\u0092";
    for (auto at = text.find(kStray); at != std::string::npos; at = text.find(kStray, at)) {
        text.replace(at, kStray.size(), "'");
    }
    return text;
}

float indent(Label::Alignment alignment, float spareWidth) {
    if (alignment == Label::Alignment::Left) return 0;
    return alignment == Label::Alignment::Center ? spareWidth / 2 : spareWidth;
}

}  // namespace

Label::Label(std::string text, const Font& font) : typeface_(Typeface::load(font.file)), fontSize_(font.size) {
    setAnchor({0.5f, 0.5f});
    setText(std::move(text));
}

Label::~Label() = default;

void Label::setText(std::string text) {
    text_ = std::move(text);
    layOut();
}

void Label::setBox(Size box) {
    box_ = box;
    layOut();
}

void Label::setShrinkToFit(bool shrink) {
    shrinks_ = shrink;
    layOut();
}

void Label::layOut() {
    setSize(box_);
    if (!typeface_) return;
    const std::string shown = drawable(text_);
    shownFontSize_ = fontSize_;
    if (!wrap(shown) && shrinks_) shrinkToFit(shown);
    pictures_.clear();

    float widest = 0;
    for (const std::string& line : lines_) widest = std::max(widest, typeface_->width(line) * shownFontSize_);
    setSize({box_.width > 0 ? box_.width : widest,
             box_.height > 0 ? box_.height : static_cast<float>(lines_.size()) * lineHeight()});
}

// The text is tried a point smaller each time, down to the smallest size, which stays even if the text does not fit
// there. A smaller size never fits worse, since the lines are wider and lower, so the first size that fits is found by
// halving the sizes still in question.
void Label::shrinkToFit(std::string_view text) {
    const auto sizeAfter = [this](int steps) { return fontSize_ - static_cast<float>(steps); };
    int tooLarge = 0;  // the steps down to a size that does not fit
    int last = 0;      // to a size that fits, or the smallest
    while (sizeAfter(last) > kSmallestFontSize) ++last;
    while (last - tooLarge > 1) {
        const int middle = (tooLarge + last) / 2;
        shownFontSize_ = sizeAfter(middle);
        (wrap(text) ? last : tooLarge) = middle;
    }
    shownFontSize_ = sizeAfter(last);
    wrap(text);
}

bool Label::wrap(std::string_view text) {
    BrokenText broken = breakLines(text, *typeface_, box_.width / shownFontSize_);
    lines_ = std::move(broken.lines);
    return !broken.cutsWord && (box_.height <= 0 || static_cast<float>(lines_.size()) * lineHeight() <= box_.height);
}

float Label::lineHeight() const {
    return typeface_->lineHeight() * shownFontSize_;
}

void Label::rasterise(Renderer& renderer) {
    pictureDensity_ = renderer.pixelDensity();
    pictures_.clear();
    for (const std::string& line : lines_) {
        Image image = typeface_->rasterise(line, pictureDensity_ * shownFontSize_);
        pictures_.push_back(std::make_unique<Texture>(renderer, std::move(image)));
    }
}

void Label::draw(Renderer& renderer, const Transform& toTarget) {
    if (pictures_.empty() || pictureDensity_ != renderer.pixelDensity()) rasterise(renderer);
    float top = size().height;
    for (const auto& picture : pictures_) {
        const Point extent = picture->size().corner() / pictureDensity_;
        const Point corner{indent(alignment_, size().width - extent.x), top - extent.y};
        const Transform placement = toTarget * makeTransform(corner, 0, 1.0f / pictureDensity_);
        renderer.drawTexture(*picture, Rect::from({0, 0}, picture->size()), renderer.snappedToPixels(placement),
                             tint());
        top -= lineHeight();
    }
}

}  // namespace engine
