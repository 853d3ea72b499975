#pragma once

#include <array>
#include <span>

#include "kit/paged_picker.h"
#include "kit/popup/stamp_brush.h"
#include "kit/popup/sticker_list.h"
#include "kit/popup/zoom_popup.h"

namespace wedding {

class Phase8;

/// The numbers, pictures and sounds in which one close-up differs from the other.
struct PaintVariant {
    struct Picture {
        std::string_view file;
        Point position;
    };
    struct Tab {
        float y;
        /// With "{}" for 1 when it is chosen and 0 when it is not.
        std::string_view buttons;
        /// With "{}" for 1 to 10.
        std::string_view items;
        float itemScale = 1;
        /// Said on entering it.
        std::string_view voice;
    };

    Picture face;
    Picture mask;
    int coverZ;
    /// Whether the face is too small to hide all stray paint by itself.
    bool coverHasFrame;
    Point pattern;
    std::array<Point, 4> hintPath;
    std::span<const Tab> tabs;
    /// The first stands for the rainbow.
    std::array<Color, 10> colors;

    std::string_view hitSound;
    Seconds openingHold;
    std::string_view openingVoice;

    int brushZ;
    Rect brushArea;
    Rect strokeArea;

    int stickerZ;
    Rect newStickerArea;
    Rect stickerArea;
    bool heldStickerShimmers;
    /// Whether a sticker turns to where the fingers were before their move.
    bool turnLags;
};

/// A close-up of the bride's face over the salon, in which one feature is painted and given stickers and a pattern.
/// Each opening is a new one. Its brush and stickers are in paint_popup_strokes.cpp.
class PaintPopup : public ZoomPopup {
public:
    /// Opens it from a point of the salon.
    void ViewStartEntry(Point point);

protected:
    enum TabId { Colors, Stickers, Patterns, Eyelashes };

    explicit PaintPopup(const PaintVariant& variant);

    /// Adds the pictures of the feature itself.
    virtual void addFeature() = 0;
    /// Saves the work and hands it to the salon.
    virtual void TakePhotoForParent() = 0;
    /// Only for a variant with that tab. Choices count from 0.
    virtual void chooseEyelashes(int /*choice*/) {}
    void build() override;

    const PagedItems& items(TabId tab) const { return tabs_[tab].items; }
    /// The paint, the pattern and the stickers, in drawing order.
    std::vector<Node*> artwork() const;
    /// Null if it stands over something else.
    Phase8* salon() const;

private:
    struct Tab {
        Sprite* button;
        PagedItems items;
    };

    void onAllTouchesBegan(std::span<const Touch> touches) override;
    void onAllTouchesMoved(std::span<const Touch> touches) override;
    void onAllTouchesEnded(std::span<const Touch> touches) override;

    void createPanel();
    void addTab(const PaintVariant::Tab& layout);
    void addHint();
    void setMasking();
    void Start_Vocal();

    /// Whether the touch hits the sprite at full opacity, which sounds.
    bool hits(const Sprite* sprite) const;
    /// Returns whether the touch needs no further handling.
    bool tapControls();
    void chooseTab(TabId tab);
    void lightTabs();
    void MainPanelAction();
    void PrevAction() { turnPage(-1); }
    void NextAction() { turnPage(1); }
    void turnPage(int pages);
    void pick(int number);
    void RandomAprs();
    void ViewEnd();

    bool isPainting() const { return started_ && shownTab_ == Colors; }
    void placeBrush();
    void stroke(const Touch& touch);
    void rub();
    void setIsRub() { rubGate_ = false; }
    void addSticker(int number);
    bool grabSticker(const Touch& touch);
    void moveSticker(std::span<const Touch> touches);
    /// Ends the shimmer of a sticker, if there is one.
    static void calm(Sprite* sticker);

    const PaintVariant& variant_;
    Sprite* frame_ = nullptr;
    Sprite* doneButton_ = nullptr;
    Sprite* face_ = nullptr;
    Sprite* pattern_ = nullptr;
    Sprite* mask_ = nullptr;
    RenderTexture* cover_ = nullptr;
    Sprite* hint_ = nullptr;

    std::vector<Tab> tabs_;
    PageArrows arrows_;
    TabId tab_ = Colors;
    TabId shownTab_ = Colors;
    SoundId voice_ = 0;

    RenderTexture* canvas_ = nullptr;
    StampBrush* brush_ = nullptr;
    Point brushPoint_{0, 0};
    bool started_ = false;
    bool restartsStroke_ = true;
    bool rubGate_ = false;
    SoundId rubSound_ = 0;

    StickerList stickers_;
    /// The finger whose stroke paints and sounds.
    HoldingFinger painter_;
    /// Two fingers that land together, away from the stickers, move none.
    bool twoLanded_ = false;
};

}  // namespace wedding
