#pragma once

#include <array>
#include <functional>

#include "engine/scene/render_texture.h"
#include "kit/bursts.h"
#include "kit/popup/sticker_list.h"
#include "scenes/designers/ring/ring_popup.h"

namespace wedding {

class Phase2_PencileView;

/// The close-up in which the centre diamond gets its shape, colour, pattern, stickers and paint. It opens over the
/// colouring scene, and keeps the child's work from one opening to the next.
class Phase2_DimondZoom : public RingPopup {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Phase2_DimondZoom>(); }
    Phase2_DimondZoom();

    /// Opens it.
    void ViewStartEntry();
    /// Is given a window-sized picture of the diamond with all that is on it whenever the close-up closes.
    std::function<void(std::shared_ptr<Texture>)> onDecorated;

    /// Slides the sprite by 1000, to the right if the flags are equal. It ends up shown only if `shown` is set.
    static void EntryExitSprite(Sprite* sprite, bool first, bool shown, Seconds delay, Seconds duration);
    /// Says a line in place of the last praise.
    void playSound(std::string_view file);

private:
    /// Numbered like their buttons.
    enum Category { Shapes = 1, Colors, Stickers, Patterns, Brush };

    void build() override;
    void onAllTouchesBegan(std::span<const Touch> touches) override;
    void onAllTouchesMoved(std::span<const Touch> touches) override;
    void onAllTouchesEnded(std::span<const Touch> touches) override { stickers_.releaseFor(touches.front()); }
    /// Leaves out what the cover hides.
    void drawContents(const DrawPass& pass, const Transform& toTarget) override;

    void addBrushPopup();
    void addButtons();
    void addDiamond();
    void createPanel();
    /// Covers everything but the diamond with a copy of its surroundings.
    void setMasking();

    void tapPanel();
    void choose(Category category);
    void MainPanelAction();
    void introduce(Category category);
    void setPanelNo() { category_ = shownCategory_; }
    PagedItems& list(Category category) { return lists_[category - 1]; }
    PagedItems& shownList() override { return list(shownCategory_); }

    void pick(int number);
    void setShape(int shape);
    void dragSticker(const Touch& touch);
    void turnSticker(const Touch& first, const Touch& second);

    void ViewEnd() override;
    /// The diamond and its pattern, for the brush popup.
    std::shared_ptr<Texture> TakePhoto();
    void TakePhotoForParent();

    ParticleSetup* particles_ = nullptr;
    Phase2_PencileView* p2Pencile = nullptr;
    Sprite* background_ = nullptr;
    Sprite* box_ = nullptr;
    Sprite* ring_ = nullptr;
    Sprite* diamond_ = nullptr;
    Sprite* diamondTop_ = nullptr;
    Sprite* pattern_ = nullptr;
    Sprite* strokes_ = nullptr;
    RenderTexture* cover_ = nullptr;
    bool covered_ = false;
    Sprite* cutter_ = nullptr;
    StickerList stickers_{this, 2};
    bool hasTurnedSticker_ = false;

    CategoryBar categories_;
    Sprite* brushButton_ = nullptr;
    std::array<PagedItems, 4> lists_;
    Category category_ = Shapes;
    /// The category whose items are on the panel: never the brush.
    Category shownCategory_ = Shapes;

    /// The lines that introduce the colours (and shapes), the stickers and the patterns; 0 until one has been said.
    std::array<SoundId, 3> introductions_{};
    SoundId praise_ = 0;
};

}  // namespace wedding
