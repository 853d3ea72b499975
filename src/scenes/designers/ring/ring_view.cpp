/*
 * Builds the part of the workshop that zooms and shows the effect of each tool on it. Everything
 * hangs under `view_`, so one scale moves bench, ring, damages and probe together, and their
 * positions and bounding boxes can be compared directly. The box, the ring and the damages start
 * in the right wing, while the stone and sparkles are in place but transparent.
 */
#include "scenes/designers/ring/ring_view.h"

#include "kit/scene_kit.h"
#include "scenes/designers/ring/ring_scene.h"

namespace wedding {
namespace {

// clang-format off
constexpr Point kDamages[] = {
    {415.16f, 389.99f}, {449.1f, 485.83f},  {548.94f, 513.79f}, {644.78f, 463.87f},  // dirt
    {428.14f, 444.9f},  {505.01f, 512.79f}, {656.76f, 430.92f},                      // dents
    {413.16f, 419.94f}, {667.75f, 385},     {482.05f, 505.8f},  {601.85f, 498.81f},  // cracks
};
constexpr Point kSparkles[] = {
    {411.17f, 383},     {417.16f, 420.94f}, {432.13f, 463.87f}, {464.08f, 494.82f}, {509.01f, 514.79f},
    {551.94f, 514.79f}, {600.86f, 499.81f}, {639.79f, 470.86f}, {660.76f, 433.92f}, {666.75f, 399.97f},
    {660.76f, 368.03f},
};
// clang-format on
constexpr std::size_t kSparklesOfFirstPass = 5;

constexpr Seconds kZoomTime = 0.2s;
constexpr int kParticleZ = 100;

}  // namespace

RingView::RingView(Node* scene, const PanelSlider& slider) {
    // Its own picture only gives the view the size of the screen.
    view_ = createBackground(scene, kRingBenchImage);
    view_->setOpacity(0);
    // The widening is on a child because zooming sets the scale of `view_` itself, and a stretch
    // there would reach everything in it.
    createBackground(view_, kRingBenchImage)->setScaleX(kRingBenchWidening);

    box_ = createSprite(view_, "p2_ring-box01.png", slider.waitingPlace({538, 473}, Wing::Right));
    ring_ = createSprite(view_, "p2_ring_use1.png", slider.waitingPlace({540, 444}, Wing::Right));
    probe_ = createSprite(view_, "p2_Panel_4.png", kParked);
    probe_->setVisible(false);
    createMainRingView(slider);
    // A finger that lands on the ring does nothing to it: the tools work on it, and they come from the panel.
    for (Node* node : box()) asScenery(node);
    asScenery(stone_);
    for (Sprite* sparkle : sparkles_) asScenery(sparkle);
}

void RingView::createMainRingView(const PanelSlider& slider) {
    stone_ = createTransparentSprite(view_, "p2_Tool_4_Use_1.png", {529.97f, 275});
    for (int index = 0; index < kDamageCount; ++index) {
        const std::string file = fmt::format("p2_injury_{}.png", index + 1);
        damages_[index] = createSprite(view_, file, slider.waitingPlace(kDamages[index], Wing::Right));
    }
    for (const Point position : kSparkles) sparkles_.emplace_back(addTwinkle(view_, position))->setOpacity(0);
}

std::vector<Node*> RingView::box() const {
    std::vector<Node*> nodes(damages_.begin(), damages_.end());
    nodes.insert(nodes.begin(), {box_, ring_});
    return nodes;
}

// Relies on the order of `kDamages`: indices 0 to 3 are dirt, 4 to 6 dents and 7 to 10 cracks.
std::span<Sprite* const> RingView::damages(Damage kind) const {
    const std::span all{damages_};
    return kind == Damage::Dirt ? all.first(4) : kind == Damage::Dent ? all.subspan(4, 3) : all.last(4);
}

// Anchoring the view at the point, as a fraction of its size, keeps that point still while the
// rest grows. The view should be at scale 1 on the call: moving the anchor of a scaled view makes
// it jump.
void RingView::ZoomIn(Point point, float scale) {
    view_->setAnchor(point / view_->size().corner());
    view_->setPosition(point);
    view_->stopAllActions();
    view_->run(scaleTo(scale, kZoomTime));
}

void RingView::ZoomOut() {
    view_->stopAllActions();
    view_->run(scaleTo(1.0f, kZoomTime));
}

void RingView::placeProbe(Point onScreen, Point offset, float scale) {
    probe_->setScale(scale);
    // The offset is added in the view's own units, so it grows with the zoom: at scale 1.5, 20
    // units cover 30 on the screen.
    probe_->setPosition(view_->toLocal(onScreen) + offset);
}

void RingView::parkProbe() {
    park(probe_);
}

// From 255, the 16th rub gives 175, which falls between 170 and 180, so a lump flies off and 170
// is stored. The next gives 165, outside the band, so each lump comes off once. The same happens
// at 75, and the 44th rub reaches 25, which counts as gone.
void RingView::rub(Sprite* dirt) {
    int opacity = dirt->opacity() - 5;
    // Twice on the way, a lump comes off.
    for (const int thinner : {170, 70}) {
        if (opacity <= thinner || opacity >= thinner + 10) continue;
        AddParticle(view_, "P2_TowelDirt.plist", dirt->position(), false, false, kParticleZ);
        opacity = thinner;
    }
    const bool gone = opacity < 30;
    dirt->setOpacity(gone ? 0 : opacity);
    if (gone) dirt->setScale(0);
}

void RingView::flatten(Sprite* dent) {
    const auto blow = [this](float scale) {
        return sequence(callWithNode([this](Node& struck) { HammerParticle(struck); }), scaleTo(scale, 0.1s));
    };
    // The blows fall at 0.75 s and, after 0.1 s of shrinking and 0.45 s of waiting, at 1.3 s. The
    // last step sets the opacity to zero, by which the hints know a mended dent.
    dent->run(sequence(wait(0.75s), blow(0.5f), wait(0.45s), blow(0), fadeOut(0s)));
}

void RingView::HammerParticle(const Node& dent) {
    AddParticle(view_, "P2_Hammer.plist", dent.position(), false, false, kParticleZ);
}

void RingView::shine() {
    for (std::size_t index = 0; index < sparkles_.size(); ++index) {
        // The index keeps counting across the passes: the first five appear from 0.4 to 0.8 s, the
        // other six from 1.9 to 2.4 s.
        const Seconds pass = index < kSparklesOfFirstPass ? 0.4s : 1.4s;
        sparkles_[index]->run(sequence(wait(pass + index * 0.1s), fadeIn(0.1s)));
    }
}

}  // namespace wedding
