#pragma once

#include <array>
#include <optional>

#include "engine/scene/clipping_node.h"
#include "kit/holding_finger.h"
#include "scenes/designers/shoes/shoe_parts.h"
#include "scenes/designers/shoes/shoe_side_panels.h"

namespace wedding {

/// The last shoe step: stickers go on the painted shoe, and a control panel turns, flips, sizes, locks and deletes
/// them.
class ShoesDesigner3 : public SceneFrame {
public:
    /// With the shoe that was last saved, if there is one.
    static std::shared_ptr<Scene> createScene();
    /// With a window-sized picture of the shoe. Without one, stickers show wherever they are.
    static std::shared_ptr<Scene> createSceneWith(std::shared_ptr<Texture> shoe);
    explicit ShoesDesigner3(std::shared_ptr<Texture> shoe) : SceneFrame(kShoeStepTraits), shoe_(std::move(shoe)) {}

    /// Places a sticker of that picture on the shoe and selects it.
    void AddSticker(std::string_view file);
    /// Slides the control panel in for the sticker of that tag, if there is one.
    void ShowPanel(int tag);
    void HidePanel();
    /// These hide and show the level and next buttons.
    void HideUI() { setUiVisible(false); }
    void ShowUI() { setUiVisible(true); }
    void ResetPanel() { panels_.ResetPanel(); }

private:
    /// The higher a sticker's tag, the sooner a touch finds it.
    static constexpr int kFirstStickerTag = 10000;

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void addButtons();
    void CreateZoomINOUTPanel();
    void setUiVisible(bool visible);

    /// True if the touch was on an arrow or a tab.
    bool browse(Point point);
    void placeItem(int item);
    /// Selects the stickers under the finger down to the first unlocked one. True if there is one; it is then dragged.
    bool grabSticker(const Touch& touch);
    /// The sticker that was dragged becomes the newest, so that a touch finds it first.
    void dropSticker(int tag);
    void useControl(int control, Sprite* sticker);
    void slidePanelTo(Point position);
    void celebrate();
    /// Null if there is none of that tag.
    Sprite* sticker(int tag) const;

    std::shared_ptr<Texture> shoe_;
    ShoeSidePanels panels_;
    ClippingNode* stickerClip_ = nullptr;
    Sprite* controlPanel_ = nullptr;
    int nextStickerTag_ = kFirstStickerTag;
    int selectedTag_ = 0;
    /// The sticker that follows the finger, which may not be the selected one since another finger can select too.
    std::optional<int> draggedTag_;
    HoldingFinger dragger_;
    /// The finger that holds a control down, which turns or sizes the sticker that was selected then until it lifts.
    HoldingFinger presser_;
    int pressedTag_ = 0;
    std::array<bool, ShoeSidePanels::kCategoryCount> setPlaced_{};
    bool completed_ = false;
};

}  // namespace wedding
