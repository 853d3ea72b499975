#pragma once

#include <algorithm>

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that is uncovered from one edge. It starts empty, and its box is always the whole picture's.
class ProgressBar : public Sprite {
public:
    enum class Fill { Rightwards, Upwards };

    explicit ProgressBar(std::string_view file, Fill fill = Fill::Rightwards) : Sprite(file), fill_(fill) {}

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

protected:
    Rect shownPart() const override {
        const Rect whole = Sprite::shownPart();
        Size shown = whole.size();
        (fill_ == Fill::Rightwards ? shown.width : shown.height) *= percent_ / 100;
        return Rect::from(whole.origin(), shown);
    }

private:
    Fill fill_;
    float percent_ = 0;
};

}  // namespace engine
