#pragma once

#include <array>
#include <optional>

#include "kit/bursts.h"
#include "kit/holding_finger.h"
#include "kit/sprites.h"
#include "scenes/designers/ring/ring_scene.h"
#include "scenes/designers/ring/workshop_hints.h"
#include "scenes/designers/ring/workshop_panels.h"

namespace wedding {

/// The ring workshop: the child brings a ring to its box, chooses its shape, and mends and finishes it with five tools.
class Phase2 : public RingScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Phase2>(); }

    /// These switch all of the engine's input.
    static void Touch_Enable();
    static void Touch_Disable();
    /// These hide and show the navigation buttons.
    void HideOnShare() { setNavButtonsVisible(false); }
    void ShowOnShare() { setNavButtonsVisible(true); }
    /// The workshop's tap is not the kit's pick sound.
    static void TapSound() { TapButtonSound(); }
    /// The workshop has no opening line.
    static void Start_Vocal() {}

private:
    using Hint = WorkshopHints::Kind;
    enum class Step { Ring, Shapes, Tools };
    enum Tool { Towel, Hammer, Torch, Diamond, Spray, kToolCount };

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void ViewChange() override;

    // The course of the scene, the ring and the choices.

    void createRingPanel();
    void createDimondPanel() { stones_.emplace(this, slider_); }
    void ViewEntry() { scheduleStep(Step::Ring, 1s); }
    void scheduleStep(Step step, Seconds delay);
    /// Brings in what a step needs.
    void ToolEntryExit(Step step);
    void scheduleRingHint(Seconds delay);
    /// Whether the finger is on the node, which shows at full opacity. If so, the finger takes the lock.
    bool takes(const Node* node) { return lock_.checkSpriteInTouch(node, touchPoint()); }
    bool isCarrying() const { return draggingRing_ || holdingTool_; }
    /// The tool burst, on one of the ring view's nodes.
    void burstOn(const Node* node, Seconds delay, float scale = 0.6f);
    /// Ends the scene if every tool is done.
    void ViewComplete();

    void pickRing();
    void dragRing();
    void returnRing();
    void tapShapePanel();
    void chooseShape(int index);
    void closeShapePanel();
    void tapStonePanel();
    void chooseStone(int index);
    void closeStonePanel();

    // The tools.

    void createToolView();
    void pickTool(Tool tool);
    void moveTool(Point onScreen);
    /// Puts the probe where the current tool works.
    void DummuMoveAction(Point onScreen);
    void useTowel();
    void useHammer();
    void useTorch();
    void useDiamond();
    void useSpray();
    /// Plays at most once in half a second.
    void playRubSFX(std::string_view file);
    void weldingParticle();
    void sprayParticle();

    /// Whether the tool is on a dent or crack that is still there. If so, that is marked and the tool leaves the
    /// finger.
    bool strikes(Sprite* damage);
    /// The tool leaves the finger to work by itself.
    void letGo(Seconds lockTime);
    /// Retires the current tool, with a burst after a delay.
    void markDone(Seconds burstDelay);
    void scheduleToolDone(Seconds delay);
    void ToolDone();
    /// Returns the current tool to its box.
    void toolTouchEnd();
    Sprite* heldTool() const { return tools_->held[tool_]; }

    /// The opacity of the icon of a tool that is done.
    static constexpr int kSpent = 150;

    TouchLock lock_{this};
    PanelSlider slider_{this, lock_, 1000, "Tool Entry & Exit 1.mp3"};
    std::optional<RingView> view_;
    std::optional<ShapePanel> shapes_;
    std::optional<ToolPanel> tools_;
    std::optional<StonePanel> stones_;
    std::optional<WorkshopHints> hints_;

    ParticleSetup* bursts_ = nullptr;
    Sprite* dim_ = nullptr;
    Sprite* outerBox_ = nullptr;
    Sprite* ringPanel_ = nullptr;
    Sprite* ringIcon_ = nullptr;
    Sprite* draggedRing_ = nullptr;

    bool draggingRing_ = false;
    bool holdingTool_ = false;
    HoldingFinger carrier_;
    Tool tool_ = Towel;
    std::array<bool, kToolCount> introduced_{};
    std::array<bool, kToolCount> done_{};
    SoundId rubSound_ = 0;
    TimedFlag rubGate_{this, "setIsRub"};
};

}  // namespace wedding
