#pragma once

#include <gmock/gmock.h>

#include "scenes/salon/parlour/phase8.h"
#include "support/playthrough.h"

namespace wedding {

/// Plays in the makeup salon.
class SalonVisit : public Playthrough {
protected:
    static constexpr std::string_view kSpray = "P5_PTool3.png";
    static constexpr std::string_view kLipstick = "P5_MainPanelTool_2.png";
    static constexpr std::string_view kBlusher = "P5_MainPanelTool_3.png";
    static constexpr std::string_view kEyeShadow = "P5_MainPanelTool_4.png";
    static constexpr std::string_view kDryer = "P8_hairDryer.png";

    /// Enters, and waits until the opening line lets the tools work.
    void enter() {
        scene("Phase8");
        wait(7s);
    }

    /// Taps, and waits until the next tap counts.
    void choose(std::string_view file) {
        tap(file);
        wait(0.8s);
    }

    /// Carries a tool from the panel to a point of the salon, and waits for what follows.
    void use(std::string_view tool, Point target) {
        down(at(tool));
        move(inLayer({200, 400}));
        shot(fmt::format("carrying {}", tool));
        move(inLayer(target));
        up();
        wait(2.8s);
    }
    void openLips() { use(kLipstick, {500, 380}); }
    void openEye() { use(kEyeShadow, {580, 500}); }

    /// Paints in rows over a part of a close-up.
    void paint(Rect area) {
        down(inLayer(area.origin()));
        for (float y = area.bottom; y <= area.top; y += 14)
            for (const float x : {area.left, area.right}) move(inLayer({x, y}));
        up();
    }

    void closePopup() {
        tap(kCheckImage);
        wait(1s);
    }
};

}  // namespace wedding
