/*
 * Paints runs of a tinted sheet or of a pattern, while two planes beside the canvas remember each
 * pixel's colour and pattern. Change_Texture decides whether paintRun hands its pixels to
 * paintColor or to paintPattern. makePlanes only notes the size, and the first run after it builds
 * the planes.
 */
#include "kit/paint/shoe_painter.h"

#include "engine/audio/audio.h"

namespace wedding {
namespace {

/// One pixel of the canvas, with what it remembers.
struct Spot {
    // These are references, so writing to a Spot changes the canvas and the planes themselves.
    Color& shown;
    Color& color;
    Color& pattern;
};

/// A pattern below shows through by half.
void paintColor(Spot spot, Color paint) {
    // Mixes with the remembered pattern and not with what is shown, so repeated colours do not
    // pile up.
    spot.shown = spot.pattern.a != 0 ? BrushPainter::getCode(spot.pattern, paint) : paint;
    spot.color = paint;
}

/// Wipes the earlier pattern off. Over a colour, the new one shows as that colour at half strength.
void paintPattern(Spot spot, Color paint) {
    if (spot.pattern.a != 0) {
        spot.pattern = kTransparent;
        spot.shown = spot.color;
    }
    // A clear pixel of the new pattern still wipes the old one, and leaves the remembered colour
    // showing.
    if (paint.a == 0) return;
    spot.pattern = spot.color.a == 0 ? paint : BrushPainter::getCode(spot.pattern, spot.color);
    spot.shown = spot.pattern;
}

}  // namespace

ZoSpriteFloodFill::ZoSpriteFloodFill()
    : BrushPainter({.largestCanvas = {700, 700},
                    .brushFile = "Pencil_Brush.png",
                    .brushSize = 0.7f,
                    .brushThreshold = 100,
                    .brushReach = Brush::Reach::WholePicture,
                    .soundPause = 0.55s}) {}

void ZoSpriteFloodFill::Change_Texture(std::string_view file, Color color, bool pattern) {
    // A colour is made opaque whatever alpha the caller passes.
    source_ = loadPlane(file, pattern ? kWhite : color.withAlpha(255));
    sourceIsPattern_ = pattern;
}

void ZoSpriteFloodFill::makePlanes(PixelSize size) {
    planeSize_ = size;
    source_ = Later<Plane>();
    // Empty planes no longer match planeSize_, which is what makes the next paintRun call
    // fillPlanes.
    patterns_ = colors_ = Plane();
}

void ZoSpriteFloodFill::fillPlanes() {
    // A source of another size gives way to plain white, so that one row and column fit the canvas
    // and all planes.
    if (source_.get().size() != planeSize_) source_ = Later<Plane>(Plane(planeSize_, kWhite));
    patterns_ = Plane(planeSize_);
    colors_ = Plane(planeSize_);
}

void ZoSpriteFloodFill::paintRun(std::span<Color> pixels, int column, int row) {
    if (colors_.size() != planeSize_) fillPlanes();
    const auto source = source_.get().row(row).subspan(column);
    const auto colors = colors_.row(row).subspan(column);
    const auto patterns = patterns_.row(row).subspan(column);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Spot spot{pixels[i], colors[i], patterns[i]};
        sourceIsPattern_ ? paintPattern(spot, source[i]) : paintColor(spot, source[i]);
    }
}

void ZoSpriteFloodFill::playStrokeSound() {
    soundId_ = audio().playEffect(isEraser ? "nial paint remover.mp3" : "nail paint apply.mp3");
}

}  // namespace wedding
