#pragma once

#include <array>

#include "kit/category_panel.h"
#include "kit/holding_finger.h"
#include "kit/paint/henna_painter.h"
#include "kit/scene_frame.h"
#include "scenes/henna/ring_stickers.h"

namespace wedding {

/// What differs between ornaments for the hand and for the foot, whose bracelets are anklets.
struct OrnamentLimb {
    struct Picture {
        std::string_view file;
        Point position;
    };

    /// How the names of its ornaments' and categories' files begin.
    std::string_view prefix;
    /// What follows that in the name of an ornament's thumbnail.
    std::string_view thumbnails;
    std::string_view background;
    Point levelButton;
    Point nextButton;
    Picture body;
    Picture nails;
    Picture nailColour;
    /// Where every bracelet lies, and the picture that waits there hidden.
    Picture bracelet;
    int newRingZ;
    const ShineTable& ringShine;
    const ShineTable& braceletShine;
    /// May be empty.
    std::string_view openingLine;
    /// One for each category, said when it is first chosen.
    std::array<std::string_view, 3> prompts;
    std::string_view closingLine;
};

/// The child puts rings and a bracelet on the bride and paints her nails.
class OrnamentScene : public SceneFrame {
protected:
    explicit OrnamentScene(const OrnamentLimb& limb);

private:
    enum Category { kRings, kBracelets, kNailPaint, kCategories };

    void build() override;
    void createLeftPanel();
    void createRightPanel();
    void ResetRightPanel() { ornaments_->reset(); }
    std::vector<std::string> thumbnailsOf(int category) const;

    void onAllTouchesBegan(std::span<const Touch> touches) override;
    void onAllTouchesMoved(std::span<const Touch> touches) override;
    void onAllTouchesEnded(std::span<const Touch> touches) override;

    void selectCategory(int category);
    void tapOrnament(int slot);
    void addRing(int number);
    void toggleBracelet(int slot);
    void setAnckleGlliter(int number) { setShine(bracelet_, limb_.braceletShine, number); }
    void brushAt(Point point);
    void completeIfDone();

    const OrnamentLimb& limb_;
    /// Hidden: its box is where a stroke counts as painting the nails.
    Sprite* nailColour_ = nullptr;
    ZoSpriteFloodFillMahendi* painter_ = nullptr;
    CategoryPanel* categories_ = nullptr;
    PagedPanel* ornaments_ = nullptr;
    Sprite* bracelet_ = nullptr;
    Sprite* brush_ = nullptr;
    RingStickers rings_;
    /// The finger that holds a ring or one of its handles.
    HoldingFinger ringFinger_;
    HoldingFinger brushFinger_;

    /// The slot of the bracelet that she wears.
    std::optional<int> worn_;
    std::array<bool, kCategories> prompted_{};
    /// Taking an ornament off again does not clear these.
    std::array<bool, kCategories> used_{};
    bool done_ = false;
};

}  // namespace wedding
