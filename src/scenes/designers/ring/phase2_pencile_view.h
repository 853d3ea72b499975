#pragma once

#include <functional>

#include "kit/popup/stamp_brush.h"
#include "scenes/designers/ring/ring_popup.h"

namespace wedding {

/// The brush popup, in which the child paints on the centre diamond. It opens over the diamond close-up.
class Phase2_PencileView : public RingPopup {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Phase2_PencileView>(); }
    Phase2_PencileView();

    /// Opens it, showing that picture of the diamond; without one, the diamond stays as it is.
    void ViewStartEntry(std::shared_ptr<Texture> diamond = nullptr);
    /// Is given a window-sized picture of all strokes whenever the popup closes.
    std::function<void(std::shared_ptr<Texture>)> onPainted;

    static void EntryExitSprite(Sprite* sprite, bool first, bool second, Seconds delay, Seconds duration);

private:
    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;

    void addDiamond();
    void createPanel();
    void chooseBrush(int number);
    PagedItems& shownList() override { return brushes_; }
    /// There is no mask to draw here; it only lets the renderer catch up.
    static void setMasking();
    void setIsDraw() { draws_ = true; }
    void ViewEnd() override;
    void TakePhoto();

    Sprite* diamond_ = nullptr;
    Sprite* diamondTop_ = nullptr;
    Sprite* maskCopy_ = nullptr;
    RenderTexture* strokes_ = nullptr;
    StampBrush* brush_ = nullptr;
    PagedItems brushes_;
    bool draws_ = false;
};

}  // namespace wedding
