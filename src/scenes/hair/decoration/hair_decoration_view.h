#pragma once

#include <bitset>
#include <optional>

#include "scenes/hair/decoration/hair_spray.h"
#include "scenes/hair/decoration/hair_stickers.h"
#include "scenes/hair/hair_scene.h"

namespace wedding {

/// The child sprays colours on the chosen hair style, and dresses it with flowers, pins and jewels.
class HairDecorationView : public HairScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<HairDecorationView>(); }
    HairDecorationView();

    /// Points at the hair, if the colours are the present category.
    void ShowIndication();
    /// Praises a new accessory, one time in two.
    void StickerAppreciation();
    /// Sets the done button pulsing once every category has been tried.
    void CheckDone();
    /// Lets go of the held sticker and brings the controls back.
    void ToolTouchEnd();

private:
    void build() override;
    void addBride();
    void update(Seconds elapsed) override;

    void onAllTouchesBegan(std::span<const Touch> touches) override;
    void onAllTouchesMoved(std::span<const Touch> touches) override;
    void onAllTouchesEnded(std::span<const Touch> touches) override;

    // Each of these returns whether it has used the touch up.
    bool tapDone();
    bool tapDelete();
    bool tapPanels(Point touch);
    bool pickUpSticker(const Touch& touch);

    void choose(int icon);
    void sprayHair();
    /// The controls make way for a sticker that is being carried.
    void showControls(bool shown);

    int style_;
    Sprite* toLevels_ = nullptr;
    Sprite* done_ = nullptr;
    Sprite* delete_ = nullptr;
    Sprite* stickerHint_ = nullptr;
    std::optional<DecorationPanels> panels_;
    std::optional<HairSpray> spray_;
    HairStickers stickers_{this};

    std::bitset<kHairCategories> used_;
    bool donePulses_ = false;
};

}  // namespace wedding
