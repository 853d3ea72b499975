/*
 * Builds the open ring box as a stack of sprites and fills it in as picks arrive. `init` makes the
 * parts up front, with the stones and the diamond's parts still transparent, so that later calls
 * need only change pictures, tints and opacities. The centre diamond takes one step more: its
 * snapshot is covered by a canvas painted from the box and a cutter, which `setCentreDiamond` has
 * `setMasking` repaint. `init` must come before the setters of stones and diamond, which use its
 * sprites unchecked.
 */
#include "scenes/designers/ring/ring_box.h"

#include "kit/popup/masking.h"
#include "kit/popup/snapshot.h"
#include "kit/scene_kit.h"
#include "scenes/designers/ring/side_panels.h"

namespace wedding {
namespace {

constexpr std::string_view kBoxImage = "p2_Ring_ring-box.png";
constexpr Point kRingPosition{238.45f, 268.88f};
constexpr Point kDiamondPosition{235.45f, 423.63f};
constexpr int kRingZ = 5;

constexpr Point kTwinkles[] = {{98.68f, 184.02f},  {98.68f, 213.97f},  {100.67f, 249.91f}, {116.65f, 279.86f},
                               {133.62f, 304.82f}, {161.57f, 326.79f}, {199.51f, 344.76f}, {244.44f, 350.75f},
                               {284.37f, 341.76f}, {315.32f, 324.79f}, {345.27f, 299.83f}, {369.23f, 255.9f},
                               {378.22f, 225.95f}, {377.22f, 193.01f}};

}  // namespace

RingBox::RingBox() : Sprite(kBoxImage) {}

// The pass at the end reaches just the nodes that exist by then, so a child added after it would
// need its own `asScenery`.
void RingBox::init() {
    // Its own picture only gives it a size: the one that shows must be able to hide behind the cover.
    setOpacity(0);
    box_ = createSprite(this, kBoxImage, size().center());
    particles_ = addChild(makeNode<ParticleSetup>(), 100000);
    addRing();
    addDiamonds();
    for (const Point spot : kTwinkles) addTwinkle(this, spot);
    cover_ = addCanvas(this, 2);
    cutter_ = addCutter(this, "p2_Ring_1middle-diamond-back-part.png", kDiamondPosition);
    // A finger does nothing to the ring where it lies: all that it gets comes from the panels.
    visitInDrawOrder([](Node& node) { asScenery(&node); });
}

void RingBox::addRing() {
    // Zero means that no ring was made, and `band_` stays null, which `tintRing` checks. Only the
    // back part is kept, so a tint leaves the upper part as it was drawn.
    if (const int shape = state().p2_RingNo) {
        band_ = createSprite(this, fmt::format("p2_Ring_0{}ring-back-part.png", shape), kRingPosition, kRingZ);
        createSprite(this, fmt::format("p2_Ring_0{}ring-up-part.png", shape), kRingPosition, kRingZ);
    }
    if (const int stone = state().p2_RingStonNo)
        createSprite(this, fmt::format("p2_Tool_4_Panel_{}.png", stone), {386, 178.94f}, kRingZ)->setVisible(false);
}

void RingBox::addDiamonds() {
    const auto addUnseen = [this](std::string_view file, Point position) {
        return createTransparentSprite(this, file, position, kRingZ);
    };
    diamond_ = createTransparentSprite(this, kRingBenchImage, {232.46f, 443.59f}, 2);
    diamond_->setScale(0.5f);
    diamondTop_ = addUnseen("p2_Ring_1middle-diamond-up-part.png", kDiamondPosition);
    middle_.stones = addUnseen("p2_Ring_dimond_Mid_Use_1.png", {236.45f, 317.8f});
    small_.stones = addUnseen("p2_Ring_dimond_Small_Use_1.png", {237.45f, 228.95f});
    collar_ = addUnseen("p2_Ring__middle-diamond-up-part.png", {236.45f, 366.72f});
    collar_->setScale(0.5f);
    middle_.glints = addUnseen("p2_Ring_dimond_Mid_Use_11.png", {236.45f, 317.8f});
    small_.glints = addUnseen("p2_Ring_dimond_Small_Use_11.png", {237.45f, 229.94f});
}

void RingBox::tintRing(Color color) {
    if (band_) band_->setColor(color);
}

// The first pick brings both layers of the row into view. Later ones swap the stones' picture
// alone, and the glints keep theirs. Number 3 in the middle row loads
// `p2_Ring_dimond_Mid_Use_3.png`.
void RingBox::setStones(Row row, int number) {
    const auto& [stones, glints] = stonesOf(row);
    stones->setImage(fmt::format("p2_Ring_dimond_{}_Use_{}.png", row == Row::Middle ? "Mid" : "Small", number));
    stones->setOpacity(255);
    glints->setOpacity(255);
    burstAt(row);
}

void RingBox::burstAt(Row row) {
    burstAfterPick(particles_, stonesOf(row).stones->position());
}

void RingBox::setCentreDiamond(std::shared_ptr<Texture> picture) {
    showSnapshot(diamond_, std::move(picture));
    setMasking();
    burstAfterPick(particles_, {236.45f, 417});
}

// The shape comes from the shared state, so `p2_DimondNo` must be set before the call.
void RingBox::setMasking() {
    const int shape = state().p2_DimondNo;
    collar_->setOpacity(255);
    diamondTop_->setOpacity(255);
    diamondTop_->setImage(fmt::format("p2_Ring_{}middle-diamond-up-part.png", shape));
    cutter_->setImage(fmt::format("p2_Ring_{}middle-diamond-back-part.png", shape));

    // The canvas keeps what was painted and does not follow its sprites, so the cutter needs its
    // new picture before this. Without the clear, the paint of an earlier shape would remain.
    cover_->clear();
    paintCover(cover_, {box_, cutter_});
    box_->setVisible(false);
    cutter_->setVisible(false);
}

}  // namespace wedding
