/*
 * Copies pixels of a prepared picture onto the canvas, run by run. Change_Texture fills one of
 * three layers and makes it the mode, which then picks the source in paintRun, the tool's offset
 * and, together with the view, the sound. Setting the brush size or making the planes returns the
 * mode to the fresh layer, so a later layer has to be chosen after those calls.
 */
#include "kit/paint/henna_painter.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/log.h"
#include "kit/shared_state.h"

namespace wedding {
namespace {

/// Where each mode's tool works, counted from the finger that holds it.
constexpr std::array<Point, 3> kToolOffsets{{{0, 0}, {0, 50}, {-200, 100}}};

}  // namespace

ZoSpriteFloodFillMahendi::ZoSpriteFloodFillMahendi()
    : BrushPainter({.largestCanvas = {800, 1000},
                    .brushFile = "drawingBrush.png",
                    .brushSize = 1,
                    .brushThreshold = 20,
                    .brushReach = Brush::Reach::ScaledPicture,
                    .soundPause = 0.72s}) {}

void ZoSpriteFloodFillMahendi::Change_Texture(std::string_view file, int layer) {
    // The mode indexes both layers_ and kToolOffsets, so a number outside 0 to 2 is turned away
    // before it is stored.
    if (layer < kFresh || layer > kDried) return logError("a painter has no layer {} for {}", layer, file);
    layers_[layer] = loadPlane(file);
    mode_ = layer;
}

void ZoSpriteFloodFillMahendi::setBrushSize(float size) {
    BrushPainter::setBrushSize(size);
    mode_ = kFresh;
}

// Replaces all three layers, so a picture loaded before this call is lost.
void ZoSpriteFloodFillMahendi::makePlanes(PixelSize size) {
    // Made when first painted with, unless a picture takes its place first.
    layers_ = {Later<Plane>([size] { return Plane(size, kWhite); })};
    mode_ = kFresh;
}

void ZoSpriteFloodFillMahendi::paintRun(std::span<Color> pixels, int column, int row) {
    const std::span<const Color> source = layers_[mode_].get().row(row).subspan(column, pixels.size());
    if (mode_ == kFresh) {
        std::ranges::copy(source, pixels.begin());
    } else {
        // Only painted pixels change: one with alpha 0 stays bare, and the others take the source
        // pixel whole, its alpha included.
        std::ranges::transform(pixels, source, pixels.begin(),
                               [](Color old, Color next) { return old.a != 0 ? next : old; });
    }
}

// The dried layer of henna, like a view outside the three, starts no sound and leaves soundId_ as
// it was.
void ZoSpriteFloodFillMahendi::playStrokeSound() {
    if (view_ == kHaldiView) {
        soundId_ = audio().playEffect("haldi apply.mp3");
    } else if (view_ == kNailView || (view_ == kHennaView && mode_ == kFresh)) {
        soundId_ = audio().playEffect("nail paint apply.mp3");
    } else if (view_ == kHennaView && mode_ == kDarkened) {
        state().TagSFX = audio().playEffect("cotton ball.mp3");  // it plays out, also after the finger lifts
    }
}

Point ZoSpriteFloodFillMahendi::brushOffset() const {
    return kToolOffsets[mode_];
}

ZoSpriteFloodFillMahendi* addPainter(Node* parent, std::string_view file, Point centre, int z, int view,
                                     float brushSize) {
    const Sprite shape(file);
    auto* painter = parent->addChild(makeNode<ZoSpriteFloodFillMahendi>(), z);
    painter->createTexture(shape, file);
    // The picture has to be loaded after the planes are made, since makePlanes would put plain
    // white in its place.
    painter->Change_Texture(file, ZoSpriteFloodFillMahendi::kFresh);
    painter->setPosition(centre - shape.size().center());
    painter->setCurrentView(view);
    painter->setBrushSize(brushSize);
    return painter;
}

}  // namespace wedding
