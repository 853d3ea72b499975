#pragma once

#include <array>

#include "kit/gates.h"
#include "scenes/designers/ring/ring_box.h"
#include "scenes/designers/ring/side_panels.h"

namespace wedding {

class Phase2_DimondZoom;

/// The ring's second scene: it lies in its box, and gets a colour, a centre diamond and two rows of stones.
class Phase2_RingDimond : public RingScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Phase2_RingDimond>(); }
    void init();

    /// Has taps ignored for a while, except by the navigation buttons. The latest call decides.
    void HoldTouchOFF(Seconds time) { hold_.hold(time); }
    void setIstouch() { hold_.release(); }

    static void EntryExitSprite(Sprite* sprite, bool first, bool second, Seconds delay, Seconds duration);
    static bool checkSpriteInterection(const Sprite* sprite, Point point) { return isLitAt(sprite, point); }
    static void Tap_Sound() { TapButtonSound(); }
    void Touch_Enable() { EnableTouch(); }
    void Touch_Disable() { DisableTouch(); }

private:
    /// Numbered like their buttons.
    enum Category { Colors = 1, CloseUp, MiddleStones, SmallStones };

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    /// Leaves out what the open close-up hides.
    void drawContents(const DrawPass& pass, const Transform& toTarget) override;

    void createPanel();
    void addCloseUpCue();
    /// Slides the panel in, with the colours.
    void ViewStartEntry(Seconds delay);

    void tapPanel();
    void choose(Category category);
    void MainPanelAction();
    void PrevAction() { turnPage(-1); }
    void NextAction() { turnPage(1); }
    void turnPage(int pages);
    void pickColor(int number);
    void pickStones(int number);

    void markUsed(Category category);
    void ViewComplete();
    void tapDone();
    void celebrate();
    /// The scene stays after Done, so there is nothing to load.
    static void LoadingScreenCall() {}
    void ViewChange() override;

    Phase2_DimondZoom* p2Dimond = nullptr;
    RingBox* box_ = nullptr;
    Sprite* doneButton_ = nullptr;
    Sprite* badge_ = nullptr;

    /// What waits beside the screen until `ViewStartEntry`, the colours apart.
    std::vector<Node*> entering_;
    CategoryBar categories_;
    PageArrows arrows_;
    PagedItems colors_;
    PagedItems middleStones_;
    PagedItems smallStones_;
    /// The list on the panel. The close-up has none, and leaves the one before it there.
    PagedItems* shown_ = &colors_;
    Category category_ = Colors;

    std::array<bool, 4> used_{};
    bool completed_ = false;
    TimedFlag hold_{this};
};

}  // namespace wedding
