/*
 * Runs the diamond close-up: ViewStartEntry zooms it in and, half a second later, setMasking
 * paints a cover with a hole through which the diamond shows. A tap is offered to the navigation
 * buttons, the stickers, Done and the panel, in that order. Picks on the panel change the diamond
 * or its pattern or add a sticker, and a new shape also changes the cutter and repaints the cover.
 * The brush button opens the brush popup with a picture of the diamond, and the strokes come back
 * through onPainted. ViewEnd hands the finished picture to onDecorated before it zooms out.
 */
#include "scenes/designers/ring/phase2_dimond_zoom.h"

#include "bridge/demo_class.h"
#include "kit/popup/masking.h"
#include "kit/popup/snapshot.h"
#include "kit/scene_kit.h"
#include "scenes/designers/ring/diamond_images.h"
#include "scenes/designers/ring/phase2_pencile_view.h"

namespace wedding {
namespace {

constexpr std::string_view kBackgroundImage = "p2_RingZoom_Bg.png";
constexpr char kStickerImages[] = "p2_Dimond__sticker_01 ({}).png";

/// It grows out of the colouring scene's button.
constexpr Point kHome{-78.87f, -423.3f};
constexpr Point kDiamondPosition{521, 336};
// Cancels kSqueeze: what goes into the cover narrowed gets its own width back when the cover is
// shown widened.
constexpr float kWidening = 1 / kSqueeze;
constexpr int kPanelZ = 5;
constexpr Point kPutAway{1000, 0};

constexpr Point kNewSticker{520, 375};
/// A sticker that is dragged out of here is thrown away.
constexpr Rect kStickerArea = Rect::from({340, 200}, {380, 300});
constexpr float kSmallestSticker = 0.5f;
constexpr float kLargestSticker = 1.2f;

struct ListLayout {
    std::string_view files;
    int count;
    float scale;
    /// Which of `kIntroductions` is said when the list first comes.
    int introduction;
};

constexpr std::string_view kIntroductions[] = {"select your favourite color.mp3", "pick some cool stickers.mp3",
                                               "select your favourite one.mp3"};
// Row n - 1 belongs to category n, so the rows must keep the order of the enum.
constexpr ListLayout kLists[] = {
    {"p2_Dimond_panel_{}.png", 10, 0.9f, 0},
    {kColorItems, 10, 0.9f, 0},
    {kStickerImages, 15, 1, 1},
    {"p2_Dimond_Pattern_{}.png", 10, 0.8f, 2},
};

}  // namespace

// Turning a sticker needs both fingers in one event, hence AllAtOnce and the onAllTouches
// handlers.
Phase2_DimondZoom::Phase2_DimondZoom() : RingPopup("Quillora", TouchStyle::AllAtOnce) {}

void Phase2_DimondZoom::build() {
    // The colouring scene cuts its hole by this number, and an earlier visit may have left another.
    state().p2_DimondNo = 1;
    particles_ = addChild(makeNode<ParticleSetup>(), 100000);
    addBrushPopup();
    background_ = createBackground(this, kBackgroundImage);
    background_->setScaleX(kWidening);
    addButtons();
    // The box and the ring frame the diamond; only the stickers on it are touched.
    box_ = asScenery(createSprite(this, "p2_Dimond__ring-box-ipad.png", {516, 351}));
    // Without a chosen ring, ring_ stays null, so setMasking has to test it before scaling.
    if (state().p2_RingNo != 0) ring_ = asScenery(createSprite(this, "p2_Dimond__ring.png", {528, 29}));
    addDiamond();
    createPanel();
    setScale(0);
}

void Phase2_DimondZoom::addBrushPopup() {
    p2Pencile = addChild(makeNode<Phase2_PencileView>(), 100000);
    p2Pencile->onPainted = [this](std::shared_ptr<Texture> strokes) {
        // The popup's canvas is not cleared between openings, so each picture holds the earlier
        // strokes too and can replace the last one.
        showSnapshot(strokes_, std::move(strokes));
        // category_ is still Brush at this point, and Brush has no list; this takes it back to the
        // category on the panel.
        setPanelNo();
        burstAfterPick(particles_, {530, 390});
    };
}

void Phase2_DimondZoom::addButtons() {
    const float margin = 0.9f * I5_Width;
    const RingNavButtons buttons = ringNavButtons({840 + margin, 720}, {740 + margin, 720}, kPickSound);
    addLevelButton(buttons.level);
    addNextButton(buttons.next);
    addPreviousButton(buttons.previous);
    doneButton_ = asControl(createSprite(this, kRingDoneImage, {160 - margin, 720}, 50));
}

void Phase2_DimondZoom::addDiamond() {
    diamond_ = createSprite(this, diamondBackImage(1), kDiamondPosition, 1);
    diamond_->setColor({51, 51, 200});
    diamondTop_ = createSprite(this, diamondTopImage(1), kDiamondPosition, 2);
    createSprite(this, kDiamondCollarImage, {521, 217}, 5);
    pattern_ = createTransparentSprite(this, "p2_Dimond__pattern-1.png", {526, 348}, 2);
    strokes_ = createTransparentSprite(this, kBackgroundImage, kScreenCenter - Point{10, 80}, 1);
    // The popup shows its diamond at 0.8, so the strokes are enlarged to come near the full size
    // used here: 0.8 * 1.2 = 0.96.
    strokes_->setScale(1.2f);

    // At z 4 the cover lies above the diamond, strokes and pattern (z 1 and 2), which therefore
    // show only through its hole. The collar at z 5 stays on top of it.
    cover_ = addCanvas(this, 4);
    cover_->setScaleX(kWidening);
    cutter_ = addCutter(this, diamondBackImage(1), kDiamondPosition);
    cutter_->setScaleX(kSqueeze);
}

void Phase2_DimondZoom::createPanel() {
    addLeftPanel(this, 431, kPanelZ);
    addRightPanel(this, {956 + kRingPanelMargin, 431}, kPanelZ);
    arrows_ = addPageArrows(this, {1015 + kRingPanelMargin, 680}, {1015 + kRingPanelMargin, 179}, 1, kPanelZ);
    categories_ = CategoryBar(this, "p2_Dimond__button0{}.png", {587, 483, 380, 277}, kPanelZ);
    brushButton_ = asControl(createSprite(this, "p2_Dimond__button05.png", {797 + I5_Width, 237}, kPanelZ));

    const std::vector<Point> slots = column(972 + 1.05f * I5_Width, {604, 517, 431, 343, 254});
    for (const Category category : {Shapes, Colors, Stickers, Patterns}) {
        const ListLayout& layout = kLists[category - 1];
        list(category) = PagedItems(this, layout.files, layout.count, slots, kPanelZ);
        for (Sprite* item : list(category).items()) item->setScale(layout.scale);
        if (category != shownCategory_) list(category).putAway(kPutAway, true);
    }
}

void Phase2_DimondZoom::ViewStartEntry() {
    playSFX(rng().below(2) == 1 ? "lets make it more beautiful.mp3" : "lets give it to final touch.mp3");
    zoomIn(kHome);
    HoldTouchOFF(1s);
    // Falls within the second in which taps are held off. Until it has run for the first time,
    // drawContents draws the background and ring directly.
    scheduleOnce("setMasking", 0.5s, [this] { setMasking(); });
}

void Phase2_DimondZoom::setMasking() {
    // The cover is shown widened, to reach the screen's edges, so all goes into it narrowed.
    const auto setWidths = [this](float factor) {
        background_->setScaleX(kWidening * factor);
        box_->setScaleX(factor);
        if (ring_) ring_->setScaleX(factor);
    };
    // The background now has kWidening * kSqueeze = 1, the box and ring kSqueeze; the cutter is
    // kept at kSqueeze from the start. The widths must be put back after painting, because the box
    // is still drawn directly.
    setWidths(kSqueeze);
    cover_->clear();
    paintCover(cover_, {background_, box_, ring_, cutter_});
    setWidths(1);
    covered_ = true;
}

// covered_ is set by the first setMasking and not cleared again, so a reopened close-up starts
// with the cover it had. setShape keeps that cover up to date.
void Phase2_DimondZoom::drawContents(const DrawPass& pass, const Transform& toTarget) {
    // The box stays: the hole lies a little beside the diamond, and a sliver of it shows there.
    const auto isHidden = [this](const Node* node) { return node == background_ || node == ring_ || node == cutter_; };
    for (const auto& child : children())
        if (!covered_ || !isHidden(child.get())) child->drawTree(pass, toTarget);
}

void Phase2_DimondZoom::onAllTouchesBegan(std::span<const Touch> touches) {
    // The navigation buttons are asked before the hold, so they work even while other taps are
    // ignored. Two fingers landing in one event are ignored; a second finger has to come after the
    // first to join a held sticker.
    if (p2Pencile->isOpen() || touches.size() > 1 || tapNavButtons() || isTouchHeld()) return;

    stickers_.join(touches.front(), touchPoint());
    if (stickers_.grabAt(touchPoint(), touches.front())) {
        TapButtonSound();
        demoClass::setMultiTouchOn(true);
    } else if (!tapDone(100s)) {
        tapPanel();
    }
}

void Phase2_DimondZoom::tapPanel() {
    if (const auto number = categories_.numberAt(touchPoint())) choose(static_cast<Category>(*number));
    if (isLitAt(brushButton_, touchPoint())) choose(Brush);
    // Asked after choose, which may just have changed the shown list. A pick ends the tap, so the
    // arrows are tried only when no item was hit.
    if (const auto number = shownList().numberAt(touchPoint())) return pick(*number);
    tapArrows();
}

void Phase2_DimondZoom::choose(Category category) {
    TapButtonSound();
    HoldTouchOFF(0.5s);
    category_ = category;
    // The brush button is not part of the category bar, so the highlight stays on the category
    // whose items are still on the panel.
    if (category != Brush) categories_.highlight(category);
    MainPanelAction();
}

void Phase2_DimondZoom::MainPanelAction() {
    if (category_ == Brush) {
        // Lower than the 100000 it was added with: still above the panel, but now below
        // particles_.
        p2Pencile->setZ(10000);
        return p2Pencile->ViewStartEntry(TakePhoto());
    }
    if (category_ == shownCategory_) return;
    // The exchange yields the old category while storing the new one. Going from Shapes to
    // Stickers puts lists_[0] away, and lists_[2] comes back below. Brush must not get this far,
    // since lists_ has no fifth entry.
    list(std::exchange(shownCategory_, category_)).putAway(kPutAway, true);
    introduce(category_);
    list(category_).bringBack();
    arrows_.follow(list(category_));
}

void Phase2_DimondZoom::introduce(Category category) {
    // Whatever introduction is still playing is cut off, even if the new category has nothing left
    // to say. The ids are kept after stopping, so a line is not started twice: once the colours
    // have been introduced, returning to the shapes is silent.
    for (const SoundId line : introductions_) audio().stopEffect(line);
    const int line = kLists[category - 1].introduction;
    if (introductions_[line] == 0) introductions_[line] = audio().playEffect(kIntroductions[line]);
}

void Phase2_DimondZoom::pick(int number) {
    TapButtonSound();
    RandomAprs(praise_);
    HoldTouchOFF(0.5s);
    if (shownCategory_ == Stickers) {
        stickers_.place(fmt::format(kStickerImages, number), kNewSticker);
        return;
    }
    if (shownCategory_ == Shapes) setShape(number);
    if (shownCategory_ == Colors) diamond_->setColor(kRingColors[number - 1]);
    if (shownCategory_ == Patterns) {
        pattern_->setImage(fmt::format("p2_Dimond__pattern-{}.png", number));
        // The pattern sprite is created transparent and first shows here.
        pattern_->setOpacity(255);
    }
    burstAfterPick(particles_, kDiamondPosition);
}

void Phase2_DimondZoom::setShape(int shape) {
    // The brush popup reads this number on each opening, to show the same shape.
    state().p2_DimondNo = shape;
    diamond_->setImage(diamondBackImage(shape));
    diamondTop_->setImage(diamondTopImage(shape));
    // Has to come before setMasking, which cuts the hole with this image; otherwise the hole would
    // keep the old shape.
    cutter_->setImage(diamondBackImage(shape));
    setMasking();
}

void Phase2_DimondZoom::onAllTouchesMoved(std::span<const Touch> touches) {
    if (!stickers_.held() || p2Pencile->isOpen()) return;
    const auto [first, second] = stickers_.fingers(touches);
    if (first && second) return turnSticker(*first, *second);
    if (first) dragSticker(*first);
}

void Phase2_DimondZoom::dragSticker(const Touch& touch) {
    Sprite* sticker = stickers_.held();
    sticker->setPosition(sticker->position() + touch.location - touch.previous);
    // The sticker's own position is tested, not the finger's, so a sticker held by its edge goes
    // only when its position leaves the area.
    if (!kStickerArea.contains(sticker->position())) stickers_.removeHeld();
}

void Phase2_DimondZoom::turnSticker(const Touch& first, const Touch& second) {
    // The very first two-finger move sets the angle to 0, later ones to the angle between the
    // fingers. The flag belongs to the view, so this happens once, not once for each sticker.
    stickers_.held()->setRotation(firstTime(hasTurnedSticker_) ? 0 : fingerAngle(first.location, second.location));
    pinch(stickers_.held(), first, second, kSmallestSticker, kLargestSticker);
}

void Phase2_DimondZoom::ViewEnd() {
    TakePhotoForParent();
    zoomOut();
}

std::shared_ptr<Texture> Phase2_DimondZoom::TakePhoto() {
    const std::array<Node*, 2> parts{diamond_, pattern_};
    const Point patternPosition = pattern_->position();
    // The picture is only as large as the diamond, so both parts move to the middle of their own
    // size: one of 300 by 200 would go to (150, 100). Both must return to their places before the
    // next frame is drawn.
    for (Node* part : parts) part->setPosition(part->size().center());
    auto picture = takeSnapshot("DimondViewIMG.png", parts, diamond_->size());
    diamond_->setPosition(kDiamondPosition);
    pattern_->setPosition(patternPosition);
    return picture;
}

void Phase2_DimondZoom::TakePhotoForParent() {
    std::vector<Node*> parts{diamond_, pattern_, strokes_};
    parts.insert(parts.end(), stickers_.all().begin(), stickers_.all().end());
    auto picture = takeSnapshot("DParentViewIMG.png", parts);
    if (onDecorated) onDecorated(std::move(picture));
}

void Phase2_DimondZoom::EntryExitSprite(Sprite* sprite, bool first, bool shown, Seconds delay, Seconds duration) {
    if (shown) sprite->setVisible(true);
    slideByFlags(sprite, first, shown, kPutAway.x, delay, duration);
    // Hidden only after the slide: with a delay of 0.2 s and a duration of 0.5 s, that is after
    // 0.7 s.
    if (!shown) sprite->run(sequence(wait(delay + duration), hide()));
}

void Phase2_DimondZoom::playSound(std::string_view file) {
    replaceSound(praise_, file);
}

}  // namespace wedding
