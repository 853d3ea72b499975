#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace engine {

class Renderer;

/// How one scene gives way to the next: black covers the old one for half the time, then uncovers the new one.
struct Transition {
    enum class Style { Fade, RoundFade };

    Style style;
    Seconds duration;

    /// Draws the cover over a screen of that size; `closed` runs from 0 to 1.
    void drawCover(Renderer& renderer, Size screen, float closed) const;
    /// A box around all that the cover leaves to be seen, or nothing where it may be anywhere.
    std::optional<Rect> uncovered(const Renderer& renderer, Size screen, float closed) const;
};

constexpr Transition fade(Seconds duration) {
    return {Transition::Style::Fade, duration};
}

/// A circle that closes and opens.
constexpr Transition roundFade(Seconds duration) {
    return {Transition::Style::RoundFade, duration};
}

}  // namespace engine
