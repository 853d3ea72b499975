#pragma once

#include "scenes/salon/parlour/paint_popup.h"

namespace wedding {

/// The close-up of the lips.
class LipStick_Popup : public PaintPopup {
public:
    LipStick_Popup();

private:
    void addFeature() override;
    void TakePhotoForParent() override;

    Sprite* lipBase_ = nullptr;
    Sprite* lipTop_ = nullptr;
};

/// The close-up of an eye, which also colours the lashes. The other eye gets the mirror image.
class EyeShadow_Popup : public PaintPopup {
public:
    EyeShadow_Popup();

private:
    void build() override;
    void addFeature() override;
    void chooseEyelashes(int choice) override;
    void TakePhotoForParent() override;

    Sprite* eyelashes_ = nullptr;
    int eyelashChoice_ = 0;
};

}  // namespace wedding
