#pragma once

#include <optional>

#include "engine/scene/render_texture.h"
#include "kit/prelude.h"

namespace wedding {

/// A round dot that paints by being stamped along the finger's way. It starts as the rainbow.
class StampBrush : public Sprite {
public:
    StampBrush();

    void dipIn(Color color);
    /// Goes from white through eight colours, for ever.
    void dipInRainbow();

    /// Stamps once a unit from `to` back towards `from`, keeping the stamps' centres within `bounds`. A way of one
    /// unit or less leaves no paint, and gives false.
    bool stroke(RenderTexture* canvas, Point from, Point to, std::optional<Rect> bounds = std::nullopt);
};

}  // namespace wedding
