#pragma once

#include <functional>

#include "kit/paged_picker.h"
#include "kit/popup/stamp_brush.h"
#include "kit/popup/zoom_popup.h"

namespace wedding {

/// The brush popup, in which the child paints on the centre diamond. It opens over the diamond close-up.
class Phase2_PencileView : public ZoomPopup {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Phase2_PencileView>(); }
    Phase2_PencileView();
    void init();

    /// Opens it, showing that picture of the diamond; without one, the diamond stays as it is.
    void ViewStartEntry(std::shared_ptr<Texture> diamond = nullptr);
    /// Is given a window-sized picture of all strokes whenever the popup closes.
    std::function<void(std::shared_ptr<Texture>)> onPainted;

    static void EntryExitSprite(Sprite* sprite, bool first, bool second, Seconds delay, Seconds duration);
    void Touch_Enable() { EnableTouch(); }
    void Touch_Disable() { DisableTouch(); }

private:
    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;

    void addDiamond();
    void createPanel();
    void chooseBrush(int number);
    void PrevAction() { turnPage(-1); }
    void NextAction() { turnPage(1); }
    void turnPage(int pages);
    void setIsDraw() { draws_ = true; }
    void finish();
    void ViewEnd();
    void TakePhoto();

    Sprite* doneButton_ = nullptr;
    Sprite* diamond_ = nullptr;
    Sprite* diamondTop_ = nullptr;
    Sprite* maskCopy_ = nullptr;
    RenderTexture* strokes_ = nullptr;
    StampBrush* brush_ = nullptr;
    PagedItems brushes_;
    PageArrows arrows_;
    bool draws_ = false;
};

}  // namespace wedding
