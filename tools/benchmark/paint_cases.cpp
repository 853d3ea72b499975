/*
 * Times brush strokes on the henna and the shoe painter. A case writes the picture into its Rig,
 * sets up a painter that uses it, and leaves the touches to measureStrokes, which sends them
 * through the shared input and not to the painter itself.
 */
#include "benchmark/cases.h"
#include "kit/paint/henna_painter.h"
#include "kit/paint/shoe_painter.h"

namespace bench {
namespace {

using namespace wedding;

constexpr std::string_view kPicture = "picture.png";

void addPicture(const Rig& rig, PixelSize size) {
    rig.addFile(kPicture, Image(size, Color{150, 60, 20}).encodePng());
}

/// Moves of 200 units, each with its upload. They go up and down, which changes the most rows.
void measureStrokes(benchmark::State& state) {
    constexpr Point kMiddle{350, 350};
    Point swing{0, 100};
    // The touch goes down once, at y = 450, outside the loop; the moves then alternate between 250
    // and 450.
    input().touchDown(0, kMiddle + swing);
    for ([[maybe_unused]] auto move : state) {
        swing = -swing;
        input().touchMove(0, kMiddle + swing);
        // Waits for the upload, which could otherwise fall outside the time of its move.
        renderer().finish();
    }
}

void hennaStroke(benchmark::State& state, int layer) {
    Rig rig;
    addPicture(rig, {800, 1000});
    addPainter(&rig.scene(), kPicture, {400, 500}, 0, 0, 0.5f)->Change_Texture(kPicture, layer);
    measureStrokes(state);
}
BENCHMARK_CAPTURE(hennaStroke, fresh, ZoSpriteFloodFillMahendi::kFresh)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(hennaStroke, cotton, ZoSpriteFloodFillMahendi::kDarkened)->Apply(inMilliseconds);

void shoeStroke(benchmark::State& state) {
    Rig rig;
    addPicture(rig, {700, 700});
    auto* painter = rig.scene().add<ZoSpriteFloodFill>();
    painter->createTexture(Sprite(kPicture), kPicture);
    painter->setBrushSize(0.6f);
    painter->Change_Texture(kPicture, kWhite, true);
    measureStrokes(state);
}
BENCHMARK(shoeStroke)->Apply(inMilliseconds);

}  // namespace
}  // namespace bench
