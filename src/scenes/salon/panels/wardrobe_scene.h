#pragma once

#include <span>
#include <string_view>

#include "kit/skeleton/skeletons.h"
#include "scenes/salon/panels/category_scene.h"

namespace wedding {

/// A category scene whose bride is a skeleton. All that she can wear is among its slots, and is shown or hidden by
/// name.
class WardrobeScene : public CategoryScene {
public:
    void ShowSlot(std::string_view name) { wedding::ShowSlot(bride_, name); }
    void HideSlot(std::string_view name) { wedding::HideSlot(bride_, name); }
    /// Hides every slot whose name contains the text.
    void HideSlotGrouped(std::string_view text) { HideSlotSubStr(bride_, text); }

protected:
    using CategoryScene::CategoryScene;

    SkeletonAnimation* bride() const { return bride_; }
    /// She finishes one pass of her first animation, and from then on `RandomAnimation` keeps her moving.
    void setBride(SkeletonAnimation* bride, std::string_view firstAnimation);
    /// Queues her next idle animations. It is called in every frame in which none is waiting.
    virtual void RandomAnimation() = 0;
    /// Interrupts her idling with one of the animations, at most once in 3 s.
    void gesture(std::span<const std::string_view> animations);

private:
    SkeletonAnimation* bride_ = nullptr;
};

}  // namespace wedding
