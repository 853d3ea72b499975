#pragma once

#include <optional>

#include "kit/holding_finger.h"
#include "scenes/hair/board/stroke_tracker.h"
#include "scenes/hair/board/tool_plate.h"
#include "scenes/hair/hair_scene.h"

namespace wedding {

/// A braiding board: the child makes one hair style stage by stage, tracing its strands and fixing its bands and pins.
class HairBoard : public HairScene {
public:
    /// The record outlives the board.
    HairBoard(int style, const BoardRecord& record);

    /// Shows the hair of a stage and sets its task.
    void HairComb(int stage);
    /// Says a word of praise, about every other time.
    void Appreciation();
    /// Parks the stroke's guide and the comb.
    void Hide_Intersection();
    /// Ends the stroke or lets the tool go.
    void ToolTouchEnd();

private:
    void build() override;
    void addControls();
    void addBride();
    NavButton shortcutTo(SceneId scene, Point position) const;

    void begin(const Stroke& stroke);
    void begin(const ToolUse& use) { plate_->offer(use); }
    void begin(Completion);

    void onAllTouchesBegan(std::span<const Touch> touches) override;
    void onAllTouchesMoved(std::span<const Touch> touches) override;
    void onAllTouchesEnded(std::span<const Touch> touches) override;
    void dragTool();
    /// Rewards the task, and goes on to the next stage after a pause.
    void advanceAfter(Seconds pause);

    int style_;
    const BoardRecord& record_;
    int stage_ = 1;

    Sprite* toLevels_ = nullptr;
    Sprite* hair_ = nullptr;
    Sprite* comb_ = nullptr;
    std::optional<StrokeGuide> guide_;
    std::optional<StrokeTracker> tracker_;
    std::optional<ToolPlate> plate_;
    /// The finger that began a stroke on the start dot or took the tool. The others that are down leave its work be.
    HoldingFinger worker_;
};

}  // namespace wedding
