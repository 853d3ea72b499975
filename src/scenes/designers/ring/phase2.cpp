/*
 * Runs the ring workshop as three timed steps: drag the ring to its box, choose a shape, then work
 * with the tools, one of which opens the stone panel. Each step slides its nodes in from waiting
 * places and the end of one schedules the next. Touches pass through a shared lock; a carried ring
 * or tool also belongs to one finger, whose moves and lift alone affect it. When every entry of
 * `done_` is true, the scene celebrates and schedules its change.
 */
#include "scenes/designers/ring/phase2.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "kit/scene_kit.h"
#include "scenes/designers/ring/phase2_ring_dimond.h"

namespace wedding {
namespace {

constexpr Point kDropPoint{547.94f, 519.78f};
/// The outer box stays far outside the screen.
constexpr Point kOuterBoxPlace{7300000.51f, 956.27f};
constexpr int kPopupTags[] = {333, 1111};

// One stretch lasts 0.6 s and ends at scale 1, so it can be repeated without a jump.
Action stretch() {
    return sequence(scaleTo(Point{1, 1.1f}, 0.3s), scaleTo(1.0f, 0.3s));
}

}  // namespace

void Phase2::build() {
    demoClass::ZovraPromotion_HideMoreButton();
    ResetKeyback();
    hidePromotions();
    demoClass::Hide_Banner();
    // Choices are numbered from 1, so the scene starts with the first ring and the first stone.
    state().p2_RingNo = 1;
    state().p2_RingStonNo = 1;

    bursts_ = addChild(makeNode<ParticleSetup>(), 1000);
    dim_ = createTransparentSprite(this, "Complete_PopupBg.png", kScreenCenter, 1000);
    addNavButtons({900 + 0.9f * I5_Width, 705}, {800 + 0.9f * I5_Width, 720}, kTapButtonSound);
    view_.emplace(this, slider_);
    outerBox_ = createSprite(this, "p2_ring-box01.png", slider_.waitingPlace(kOuterBoxPlace, Wing::Left), 3);
    createRingPanel();
    shapes_.emplace(this, slider_);
    createToolView();
    createDimondPanel();
    // The hints take a reference to the ring view, so the view must have been created by now.
    hints_.emplace(this, *view_);
    ViewEntry();
}

// The icon on the panel and the ring under the finger are separate sprites. The icon keeps its
// place, which is where a ring that missed the box flies back to.
void Phase2::createRingPanel() {
    ringPanel_ = asScenery(createSprite(this, "p2_ring_Panel.png", slider_.waitingPlace({97, 535}, Wing::Left)));
    ringIcon_ = createHandle(this, "p2_ring_Tool_Panel_1.png", slider_.waitingPlace({99, 536}, Wing::Left));
    draggedRing_ = createHeld(this, "p2_ringUse.png");
}

void Phase2::scheduleStep(Step step, Seconds delay) {
    scheduleOnce("abc", delay, [this, step] { ToolEntryExit(step); });
}

void Phase2::ToolEntryExit(Step step) {
    if (step == Step::Ring) {
        scheduleRingHint(1.6s);
        slider_.EntrySpriteTool(view_->box(), Wing::Right, 1s);
        slider_.EntrySpriteTool({ringPanel_, ringIcon_}, Wing::Left, 1.2s);
    } else if (step == Step::Shapes) {
        slider_.EntrySpriteTool(shapes_->nodes, Wing::Left, 1s);
    } else {
        outerBox_->run(sequence(wait(1.5s), moveTo(kOuterBoxPlace, 0.4s)));
        slider_.EntrySpriteTool({tools_->frame}, Wing::Left, 1s);
        // The icon and box of a tool share one time, staggered by 0.1 s: 1.6 s for Towel up to 2.0
        // s for Spray.
        for (int tool = 0; tool < kToolCount; ++tool)
            slider_.EntrySpriteTool({tools_->icons[tool], tools_->boxes[tool]}, Wing::Left, 1.6s + tool * 0.1s);
    }
}

void Phase2::scheduleRingHint(Seconds delay) {
    scheduleOnce("da", delay, [this] { hints_->setIndication(Hint::FetchRing); });
}

bool Phase2::onTouchesBegan(const Touch& touch) {
    if (std::ranges::any_of(kPopupTags, [this](int tag) { return childWithTag(tag) != nullptr; })) return true;
    if (tapLevelButton()) return false;
    // The navigation buttons are tried before the lock is checked, so they also answer while the
    // tools are locked.
    if (!tapNextButton()) tapPreviousButton();
    if (lock_.isBusy()) return true;

    if (takes(outerBox_)) {
        TapButtonSound();
        dim_->setOpacity(255);
    }
    if (takes(ringIcon_)) pickRing();
    tapShapePanel();
    for (int tool = 0; tool < kToolCount; ++tool)
        if (takes(tools_->icons[tool])) pickTool(static_cast<Tool>(tool));
    tapStonePanel();
    // The finger is recorded last, because the calls above decide whether this touch picked
    // something up.
    if (isCarrying()) carrier_.take(touch);
    return true;
}

void Phase2::onTouchesMoved(const Touch& touch) {
    if (!carrier_.isHolding(touch)) return;
    if (draggingRing_) dragRing();
    if (holdingTool_) moveTool(touch.location);
}

void Phase2::onTouchesEnded(const Touch& touch) {
    // Another finger's lift leaves the ring or the tool in hand, and the buttons, as they are.
    if (isCarrying() && !carrier_.letsGo(touch)) return;
    setNavButtonsVisible(true);
    view_->parkProbe();
    // While a timer runs, that timer ends the lock and this lift has nothing to release.
    if (!lock_.awaitsRelease()) return;

    // The finger's hold is not cleared here but when this timer runs out. The 0.7 s outlast the
    // ring's 0.5 s flight back.
    lock_.HoldTouchOff(0.7s);
    if (draggingRing_) returnRing();
    if (holdingTool_) {
        hints_->setIndication(Hint::None);
        toolTouchEnd();
    }
}

void Phase2::pickRing() {
    TapButtonSound();
    hints_->setIndication(Hint::DropRing);
    playSound("lets make a beautiful ring.mp3");
    draggingRing_ = true;
    // The icon is hidden by opacity, and since `takes` wants full opacity it cannot be picked
    // again until it is restored.
    ringIcon_->setOpacity(0);
    draggedRing_->setPosition(touchPoint());
}

void Phase2::dragRing() {
    draggedRing_->setPosition(touchPoint());
    // The ring's whole box is tested against one point, so it drops as soon as any part of the box
    // covers that point, without waiting for the finger to lift.
    const bool dropped = draggedRing_->contains(kDropPoint);
    setNavButtonsVisible(dropped);
    if (!dropped) return;

    hints_->setIndication(Hint::None);
    TapButtonSound();
    // Cleared at once so that further moves no longer drag the ring, and the coming lift does not
    // send it back.
    draggingRing_ = false;
    // Half the picture's height is taken off y: a ring 100 high lands at 519.78 - 50 = 469.78.
    const Point landing = kDropPoint - Point{0, draggedRing_->size().height / 2};
    draggedRing_->run(sequence(jumpTo(landing, 150, 1, 1s), wait(1s), place(kParked)));
    slider_.ExitSpriteTool({ringPanel_, ringIcon_}, Wing::Left, 1.2s);
    playSound("choose a nice shape for the ring.mp3");
    scheduleStep(Step::Shapes, 1s);
}

void Phase2::returnRing() {
    draggingRing_ = false;
    scheduleRingHint(0.5s);
    // The icon reappears after 0.5 s, just as the flying ring reaches it and is parked, so the two
    // look like one ring.
    ringIcon_->run(sequence(wait(0.5s), fadeIn(0s)));
    draggedRing_->run(sequence(moveTo(ringIcon_->position(), 0.5s), place(kParked)));
}

void Phase2::tapShapePanel() {
    for (Sprite* arrow : {shapes_->pageDown, shapes_->pageUp}) {
        // An arrow still running its pulse ignores taps, which limits page turns to one per pulse.
        if (!isLitAt(arrow, touchPoint()) || arrow->isBusy()) continue;
        TapButtonSound();
        arrow->run(pulse(1.1f, 0.3s, 0.3s));
        shapes_->showPage(arrow == shapes_->pageUp);
        break;
    }
    for (int index = 0; index < std::ssize(shapes_->items); ++index)
        if (takes(shapes_->items[index])) return chooseShape(index);
    if (takes(shapes_->done)) closeShapePanel();
}

void Phase2::chooseShape(int index) {
    RandomAprs();
    burstOn(view_->ring(), 0s, 0.7f);
    // The burst plays for each tap, but when choose returns false the stored number and the
    // picture stay as they are.
    if (!shapes_->choose(shapes_->items[index])) return;

    // The index counts from 0 and the files from 1: index 0 stores 1 and shows p2_ring_use1.png.
    state().p2_RingNo = index + 1;
    view_->ring()->setImage(fmt::format("p2_ring_use{}.png", index + 1));
    shapes_->items[index]->run(stretch());
}

void Phase2::closeShapePanel() {
    TapButtonSound();
    burstOn(view_->ring(), 0.1s);
    shapes_->done->run(stretch());
    shapes_->close();
    slider_.ExitSpriteTool(shapes_->nodes, Wing::Left, 1s);
    scheduleStep(Step::Tools, 0.5s);
}

void Phase2::tapStonePanel() {
    for (int index = 0; index < std::ssize(stones_->items); ++index)
        if (takes(stones_->items[index])) return chooseStone(index);
    if (takes(stones_->done)) return closeStonePanel();

    for (Sprite* arrow : {stones_->pageUp, stones_->pageDown}) {
        if (!takes(arrow)) continue;
        Tap_Sound();
        // Keeps further taps out for 0.6 s; the end of this timer also clears the hold the finger
        // got from `takes`.
        lock_.HoldTouchOff(0.6s);
        stones_->turnToPage(arrow == stones_->pageUp);
    }
}

void Phase2::chooseStone(int index) {
    burstOn(view_->stone(), 0s, 0.5f);
    RandomAprs();
    if (!stones_->choose(stones_->items[index])) return;

    state().p2_RingStonNo = index + 1;
    view_->stone()->setImage(fmt::format("p2_Tool_4_Use_{}.png", index + 1));
    // All stones return to scale 1 before the chosen one starts its endless stretch, so it alone
    // stands out.
    for (Sprite* stone : stones_->items) stone->setScale(1);
    stones_->items[index]->run(forever(stretch()));
}

void Phase2::closeStonePanel() {
    TapButtonSound();
    // At 150 instead of 255 the icon fails the opacity test in `takes`, so Diamond cannot be
    // picked a second time.
    tools_->icons[Diamond]->setOpacity(kSpent);
    burstOn(view_->stone(), 0.1s);
    stones_->done->run(stretch());
    slider_.EntrySpriteTool(tools_->nodes, Wing::Left, 0.7s);
    slider_.ExitSpriteTool(stones_->nodes, Wing::Right, 0s);
}

void Phase2::burstOn(const Node* node, Seconds delay, float scale) {
    bursts_->ResetParticle(false, node->position(), delay, scale, true);
}

void Phase2::ViewComplete() {
    // A single unfinished tool is enough to go on: with four of five done the count is 1 and
    // nothing happens.
    if (std::ranges::count(done_, false) > 0) return;
    bursts_->ResetParticle(true, kScreenCenter, 0s, 1, true);
    slider_.ExitSpriteTool(tools_->nodes, Wing::Left, 1s);
    scheduleViewChange(2s);
}

void Phase2::ViewChange() {
    director().replaceScene(Phase2_RingDimond::createScene());
}

void Phase2::Touch_Enable() {
    input().setEnabled(true);
}

void Phase2::Touch_Disable() {
    input().setEnabled(false);
}

}  // namespace wedding
