#pragma once

#include <optional>

#include "kit/prelude.h"

namespace wedding {

/// The shapes of the strands that a child traces.
enum class StrokeShape { T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18, T19, T20 };

/// Where one strand puts the dots, the arrow and the path zone, before its stage and its board shift them.
struct StrokeTemplate {
    struct Dots {
        Point start, middle, end;
    };
    struct Arrow {
        /// The number of its picture.
        int number;
        Point position;
        float rotation;
        Point scale;
    };
    struct Zone {
        Point position;
        float rotation;
        /// A scale that is left out stays as the last stroke had it.
        std::optional<float> scaleX, scaleY;
    };

    Dots dots;
    Arrow arrow;
    Zone zone;
};

/// The template of a shape.
const StrokeTemplate& strokeTemplate(StrokeShape shape);

}  // namespace wedding
