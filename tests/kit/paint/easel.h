#pragma once

#include "kit/shared_state.h"
#include "support/stage.h"

namespace wedding {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

/// A stage with square brushes, whose stamps are easy to measure, and the painters' sounds.
class Easel : public Stage {
protected:
    Easel() {
        addImage("drawingBrush.png", Image({40, 40}, kWhite));
        addImage("Pencil_Brush.png", Image({40, 40}, kWhite));
        for (const char* sound :
             {"haldi apply.mp3", "nail paint apply.mp3", "nial paint remover.mp3", "cotton ball.mp3"}) {
            borrowAsset(sound);
        }
    }

    /// One finger lands, moves once and lifts.
    void stroke(Point from, Point to, int finger = 0) {
        input().touchDown(finger, from);
        input().touchMove(finger, to);
        input().touchUp(finger, to);
    }
    /// A stroke so short that it stamps once.
    void dab(Point at) { stroke(at, at + Point{2, 0}); }

    /// The box around all paint within `area` of the painter's space.
    static Rect paintedBox(const auto& painter, PixelSize area) {
        Rect box{1e6, 1e6, 0, 0};
        for (float y = 0; y < area.toSize().height; ++y) {
            for (float x = 0; x < area.toSize().width; ++x) {
                if (painter.paintAt({x, y}).a == 0) continue;
                box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x + 1), y + 1};
            }
        }
        return box.isEmpty() ? Rect{} : box;
    }

    StateScope state_;
};

}  // namespace wedding
