/*
 * Turns finger movement into paint. `onTouchesMoved` walks from the touch's previous point to its
 * present one and calls `stamp` at even steps; `stamp` cuts the brush's runs to the canvas and
 * leaves the colouring to `paintRun`; `showPaint` then applies the result once for the whole move.
 * `createTexture` has to come first, as strokes do nothing without a canvas. Points count upwards
 * from the lower edge but canvas rows count downwards from the top, so each access flips the row.
 */
#include "kit/paint/brush_painter.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/texture_cache.h"
#include "kit/holding_finger.h"
#include "kit/screen_class.h"

namespace wedding {
namespace {

constexpr float kBrushFactor = isIphone ? 0.42f : 1;
// In units along the stroke: at a spacing of 4, a move of 10 units is stamped at 0, 4 and 8.
constexpr int kStampSpacing = isIphone ? 1 : 4;
/// How much of the brush's size lies to the left of the stroke and below it.
constexpr float kBrushLead = 0.3f;
/// The box at the finger that has to meet the picture for a stroke to sound.
constexpr Size kSoundProbe{5, 5};

// An empty first box is left out, or its corner would stretch the result towards it.
Rect joined(const Rect& a, const Rect& b) {
    return a.isEmpty() ? b : Rect::enclosing({a.origin(), {a.right, a.top}, b.origin(), {b.right, b.top}});
}

}  // namespace

BrushPainter::BrushPainter(const Traits& traits)
    : traits_(traits),
      brush_(traits.brushFile, traits.brushThreshold, traits.brushReach),
      canvasSprite_(add<Sprite>()) {
    canvasSprite_->setAnchor({0, 0});
    // Named with its class because a constructor cannot reach an override: a derived painter's
    // `setBrushSize` does not run for this first size.
    BrushPainter::setBrushSize(traits.brushSize);
    // Its canvas is play however large it is, so that every finger on it paints.
    const auto isOnCanvas = [this](Point point) { return canvasSprite_->contains(toLocal(point)); };
    listen(withoutRestingHands(*this,
                               TouchListener{
                                   .onBegan = [this](const Touch& touch) { return onTouchesBegan(touch); },
                                   .onMoved = [this](const Touch& touch) { onTouchesMoved(touch); },
                                   .onEnded = [this](const Touch& touch) { onTouchesEnded(touch); },
                               },
                               isOnCanvas));
}

void BrushPainter::createTexture(const Node& shape, std::string_view file) {
    const auto picture = textures().load(file);
    target_ = Rect::around(shape.size().center(), picture ? picture->size() : Size{});

    const int width = std::clamp(static_cast<int>(shape.size().width), 0, traits_.largestCanvas.width);
    const int height = std::clamp(static_cast<int>(shape.size().height), 0, traits_.largestCanvas.height);
    canvasSize_ = {width, height};
    canvas_ = ZoTexture2DMutable::initWithData(ZoTexture2DMutable::Bytes(sizeof(Color) * width * height),
                                               PixelFormat::RGBA8888, width, height, canvasSize_.toSize());
    canvasSprite_->setTexture(canvas_);
    paintedArea_ = {};
    hasPaint_ = false;
    showPaint();
    // Comes after `canvasSize_` is set, because `loadPlane` copies that size when it is called.
    makePlanes(canvasSize_);
}

void BrushPainter::setBrushSize(float size) {
    brushScale_ = size * kBrushFactor;
    Get_BrushData();
}

Color BrushPainter::paintAt(Point point) const {
    // The sign is tested before the cast below, which cuts towards zero: -0.5 would become 0 and
    // read the bottom row.
    if (!canvas_ || point.y < 0) return kTransparent;
    return canvas_->pixelAt({point.x, canvasSize_.height - 1 - static_cast<int>(point.y)});
}

Later<BrushPainter::Plane> BrushPainter::loadPlane(std::string_view file, Color tint) const {
    // The size and the tint are copied in, so the work reads no member of the painter, whose
    // canvas may have changed by then.
    return textures().loadImageLater(file, [size = canvasSize_, tint](const Image& picture) {
        Plane plane(size);
        const int width = std::min(picture.width(), plane.width());
        // Counts rows from the bottom, so that the lower edges meet: for a picture 50 high on a
        // canvas 80 high, row 49 goes to row 79 first. What is larger than the canvas is cut off
        // at the top and the right.
        for (int up = 1; up <= std::min(picture.height(), plane.height()); ++up) {
            std::ranges::transform(picture.row(picture.height() - up).first(width),
                                   plane.row(plane.height() - up).begin(),
                                   [tint](Color pixel) { return pixel.premultiplied().tinted(tint); });
        }
        return plane;
    });
}

void BrushPainter::clearCanvas() {
    if (!canvas_) return;
    for (int row = 0; row < canvasSize_.height; ++row) std::ranges::fill(canvas_->editRow(row), kTransparent);
    // The next stamp starts a new box instead of growing the old one.
    paintedArea_ = {};
    hasPaint_ = false;
    showPaint();
}

void BrushPainter::onTouchesMoved(const Touch& touch) {
    const Point from = toLocal(touch.previous) + brushOffset();
    const Point to = toLocal(touch.location) + brushOffset();
    const float length = distance(from, to);
    // Beyond this test the length is above 1, so the division below is sound and at least one
    // stamp is made.
    if (!canDraw || !canvas_ || length <= 1) return;

    soundAt(to, touch);
    // A brush 50 wide starts 15 to the left of the stroke and reaches 35 to the right.
    const Point lead = kBrushLead * brush_.size().corner();
    for (int along = 0; along < static_cast<int>(length); along += kStampSpacing) {
        stamp(from + (to - from) * static_cast<float>(along) / length - lead);
    }
    showPaint();
}

void BrushPainter::onTouchesEnded(const Touch& touch) {
    // The sound is the stroke's that started it, and the other fingers' lifts leave it on.
    if (soundFinger_.letsGo(touch)) audio().stopEffect(soundId_);
}

void BrushPainter::soundAt(Point point, const Touch& touch) {
    // While the gate is held, `soundFinger_` stays with the finger of the last sound.
    if (soundGate_.isHeld() || !Rect::from(point, kSoundProbe).intersects(target_)) return;
    soundFinger_.take(touch);
    // `onTouchesEnded` stops `soundId_` and nothing else, so an override has to keep its effect
    // there for the lift to end it.
    playStrokeSound();
    soundGate_.hold(traits_.soundPause);
}

void BrushPainter::stamp(Point corner) {
    // A pixel lands up to one unit from the stamp's box, and smoothing shows it a little further still.
    const Rect reach = Rect::from(corner - 2.0f, {brush_.extent().width + 4, brush_.extent().height + 4});
    // Stamps wholly off the canvas must not widen the painted area.
    if (!reach.intersects(canvasSprite_->localBounds())) return;
    paintedArea_ = joined(paintedArea_, reach);

    // Adds before cutting to a whole number: a start of 10.7 and an offset of 2 give 12.
    const auto pixel = [](float start, int offset) { return static_cast<int>(start + static_cast<float>(offset)); };
    for (const Brush::Run& run : brush_.runs()) {
        // On a canvas 100 high, a height of 12 is row 87.
        const int row = canvasSize_.height - 1 - pixel(corner.y, run.y);
        const int first = std::max(pixel(corner.x, run.firstX), 0);
        const int last = std::min(pixel(corner.x, run.lastX), canvasSize_.width - 1);
        // A run wholly beyond the left or right edge ends up with `first` above `last`, and would
        // give `subspan` a bad length.
        if (row < 0 || row >= canvasSize_.height || first > last) continue;
        const std::span<Color> pixels = canvas_->editRow(row).subspan(first, last - first + 1);
        paintRun(pixels, first, row);
        // Looks at the result, since `paintRun` may leave pixels transparent. Once paint is found,
        // later runs skip the search.
        hasPaint_ = hasPaint_ || std::ranges::any_of(pixels, [](Color pixel) { return pixel.a != 0; });
    }
}

void BrushPainter::showPaint() {
    if (!canvas_) return;
    // Stamps near an edge make the painted area stick out past the canvas, so it is cut back here.
    canvas_->setVisibleArea(paintedArea_.intersection(canvasSprite_->localBounds()));
    canvas_->apply();
}

}  // namespace wedding
