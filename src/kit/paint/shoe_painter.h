#pragma once

#include "kit/paint/brush_painter.h"

namespace wedding {

/// Paints colours and patterns on one part of a shoe. Each pixel remembers its last colour and its last pattern, so
/// that the two mix.
class ZoSpriteFloodFill : public BrushPainter {
public:
    /// Gives strokes the sound of a remover.
    bool isEraser = false;

    ZoSpriteFloodFill();
    static std::shared_ptr<Scene> scene() { return Scene::holding<ZoSpriteFloodFill>(); }

    /// Chooses what strokes paint: a sheet tinted with `color`, or a pattern in its own colours.
    void Change_Texture(std::string_view file, Color color, bool pattern);

private:
    bool onTouchesBegan(const Touch& /*touch*/) override { return canDraw; }
    void makePlanes(PixelSize size) override;
    /// Waits for the first stroke: a shoe has five painters, and their planes would slow the scene's start.
    void fillPlanes();
    void paintRun(std::span<Color> pixels, int column, int row) override;
    void playStrokeSound() override;

    PixelSize planeSize_;
    Later<Plane> source_;
    bool sourceIsPattern_ = false;
    Plane patterns_;
    Plane colors_;
};

}  // namespace wedding
