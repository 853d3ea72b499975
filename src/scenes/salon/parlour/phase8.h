#pragma once

#include <array>
#include <optional>

#include "kit/bursts.h"
#include "kit/holding_finger.h"
#include "kit/panel_slider.h"
#include "kit/scene_frame.h"
#include "scenes/salon/parlour/salon_girl.h"
#include "scenes/salon/parlour/shade_panel.h"

namespace wedding {

/// The makeup salon: five tools are carried from a panel to the bride. Three of them open popups, which hand their
/// results back. Its tools are in phase8_tools.cpp.
class Phase8 : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Phase8>(); }
    static std::shared_ptr<Phase8> create() { return makeNode<Phase8>(); }
    Phase8();
    void init();

    enum class Popup { Spray = 1, Lipstick, Shades, EyeShadow };
    /// `Shades` is no layer: it swaps the tool panel for the shade panel.
    void openPopup(Popup type);

    // For the popups, as they close.

    void hideDimmer() { dimmer_->setOpacity(0); }
    SalonGirl& girl() { return girl_; }
    /// Fills the spray with that colour, if `isSparyDone` says that the mix was finished.
    void sprayChange(Color color);
    /// The lips have been painted.
    void Change();
    /// The eyelids have been painted, and the lashes are to take that colour.
    void eyeShadowChange(Color lashes);

private:
    enum ToolId { Spray, Lipstick, Blusher, EyeShadow, Dryer };
    enum Side { Left, Right };
    /// Where the target arrows point.
    enum class Target { None, HairSides, Cheeks, Lips, Eyelids, WetHair };

    struct Tool {
        Sprite* onPanel = nullptr;
        Sprite* carried = nullptr;
        bool done = false;
    };

    static constexpr std::string_view kStartVocalTimer = "Start_Vocal";
    static constexpr std::string_view kShineParticles = "hairShineParticle.plist";

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void addRoom();
    void addButtons();
    void addArrows();
    void Start_Vocal();

    /// Dims the salon and adds a new popup over it.
    template <class T>
    T* addPopup(int tag) {
        dimmer_->setOpacity(255);
        T* popup = addChild(makeNode<T>(), 1000000);
        popup->setTag(tag);
        return popup;
    }
    bool isPopupOpen() const;
    /// The tap test: a sprite that a touch may reach and that is hit at full opacity swells, and the finger takes the
    /// lock.
    bool checkSpriteInterection(Sprite* sprite, Point point, bool sound);
    /// These return whether the touch needs no further handling.
    bool tapCompletionSign();
    bool tapTools();
    bool tapShadePanel();
    bool tapPageArrows();
    /// The number of the first shade that passes the tap test.
    std::optional<int> tappedShade();
    void chooseShade(int number);
    void finishBlusher();
    std::vector<Node*> toolPanelNodes() const;

    void createToolView();
    void addSprayLiquids();
    void setIndication(Target target);
    void pick(ToolId id);
    void takeInHand(ToolId id, Target target);
    Sprite* carried() const { return tools_[current_].carried; }
    /// The tool leaves the finger, jumps to a place and does its work there.
    void land(Point place, Action work);
    void landOn(Side side);
    Action opening(Popup type);
    Action goingHome();
    /// Sends the current tool back to the panel.
    void toolTouchEnd();

    void mixSpray();
    void spray(Side side);
    void drainSpray();
    void setSprayParticle();
    void setSprayDoneParticle(Side side);
    void dry();

    /// Calls `ToolDone` after a delay, if the tool has not been finished before.
    void finish(ToolId id, Seconds delay);
    void burstAt(Point position, Seconds delay, float scale);
    void ToolDone();
    void RandomAprs();
    void HappyExp();
    void ViewComplete();

    TouchLock lock_{this};
    PanelSlider slider_{this, lock_, kSalonPanelAway, kPanelTapSound};
    SalonGirl girl_;
    ShadePanel shades_;
    ParticleSetup* particles_ = nullptr;
    Sprite* completionSign_ = nullptr;
    Sprite* dimmer_ = nullptr;
    Sprite* praiseGate_ = nullptr;
    std::array<Sprite*, 10> arrows_{};
    bool completed_ = false;

    Sprite* toolPanel_ = nullptr;
    std::array<Tool, 5> tools_;
    ToolId current_ = Spray;
    bool inHand_ = false;
    HoldingFinger carrier_;
    /// The finger whose press holds the lock until it lifts.
    HoldingFinger presser_;

    /// Transparent while the spray is empty.
    Sprite* panelLiquid_ = nullptr;
    Sprite* carriedLiquid_ = nullptr;
    Color sprayColor_ = kBlack;
    std::array<bool, 2> sprayed_{};
    std::array<ParticleSystem*, 2> hairShine_{};

    SoundId voice_ = 0;
    SoundId laugh_ = 0;
    SoundId dryerSound_ = 0;
};

}  // namespace wedding
