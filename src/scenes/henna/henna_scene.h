#pragma once

#include "kit/holding_finger.h"
#include "kit/paged_panel.h"
#include "kit/paint/henna_painter.h"
#include "kit/scene_frame.h"
#include "scenes/henna/zigzag_hint.h"

namespace wedding {

/// What differs between henna on the hand and on the foot.
struct HennaLimb {
    /// The first word of its files' names.
    std::string_view prefix;
    std::string_view picture;
    /// The centre of that picture and of every design.
    Point position;
    /// Where the nails lie, if they are a picture of their own.
    std::optional<Point> nails;
    Point cottonButton;
    Point dryerButton;
    Zigzag hint;
    std::string_view arrowSound;
    /// Whether a tap on a design also bounces its thumbnail and forgets the last tool.
    bool choiceStartsAfresh;
    std::string_view openingLine;
    std::string_view choiceLine;
    std::string_view praiseLine;
};

/// The child chooses a design and rubs it onto the bride, darkens it with a cotton ball, and dries it.
class HennaScene : public SceneFrame {
protected:
    explicit HennaScene(const HennaLimb& limb) : limb_(limb) {}

private:
    /// A tool on its button.
    struct Tool {
        Sprite* button = nullptr;
        Sprite* picture = nullptr;
        bool used = false;
    };

    void build() override;
    void addNavButtons();
    Tool addTool(Point position, std::string_view picture);
    void createLeftPanel();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    bool tapPanel(Point touch);
    void chooseDesign(int index);
    void startWiggle();
    void stopWiggle();
    /// The selected design's picture for one of the painter's layers.
    std::string designFile(int layer) const;

    void pickCotton(const Touch& touch);
    void pickDryer(const Touch& touch);
    void pick(Tool& tool, const Touch& touch, int layer, std::string_view firstLine);
    void holdUp(std::string_view picture, Point anchor);
    void carryTool();
    void putToolDown();
    void completeIfDone();

    const HennaLimb& limb_;
    Sprite* body_ = nullptr;
    /// The first design, hidden: its box is where a stroke counts as drawing.
    Sprite* reference_ = nullptr;
    ZoSpriteFloodFillMahendi* painter_ = nullptr;
    PagedPanel* panel_ = nullptr;
    Sprite* hint_ = nullptr;

    Tool cotton_;
    Tool dryer_;
    /// Shows whichever tool is in hand.
    Sprite* carried_ = nullptr;
    Tool* lastTool_ = nullptr;
    Tool* inHand_ = nullptr;
    HoldingFinger toolFinger_;

    int design_ = 0;
    bool designStarted_ = false;
    bool done_ = false;
};

}  // namespace wedding
