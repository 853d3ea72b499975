/*
 * Runs a painting close-up from its opening zoom to its removal, with the pictures, places and
 * sounds taken from a variant. Opening it starts the zoom and schedules the cover and the opening
 * voice, and painting is possible only once that voice has begun. A touch is offered to the
 * stickers first, then to the controls, and last to the brush. Two fields follow the tabs: one
 * holds the tab just chosen and the other the tab whose items are out, and the change of items
 * happens where they differ. Closing hands over the artwork before the popup shrinks and removes
 * itself.
 */
#include "scenes/salon/parlour/paint_popup.h"

#include "bridge/demo_class.h"
#include "kit/hint_animation.h"
#include "kit/popup/masking.h"
#include "kit/scene_kit.h"
#include "scenes/salon/parlour/phase8.h"

namespace wedding {
namespace {

constexpr int kBrushTag = 123;
constexpr int kPaintZ = 2;
constexpr int kPanelZ = 5;
constexpr int kItemsPerTab = 10;
constexpr Point kSlots[] = {{410, 122}, {500, 122}, {590, 122}, {680, 122}, {770, 122}};
constexpr Point kPutAway{-1000, 0};
/// How long taps are ignored after one has been answered.
constexpr Seconds kTapHold = 0.5s;

// Runs until the item's actions are stopped, which can leave it at a size between the two; whoever
// stops it has to set the scale again.
void pulseItem(Sprite* item, float scale) {
    item->run(forever(sequence(scaleTo(scale + 0.1f, 0.5s), scaleTo(scale, 0.5s))));
}

}  // namespace

// The variant is kept by reference, so it has to outlive the popup.
PaintPopup::PaintPopup(const PaintVariant& variant)
    : ZoomPopup("Quillora", TouchStyle::AllAtOnce), variant_(variant), stickers_(this, variant.stickerZ) {}

void PaintPopup::build() {
    demoClass::setMultiTouchOn(true);
    createSprite(this, "Complete_PopupBg.png", kScreenCenter);
    frame_ = asScenery(createSprite(this, "P5_popup.png", kScreenCenter + Point{0, 30}));
    doneButton_ = asControl(createSprite(this, kCheckImage, kDesignSize.corner() - Point{160, 50}, 50));
    face_ = createSprite(this, variant_.face.file, variant_.face.position);
    addFeature();

    canvas_ = addCanvas(this, kPaintZ);
    brush_ = addChild(makeNode<StampBrush>(), variant_.brushZ);
    brush_->setTag(kBrushTag);
    park(brush_);
    // Stays transparent until a pattern is picked, which makes it opaque.
    pattern_ = createTransparentSprite(this, "P3_patternUse1.png", variant_.pattern, kPaintZ);
    cover_ = addCanvas(this, variant_.coverZ);
    mask_ = addCutter(this, variant_.mask.file, variant_.mask.position);

    createPanel();
    addHint();
    // Nothing shows until `ViewStartEntry` zooms it in.
    setScale(0);
}

void PaintPopup::createPanel() {
    arrows_ = {asControl(createSprite(this, "Common_DoublePanel_left.png", {370, 166}, kPanelZ)),
               asControl(createSprite(this, "Common_DoublePanel_right.png", {800, 166}, kPanelZ))};
    // The arrows are anchored at their inner edges, so they extend outwards from the row of slots
    // whatever their width.
    arrows_.previous->setAnchor({1, 0.5f});
    arrows_.next->setAnchor({0, 0.5f});
    for (const PaintVariant::Tab& layout : variant_.tabs) addTab(layout);
    // The buttons were made without a picture and get their first one here, so all tabs have to
    // exist by now.
    lightTabs();
    arrows_.follow(items(Colors));
    pulseItem(items(Colors).item(1), 1);
}

void PaintPopup::addTab(const PaintVariant::Tab& layout) {
    // The reference serves only within this call, since adding the next tab may move the earlier
    // ones in memory.
    Tab& tab = tabs_.emplace_back(Tab{asControl(createSprite(this, "", {220, layout.y}, kPanelZ)),
                                      PagedItems(this, layout.items, kItemsPerTab, kSlots, kPanelZ)});
    for (Sprite* item : tab.items.items()) {
        // Items stand on their slots by the bottom edge, so pictures of different heights share a
        // base line.
        item->setAnchor({0.5f, 0});
        item->setScale(layout.itemScale);
    }
    if (&tab != &tabs_[shownTab_]) tab.items.putAway(kPutAway, true);
}

void PaintPopup::addHint() {
    const auto& path = variant_.hintPath;
    hint_ = asScenery(createSprite(this, kHintHandImage, kParked, 7));
    hint_->setScale(0.7f);
    hint_->setAnchor({0, 1});
    // The instant fade-in undoes the fade-out that ended the round before; without it the hand
    // would show only once. A round takes 0.8 + 0.8 + 1 = 2.6 s.
    hint_->run(forever(sequence(fadeIn(0s), place(path[0]), moveTo(path[1], 0.8s), moveTo(path[2], 0.8s),
                                spawn(moveTo(path[3], 1s), fadeOut(1s)))));
}

void PaintPopup::ViewStartEntry(Point point) {
    playSFX("pop up Window open.mp3");
    zoomIn(point - Point{384, 512});
    HoldTouchOFF(variant_.openingHold);
    // These two run on their own timers, apart from the touch hold: even if the hold is shorter
    // than 1.5 s, the brush waits for `Start_Vocal` to set `started_`.
    scheduleOnce("setMasking", 0.21s, [this] { setMasking(); });
    scheduleOnce("Start_Vocal", 1.5s, [this] { Start_Vocal(); });
}

void PaintPopup::setMasking() {
    cover_->clear();
    paintCover(cover_, {variant_.coverHasFrame ? frame_ : nullptr, face_, mask_});
}

void PaintPopup::Start_Vocal() {
    started_ = true;
    playSFX(variant_.openingVoice);
}

void PaintPopup::onAllTouchesBegan(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    // Comes before the check of the hold, so a second finger can join a held sticker even while
    // taps are ignored.
    stickers_.join(touch, touchPoint());
    // The hold blocks only stickers and controls. A touch during it still goes on to the brush, so
    // painting is not interrupted by a tap just answered.
    if (!isTouchHeld() && (grabSticker(touch) || tapControls())) return;
    if (isPainting() && painter_.mayAct(touch)) placeBrush();
    if (touches.size() == 2) twoLanded_ = true;
}

// A hit sounds at once, so this is to be asked only where a hit will be acted on.
bool PaintPopup::hits(const Sprite* sprite) const {
    if (!isLitAt(sprite, touchPoint())) return false;
    playSFX(variant_.hitSound);
    return true;
}

bool PaintPopup::tapControls() {
    if (hits(doneButton_)) {
        HoldTouchOFF(10s);
        ViewEnd();
        return true;
    }
    // A tab does not end the handling. The items tested next are those of the tab now shown,
    // because `chooseTab` has already changed `shownTab_`.
    for (int tab = 0; tab < std::ssize(tabs_); ++tab)
        if (hits(tabs_[tab].button)) chooseTab(static_cast<TabId>(tab));
    for (int number = 1; number <= kItemsPerTab; ++number) {
        if (!hits(items(shownTab_).item(number))) continue;
        pick(number);
        return true;
    }
    if (hits(arrows_.previous)) PrevAction();
    if (hits(arrows_.next)) NextAction();
    return false;
}

void PaintPopup::chooseTab(TabId tab) {
    HoldTouchOFF(kTapHold);
    // Set before the two calls below: the lights follow `tab_`, and the items change only while
    // `shownTab_` still differs from it.
    tab_ = tab;
    lightTabs();
    MainPanelAction();
}

void PaintPopup::lightTabs() {
    for (int tab = 0; tab < std::ssize(tabs_); ++tab)
        tabs_[tab].button->setImage(fmt::format(fmt::runtime(variant_.tabs[tab].buttons), tab == tab_ ? 1 : 0));
}

void PaintPopup::MainPanelAction() {
    if (shownTab_ == tab_) return;
    tabs_[std::exchange(shownTab_, tab_)].items.putAway(kPutAway, true);
    const std::string_view line = variant_.tabs[tab_].voice;
    // The stickers' line is said on about half of the entries, the other tabs' lines each time.
    if (!line.empty() && (tab_ != Stickers || rng().below(2) == 0)) replaceSound(voice_, line);
    tabs_[tab_].items.bringBack();
    arrows_.follow(items(tab_));
}

void PaintPopup::turnPage(int pages) {
    playSFX(kButtonSound);
    HoldTouchOFF(kTapHold);
    tabs_[tab_].items.turn(pages);
    // The eyelashes turn along with the colours where the variant has a fourth tab. Turning the
    // eyelashes leaves the colours' page alone.
    if (tab_ == Colors && std::ssize(tabs_) > Eyelashes) tabs_[Eyelashes].items.turn(pages);
    arrows_.follow(items(tab_));
}

void PaintPopup::pick(int number) {
    const float scale = variant_.tabs[tab_].itemScale;
    // Any item of the tab may be the one pulsing, so all are stopped and brought back to size
    // before the new one starts.
    for (Sprite* item : items(tab_).items()) {
        item->stopAllActions();
        item->setScale(scale);
    }
    pulseItem(items(tab_).item(number), scale);
    RandomAprs();
    playSFX(tab_ == Colors ? kTapButtonSound : "Sparkle For Sticker.mp3");
    HoldTouchOFF(kTapHold);

    switch (tab_) {
        // Items count from 1 and the arrays from 0: item 2 takes `colors[1]`, and item 1 is the
        // rainbow, so `colors[0]` is not read here.
        case Colors: return number == 1 ? brush_->dipInRainbow() : brush_->dipIn(variant_.colors[number - 1]);
        case Stickers: return addSticker(number);
        case Patterns:
            pattern_->setOpacity(255);
            return pattern_->setImage(fmt::format("P5_LP_pattern_{}.png", number));
        case Eyelashes: return chooseEyelashes(number - 1);
    }
}

void PaintPopup::RandomAprs() {
    constexpr std::string_view kPraise[] = {"Wow.mp3", "", "awesome.mp3", "", "beautiful.mp3"};
    // An empty draw leaves the current voice alone. Praise and the tabs' lines share `voice_`, so
    // one replaces the other.
    if (const std::string_view line = rng().pick(kPraise); !line.empty()) replaceSound(voice_, line);
}

void PaintPopup::ViewEnd() {
    DisableTouch();
    // The work is handed over before the zoom begins, while the popup still has its full size and
    // all its parts.
    TakePhotoForParent();
    playSFX("pop up Window close.mp3");
    zoomOut();
    // Removal waits for the zoom to end, as it would otherwise cut the closing short.
    run(sequence(wait(kZoomOutTime), removeSelf()));
}

std::vector<Node*> PaintPopup::artwork() const {
    std::vector<Node*> parts{canvas_, pattern_};
    parts.insert(parts.end(), stickers_.all().begin(), stickers_.all().end());
    return parts;
}

Phase8* PaintPopup::salon() const {
    // Looks only at the direct parent, so the popup has to be added to the salon itself and not to
    // a layer within it.
    return dynamic_cast<Phase8*>(parent());
}

}  // namespace wedding
