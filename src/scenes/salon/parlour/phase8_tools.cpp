// The salon's five tools: picking, carrying, landing and what each does.
#include "kit/scene_kit.h"
#include "scenes/salon/parlour/phase8.h"

namespace wedding {
namespace {

// How one tool looks on the panel and in the hand. `middleY` is the height of the panel picture's
// middle; `anchor` is the point of the carried picture, as a fraction of its size, that sits on
// the finger.
struct ToolLayout {
    std::string_view onPanel;
    float middleY;
    std::string_view carried;
    Point anchor;
};

// Indexed by `ToolId`, so the rows must keep that enum's order: spray, lipstick, blusher, eye
// shadow, dryer.
constexpr ToolLayout kTools[] = {
    {"P5_PTool3.png", 560, "P5_MoveTool3.png", {0.5f, 0}},
    {"P5_MainPanelTool_2.png", 670, "P5_MainPanelTool_2_Use.png", {0, 0}},
    {"P5_MainPanelTool_3.png", 440, "blushbrush.png", {0, 0}},
    {"P5_MainPanelTool_4.png", 320, "P5_MainMoveTool_4.png", {0, 0}},
    {"P8_hairDryer.png", 200, "P8_hairDryer_Use.png", {0.35f, 0.9f}},
};

// This table and the next are indexed by `Side`, left first.
constexpr Point kHairArrows[] = {{400, 600}, {750, 600}};
constexpr Point kSprayPlaces[] = {{465, 415}, {800, 415}};
/// The tip of the eye-shadow tool. Those of the lipstick and the blush brush are their top right corners.
constexpr Point kEyeToolTip{85, 105};
/// What is left in the spray after one spraying.
constexpr float kHalfUsed = 0.7f;

void bobAt(Sprite* arrow, Point place) {
    arrow->setPosition(place);
    // Moves 10 out and 10 back, so the arrow does not drift. An earlier bob must be stopped first,
    // or the two would add up; `setIndication` does that.
    arrow->run(forever(sequence(moveBy({10, 10}, 0.4s), moveBy({-10, -10}, 0.4s))));
}

void circleTheHair(Sprite* arrow) {
    arrow->setPosition({446, 707});
    arrow->run(forever(sequence(moveTo({390, 914}, 0.5s), moveTo({578, 911}, 0.5s), moveTo({666, 773}, 0.5s),
                                moveTo({446, 757}, 0.5s))));
}

Action dabbing() {
    return repeat(sequence(rotateBy(10, 0.2s), rotateBy(-10, 0.2s)), 2);
}

Action stroking() {
    // The shifts of -10, 20 and -10 add up to 0, so after 0.8s the tool is back on the spot where
    // it landed.
    return repeat(sequence(moveBy({-10, 0}, 0.1s), moveBy({20, 0}, 0.2s), moveBy({-10, 0}, 0.1s)), 2);
}

Action puttingAway(Point home) {
    return sequence(moveTo(home, 0.5s), place(kParked));
}

bool isOverHair(Point point) {
    // Strict limits, with none on the right: (600, 454) counts as hair, while (600, 453) and (500,
    // 600) do not.
    return point.x > 500 && point.y > 453 && point.y < 781;
}

}  // namespace

void Phase8::createToolView() {
    toolPanel_ = asScenery(createSprite(this, kSalonPanelImage, kSalonPanelPosition));
    for (int id = 0; id < std::ssize(tools_); ++id) {
        const ToolLayout& layout = kTools[id];
        Sprite* onPanel = createSprite(this, layout.onPanel, {65 - kSalonPanelMargin, layout.middleY}, 9);
        onPanel->setAnchor({0.5f, 0});
        // The anchor is the bottom middle, so the picture is lowered by half its height: one that
        // is 100 high with its middle at 560 stands at y 510.
        onPanel->setY(layout.middleY - onPanel->size().height / 2);
        tools_[id] = {onPanel, createSprite(this, layout.carried, kParked, 15)};
        tools_[id].carried->setAnchor(layout.anchor);
    }
    addSprayLiquids();

    Sprite* dryer = tools_[Dryer].carried;
    dryer->setScaleX(-1);
    // Both scales keep x negative, because a positive one would turn the mirrored dryer round.
    dryer->run(forever(sequence(scaleTo(Point{-0.98f, 0.98f}, 0.2s), scaleTo(Point{-1, 1}, 0.2s))));
    AddParticle(dryer, "blowerParticle.plist", dryer->size().corner() - Point{0, 30}, false, false, 0)
        ->setGrouped(true);
}

void Phase8::addSprayLiquids() {
    const Tool& bottle = tools_[Spray];
    panelLiquid_ = createTransparentSprite(bottle.onPanel, "P5_PanelLiquide.png",
                                           bottle.onPanel->size().center() - Point{0, 3}, 1);
    createSprite(panelLiquid_, "P5_PanelLiquideBottle.png", panelLiquid_->size().center(), 1);

    carriedLiquid_ = createSprite(bottle.carried, "P5_PanelLiquideMove.png", {bottle.carried->size().width / 2, 0}, -1);
    // With the anchor at the bottom, shrinking y lowers the surface of the liquid while its foot
    // stays in place.
    carriedLiquid_->setAnchor({0.5f, 0});
    carriedLiquid_->setScale(0);
}

std::vector<Node*> Phase8::toolPanelNodes() const {
    std::vector<Node*> nodes{toolPanel_};
    for (const Tool& tool : tools_) nodes.push_back(tool.onPanel);
    return nodes;
}

void Phase8::addArrows() {
    for (Sprite*& arrow : arrows_) {
        arrow = asScenery(createSprite(this, "Common_Arrow.png", kParked, 14));
        arrow->setAnchor({0.5f, 0});
    }
}

void Phase8::setIndication(Target target) {
    for (Sprite* arrow : arrows_) {
        // The movement must stop before parking, or it would carry the arrow off again.
        arrow->stopAllActions();
        arrow->setRotation(40);
        park(arrow);
    }
    switch (target) {
        case Target::None: break;
        case Target::HairSides:
            for (const Side side : {Left, Right})
                if (!sprayed_[side]) bobAt(arrows_[side], kHairArrows[side]);
            break;
        case Target::Cheeks:
            bobAt(arrows_[Left], {475, 440});
            bobAt(arrows_[Right], {640, 440});
            break;
        case Target::Lips: bobAt(arrows_[0], {550, 420}); break;
        case Target::Eyelids:
            bobAt(arrows_[Left], {500, 550});
            bobAt(arrows_[Right], {625, 550});
            break;
        case Target::WetHair: circleTheHair(arrows_[0]); break;
    }
}

bool Phase8::tapTools() {
    for (const ToolId id : {Spray, Lipstick, Blusher, EyeShadow, Dryer}) {
        if (!checkSpriteInterection(tools_[id].onPanel, touchPoint(), true)) continue;
        setNavButtonsVisible(false);
        pick(id);
        return true;
    }
    return false;
}

void Phase8::pick(ToolId id) {
    switch (id) {
        case Spray:
            // Full opacity stands for a filled bottle. Without it nothing is taken in hand, and
            // the tap opens the mixing popup instead.
            if (panelLiquid_->opacity() != 255) return mixSpray();
            takeInHand(id, Target::HairSides);
            return replaceSound(voice_, "Apply some Spray.mp3");
        case Lipstick:
            takeInHand(id, Target::Lips);
            if (rng().below(3) == 2) playSFX("Pick a nice shade of the lipstick.mp3");
            return;
        case Blusher: takeInHand(id, Target::Cheeks); return replaceSound(voice_, "Select a nice shade of blusher.mp3");
        case EyeShadow:
            takeInHand(id, Target::Eyelids);
            return replaceSound(voice_, "Choose an awesome shade of eye shadow.mp3");
        case Dryer:
            replaceSound(dryerSound_, "hair dryer.mp3", true);
            // A finished dryer can still be carried, but gets no arrow.
            takeInHand(id, tools_[Dryer].done ? Target::None : Target::WetHair);
            return replaceSound(voice_, "i need to style my hair.mp3");
    }
}

void Phase8::takeInHand(ToolId id, Target target) {
    current_ = id;
    inHand_ = true;
    setIndication(target);
    tools_[id].onPanel->setVisible(false);
    carried()->setPosition(touchPoint());
    if (id != Spray) MainPanelTapSound();
}

void Phase8::onTouchesMoved(const Touch& touch) {
    if (!inHand_ || isPopupOpen() || !carrier_.isHolding(touch)) return;
    carried()->setPosition(touchPoint());
    if (current_ == Dryer) return dry();
    // An arrow that is not wanted is parked, where no tool reaches it.
    for (const Side side : {Left, Right})
        if (carried()->boundingBox().intersects(arrows_[side]->boundingBox())) return landOn(side);
}

// Works out where the tool's bottom left anchor must go for its tip to meet the arrow. For the eye
// shadow and an arrow at (500, 550) that is (500 - 85, 550 - 105) = (415, 445).
void Phase8::landOn(Side side) {
    const Point arrow = arrows_[side]->position();
    const Point cornerOnArrow = arrow - carried()->size().corner();
    switch (current_) {
        case Spray: return spray(side);
        case Lipstick: return land(cornerOnArrow, sequence(stroking(), opening(Popup::Lipstick), goingHome()));
        case EyeShadow: return land(arrow - kEyeToolTip, sequence(dabbing(), opening(Popup::EyeShadow), goingHome()));
        case Blusher:
            girl_.fadeBlushIn();
            // No `goingHome` here: the brush leaves, but its panel picture stays hidden until
            // `finishBlusher`.
            return land(cornerOnArrow, sequence(dabbing(), opening(Popup::Shades), wait(0.4s),
                                                puttingAway(tools_[Blusher].onPanel->position())));
        case Dryer: return;
    }
}

// Takes the tool out of the hand before it moves, so that neither a drag nor a lift disturbs the
// work. The lipstick needs 0.3s for the jump, 0.8s for the strokes and 0.4s of waiting, 1.5s in
// all, which the 5s hold covers.
void Phase8::land(Point place, Action work) {
    setIndication(Target::None);
    inHand_ = false;
    lock_.holdForTool(5s);
    carried()->run(sequence(jumpTo(place, 25, 1, 0.3s), std::move(work)));
}

Action Phase8::opening(Popup type) {
    return call([this, type] { openPopup(type); });
}

Action Phase8::goingHome() {
    return sequence(wait(0.4s), call([this] { toolTouchEnd(); }));
}

// Ends a carry however it came about: by a lift, after a landing or when the hair has been dried.
void Phase8::toolTouchEnd() {
    // The opening line, for one, may have locked the tools while this one was in hand.
    lock_.holdForTool(0.7s);
    inHand_ = false;
    if (current_ == Dryer) audio().stopEffect(dryerSound_);
    Sprite* onPanel = tools_[current_].onPanel;
    // Waits as long as `puttingAway` travels, so the panel picture appears as the carried one
    // vanishes.
    onPanel->run(sequence(wait(0.5s), show()));
    if (current_ == Blusher) onPanel->run(sequence(wait(0.5s), scaleTo(0.9f, 0s)));
    carried()->run(puttingAway(onPanel->position()));
}

void Phase8::mixSpray() {
    audio().stopAllEffects();
    // The opening line may still be pending, and would otherwise speak over the popup.
    unschedule(kStartVocalTimer);
    replaceSound(voice_, "Use the ingredient shown on the upper panel.mp3");
    openPopup(Popup::Spray);
}

void Phase8::sprayChange(Color color) {
    // Reading the flag also clears it, so one finished mix fills the bottle once, and without one
    // the colour and the sprayed sides stay as they were.
    if (!std::exchange(state().isSparyDone, false)) return;
    sprayed_ = {};
    sprayColor_ = color.withAlpha(255);
    panelLiquid_->setColor(color);
    panelLiquid_->setOpacity(255);
    carriedLiquid_->setColor(color);
    carriedLiquid_->setScale(1);
}

void Phase8::spray(Side side) {
    const std::string pressed = "P5_MoveTool3_1.png";
    const std::string released{kTools[Spray].carried};
    sprayed_[side] = true;
    land(kSprayPlaces[side], sequence(spawn(playFrames({pressed, released, pressed, released}, 0.2s),
                                            repeat(sequence(call([this] { setSprayParticle(); }), wait(0.2s)), 2)),
                                      call([this, side] { setSprayDoneParticle(side); }), goingHome()));
    // Runs alongside the landing; its first wait of 0.3s matches the length of the jump.
    drainSpray();
}

void Phase8::drainSpray() {
    const auto draining = [](Point first, Point second) {
        return sequence(wait(0.3s), scaleTo(first, 0.2s), wait(0.2s), scaleTo(second, 0.2s));
    };
    // The first spraying finds y at 1 and leaves 0.7. The second finds 0.7, which is not above
    // `kHalfUsed`, so it empties the bottle and makes the panel liquid transparent, and the next
    // pick mixes anew.
    if (carriedLiquid_->scale().y > kHalfUsed) return carriedLiquid_->run(draining({1, 0.9f}, {0.9f, kHalfUsed}));
    carriedLiquid_->run(sequence(draining({0.7f, 0.5f}, {0.5f, 0}), scaleTo(0, 0s)));
    panelLiquid_->setOpacity(0);
}

void Phase8::setSprayParticle() {
    if (!isPopupOpen()) playSFX("spray.mp3");
    Sprite* bottle = tools_[Spray].carried;
    ParticleSystem* puff = AddParticle(bottle, "SprayBottle.plist", {10, bottle->size().height - 10}, false, true, 0);
    puff->setDuration(0.2s);
    puff->setStartSize(5);
    puff->setEndSize(10);
    puff->setStartColor(sprayColor_);
    puff->setEndColor(sprayColor_);
}

void Phase8::setSprayDoneParticle(Side side) {
    hairShine_[side]->restart();
    // After one side alone the shine restarts and nothing more happens; the burst needs both
    // sides.
    if (!sprayed_[Left] || !sprayed_[Right]) return;
    finish(Spray, 0.5s);
    burstAt({550, 650}, 0.4s, 0.7f);
}

void Phase8::dry() {
    if (!isOverHair(touchPoint()) || !girl_.isHairWet()) return;
    setIndication(Target::None);
    // Reached on each move over wet hair. Only a true result finishes the tool, and then the dryer
    // goes home although the finger is still down.
    if (!girl_.blowDry()) return;
    tools_[Dryer].done = true;
    ToolDone();
    burstAt({565, 465}, 0.1s, 1);
    toolTouchEnd();
}

}  // namespace wedding
