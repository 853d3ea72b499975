#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "kit/prelude.h"

namespace wedding {

/// The shape that a painter stamps along a stroke, taken from a picture's alpha.
class Brush {
public:
    /// A larger brush is cut to this many pixels each way.
    static constexpr int kMaxSide = 100;

    /// How much of the mask a stamp uses.
    enum class Reach {
        ScaledPicture,
        /// Takes in what an earlier, larger scale has left around the present one.
        WholePicture,
    };

    /// Neighbouring pixels of one row that paint, counted from the stamp's lower-left corner. Both ends belong to it.
    struct Run {
        int y;
        int firstX;
        int lastX;
    };

    /// Only pixels with an alpha above the threshold paint.
    Brush(std::string_view file, int alphaThreshold, Reach reach);

    /// Draws the scaled picture into the mask's lower-left corner, over the pixels that it covers whole; the rest of
    /// the mask stays.
    void takeMask(float scale);
    /// The picture's size at the mask's scale.
    Size size() const { return size_; }
    /// What a stamp paints, and the box that this lies in.
    const std::vector<Run>& runs() const { return runs_; }
    Size extent() const { return extent_.toSize(); }

private:
    void findRuns();

    Image picture_;
    int alphaThreshold_;
    Reach reach_;
    Size size_;
    PixelSize extent_;
    std::array<std::array<std::uint8_t, kMaxSide>, kMaxSide> mask_{};
    std::vector<Run> runs_;
};

}  // namespace wedding
