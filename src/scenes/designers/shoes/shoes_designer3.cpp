/*
 * Lets the child put stickers on the painted shoe, drag them, and turn, size, flip, lock or delete
 * them from a sliding control panel. Between touches stickers are remembered by tag and looked up
 * again through sticker(), so one deleted by another finger is simply not found. Tags are handed
 * out in rising order, and the highest is tried first when a finger reaches for a sticker. A touch
 * goes to the buttons, then to tabs and arrows, then to items, stickers and controls. When every
 * set has given a sticker, a lifted finger starts the celebration.
 */
#include "scenes/designers/shoes/shoes_designer3.h"

#include <algorithm>

#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

/// The tags of the control panel's children.
enum Control { kTurnLeft = 1, kTurnRight, kFlip, kZoomIn, kZoomOut, kLock, kDelete, kPreview };

struct ControlLayout {
    Control tag;
    std::string_view image;
    Point position;
};

constexpr std::string_view kLockedIcon = "ZoomInOut_7.png";
constexpr std::string_view kUnlockedIcon = "ZoomInOut_8.png";
constexpr ControlLayout kControls[] = {
    {kTurnLeft, "ZoomInOut_1.png", {66, 500}}, {kTurnRight, "ZoomInOut_2.png", {68, 445}},
    {kFlip, "ZoomInOut_3.png", {68, 390}},     {kZoomIn, "ZoomInOut_4.png", {68, 243}},
    {kZoomOut, "ZoomInOut_5.png", {68, 183}},  {kLock, kUnlockedIcon, {68, 123}},
    {kDelete, "ZoomInOut_6.png", {68, 63}},    {kPreview, "Shoes_View3_StickerUsed_1.png", {70, 316}},
};

constexpr int kSetSize = 15;
constexpr int kStickerZ = 3;
// The lock is kept in the opacity itself: 254 looks the same as 255 but makes isLocked true. Any
// other change of a sticker's opacity would lock it too.
constexpr int kLockedOpacity = 254;
constexpr Point kStickerStart{563, 382};
constexpr Rect kDragArea = Rect::from({285, 224}, {537, 451});

/// The second set begins with the sticker that ends the first.
int stickerNumber(int set, int item) {
    // The first set runs from 1 to 15 and the second from 15 to 29, so item 14 of the first and
    // item 0 of the second share a picture.
    return item + (set == 0 ? 1 : kSetSize);
}

bool isLocked(const Node* sticker) {
    return sticker->opacity() != 255;
}

}  // namespace

std::shared_ptr<Scene> ShoesDesigner3::createScene() {
    // With no painted shoe on file the scene opens without one.
    return createSceneWith(files().exists(kPaintedShoe) ? textures().load(kPaintedShoe) : nullptr);
}

std::shared_ptr<Scene> ShoesDesigner3::createSceneWith(std::shared_ptr<Texture> shoe) {
    auto scene = makeNode<Scene>();
    scene->add<ShoesDesigner3>(std::move(shoe));
    return scene;
}

void ShoesDesigner3::build() {
    createBackground(this, kShoeRoom);
    std::shared_ptr<Node> stencil;
    // The shoe on the screen is also the stencil for the stickers. Without a shoe the stencil
    // stays null, yet the clip is still made, because stickers are added to it.
    if (shoe_) stencil = createSprite(this, shoe_, kScreenCenter.x, kScreenCenter.y, 0)->shared_from_this();
    addButtons();
    stickerClip_ = add<ClippingNode>(stencil, 0.2f);
    panels_.createLeftPanel(this, "View3_PanelItem_{}.png");
    panels_.createRightPanel(this, kSetSize, [](int set, int item) {
        return fmt::format("Shoes_View3_Sticker_{}.png", stickerNumber(set, item));
    });
    CreateZoomINOUTPanel();
    PlayVocal(this, 1s, "Select a nice sticker.mp3");
}

void ShoesDesigner3::addButtons() {
    addLevelButton({.position = {60 - I5_Width, 705}, .z = 10, .stopsActions = true, .press = kSoftPress});
    addNextButton(
        {.position = {kDesignSize.width - 160 + I5_Width, 705}, .z = 10, .stopsActions = true, .press = kSoftPress});
    addPreviousButton({.position = {160 - I5_Width, 705}, .z = 10, .press = kSoftPress});
}

void ShoesDesigner3::CreateZoomINOUTPanel() {
    // It slides up along the bottom edge, where a hand may rest on its back and on the preview.
    controlPanel_ = asScenery(createSprite(this, "ZoomInOut_Panel.png", {550, -231}));
    controlPanel_->setRotation(90);
    for (const auto& [tag, image, position] : kControls) {
        Sprite* control = createSprite(controlPanel_, image, position, 2);
        control->setTag(tag);
        // Undoes the panel's own quarter turn, so the icons stand upright.
        control->setRotation(-90);
    }
    asScenery(controlPanel_->childWithTag(kPreview))->setScale(0.3f);
}

bool ShoesDesigner3::onTouchesBegan(const Touch& touch) {
    if (tapNavButtons() || browse(touch.location)) return false;
    if (const auto item = panels_.itemAt(touch.location)) placeItem(*item);
    // One sticker at a time follows a finger or is turned by a held control, and no other finger takes another.
    const bool holdsOne = (draggedTag_ && dragger_.isHeld()) || presser_.isHeld();
    // While another finger holds a sticker or a control, this one may still use the controls
    // below.
    if (!holdsOne && grabSticker(touch)) return true;
    // The loop relies on the enum's order: kPreview comes after kDelete and is left out, as it is
    // no button.
    for (int control = kTurnLeft; control <= kDelete; ++control) {
        Sprite* selected = sticker(selectedTag_);
        if (!selected || !isTouched(controlPanel_->childWithTag(control))) continue;
        // Deleting frees the sticker, so its tag is taken first.
        pressedTag_ = selected->tag();
        useControl(control, selected);
        presser_.take(touch);
    }
    return true;
}

void ShoesDesigner3::onTouchesMoved(const Touch& touch) {
    if (!draggedTag_ || !dragger_.isHolding(touch)) return;
    HideUI();
    // Another finger may have locked or deleted the sticker.
    Sprite* dragged = sticker(*draggedTag_);
    // Outside the area the sticker waits at its last place until the finger comes back.
    if (dragged && !isLocked(dragged) && kDragArea.contains(touchPoint())) dragged->setPosition(touchPoint());
}

void ShoesDesigner3::onTouchesEnded(const Touch& touch) {
    // A held control turns or sizes its sticker until its own finger lifts, even if another is selected meanwhile.
    if (presser_.letsGo(touch)) {
        // Ends a turn or zoom where it stands. The pressed tag is used because the selection may
        // have moved on.
        if (Sprite* pressed = sticker(pressedTag_)) pressed->stopAllActions();
    }
    // Another finger's lift leaves the dragged sticker, and the buttons, as they are.
    if (!draggedTag_ || dragger_.letsGo(touch)) {
        ShowUI();
        if (const auto dragged = std::exchange(draggedTag_, std::nullopt)) dropSticker(*dragged);
    }
    if (std::ranges::all_of(setPlaced_, std::identity{}) && firstTime(completed_)) celebrate();
}

void ShoesDesigner3::dropSticker(int tag) {
    // The dropped sticker gets the highest tag, so the next grab tries it first. If the next tag
    // is 9, a dropped sticker 5 becomes 9 and comes before 6, 7 and 8.
    const int newest = nextStickerTag_++;
    // Remembered tags must follow the change, or the controls and a held press would lose the
    // sticker.
    if (selectedTag_ == tag) selectedTag_ = newest;
    if (pressedTag_ == tag) pressedTag_ = newest;
    if (Sprite* dropped = sticker(tag)) dropped->setTag(newest);
}

bool ShoesDesigner3::browse(Point point) {
    if (const auto direction = panels_.turnAt(point)) {
        if (*direction > 0) stopAllActions();
        TapButtonSound();
        panels_.turnPage(*direction);
        return true;
    }
    const auto tab = panels_.tabAt(point);
    if (!tab) return false;
    MainPanelTapSound();
    panels_.openCategory(*tab);
    return true;
}

void ShoesDesigner3::placeItem(int item) {
    TapButtonSound();
    TapEffect(panels_.item(item));
    setPlaced_[panels_.category()] = true;
    AddSticker(fmt::format("Shoes_View3_StickerUsed_{}.png", stickerNumber(panels_.category(), item)));
}

void ShoesDesigner3::AddSticker(std::string_view file) {
    // A new sticker is selected at once, so the controls work on it before it has been touched.
    selectedTag_ = nextStickerTag_++;
    createSprite(stickerClip_, file, kStickerStart, kStickerZ)->setTag(selectedTag_);
    ShowPanel(selectedTag_);
}

bool ShoesDesigner3::grabSticker(const Touch& touch) {
    for (int tag = nextStickerTag_; tag >= kFirstStickerTag; --tag) {
        Sprite* touched = sticker(tag);
        if (!isTouched(touched)) continue;
        TapButtonSound();
        selectedTag_ = tag;
        touched->reorder(kStickerZ);
        ShowPanel(tag);
        // A locked sticker is selected and shown, so that it can be unlocked, but not dragged. The
        // search goes on, and an unlocked sticker under the same finger takes over the selection.
        if (isLocked(touched)) continue;
        draggedTag_ = tag;
        dragger_.take(touch);
        return true;
    }
    return false;
}

void ShoesDesigner3::useControl(int control, Sprite* sticker) {
    TapButtonSound();
    // Ends an earlier turn or zoom, so that two of them never run together on one sticker.
    sticker->stopAllActions();
    // A locked sticker answers only to the lock control; even deleting has no effect.
    if (isLocked(sticker) && control != kLock) return;
    // Turning and zooming go on until the finger lifts.
    switch (control) {
        // Holding for a quarter of a second turns it by 90 degrees, and one press gives at most a
        // full turn.
        case kTurnLeft: return sticker->run(rotateBy(-360, 1s));
        case kTurnRight: return sticker->run(rotateBy(360, 1s));
        case kFlip: return sticker->setFlippedX(!sticker->isFlippedX());
        // The targets are absolute, so however often the controls are pressed, zooming keeps a
        // sticker between half and double size.
        case kZoomIn: return sticker->run(scaleTo(2.0f, 1s));
        case kZoomOut: return sticker->run(scaleTo(0.5f, 1s));
        // Showing the panel again swaps the lock icon to match the new state.
        case kLock: sticker->setOpacity(isLocked(sticker) ? 255 : kLockedOpacity); return ShowPanel(sticker->tag());
        case kDelete:
            // Comes before the removal, after which the sticker must not be used. It also ends a
            // drag by another finger.
            if (draggedTag_ == sticker->tag()) draggedTag_.reset();
            sticker->removeFromParent();
            return HidePanel();
    }
}

void ShoesDesigner3::ShowPanel(int tag) {
    const Sprite* shown = sticker(tag);
    if (!shown) return;
    const auto control = [this](Control which) { return static_cast<Sprite*>(controlPanel_->childWithTag(which)); };
    // Replaces the picture the preview was created with by that of the selected sticker.
    control(kPreview)->setTexture(shown->texture());
    control(kLock)->setImage(isLocked(shown) ? kLockedIcon : kUnlockedIcon);
    slidePanelTo({550, 131});
}

void ShoesDesigner3::HidePanel() {
    slidePanelTo({550, -300});
}

void ShoesDesigner3::slidePanelTo(Point position) {
    // Stops a slide that is under way, or showing and hiding in quick succession would pull the
    // panel both ways.
    controlPanel_->stopAllActions();
    controlPanel_->run(moveTo(position, 0.3s));
}

void ShoesDesigner3::celebrate() {
    addLevelCompletedParticle(this);
    pulseForever(levelButton(), 1.05f, 0.5s, 0.5s);
    // The end of the whole level earns a second burst.
    addLevelCompletedParticle(this);
    pulseForever(nextButton(), 0.9f, 0.3s, 0.3s);
    PlayVocal(this, 1s, "wow! You have designed unique shoe for the bride.mp3");
}

void ShoesDesigner3::setUiVisible(bool visible) {
    // The previous button is not among them and stays in view during a drag.
    for (Sprite* button : {levelButton(), nextButton()}) button->setVisible(visible);
}

Sprite* ShoesDesigner3::sticker(int tag) const {
    // Null if no sticker has the tag, so callers check before use. The cast holds because
    // AddSticker puts only sprites into the clip.
    return static_cast<Sprite*>(stickerClip_->childWithTag(tag));
}

}  // namespace wedding
