#pragma once

#include <string_view>
#include <vector>

#include "kit/scene_frame.h"

namespace wedding {

/// A category that has a thumbnail in a column and one picture on the scene.
struct CategoryLayout {
    float thumbnailY;
    std::string_view startImage;
    Point position;
    std::string_view voice;
};

/// A board on which the child tries out decorations of a few categories. Once each has been used the scene celebrates,
/// and then stays open until the level button is pressed.
class DecorationScene : public SceneFrame {
protected:
    explicit DecorationScene(int categoryCount, FrameTraits traits = {})
        : SceneFrame(traits), categories_(categoryCount) {}

    /// Says a category's line, the first time only. Categories count from 0.
    void introduce(int category, Seconds delay, std::string_view voice);
    void markUsed(int category) { categories_[category].used = true; }
    /// What the scene adds to the completion burst.
    virtual void celebrate() = 0;

private:
    struct Progress {
        bool introduced = false;
        bool used = false;
    };

    void onTouchesEnded(const Touch& touch) final;

    std::vector<Progress> categories_;
    bool completed_ = false;
};

}  // namespace wedding
