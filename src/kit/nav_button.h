#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "kit/navigation.h"
#include "kit/sounds.h"

namespace wedding {

/// How a navigation button moves when it is tapped, and when the scene is left.
struct Press {
    /// The button scales to this in `there` and back to 1 in `back`.
    float scale;
    Seconds there;
    Seconds back;
    /// The wait between the end of that motion and leaving.
    Seconds rest{0};
    /// If set, the scene keeps the time instead of the button, and is left this long after the tap; at 0, within it.
    std::optional<Seconds> leavesAfter;
    bool bounces = false;
};

inline constexpr Press kShortPress{0.8f, 0.2s, 0.1s, 0.3s};
inline constexpr Press kSoftPress{0.9f, 0.2s, 0.2s, 0.2s};
inline constexpr Press kQuickPress{0.8f, 0.2s, 0.1s};
inline constexpr Press kPulsePress{.scale = 1.1f, .there = 0.5s, .back = 0.5s, .leavesAfter = 0.3s};

inline constexpr std::string_view kLevelButtonImage = "SettingLevel.png";

/// What a tap switches off for the rest of the scene.
enum class InputOff { Listeners, Everything, Nothing };

/// One of a scene's navigation buttons, as data. A field that is left out has its most common value.
struct NavButton {
    /// Without an image the button has no size, so no touch reaches it.
    std::string_view image;
    Point position{0, 0};
    int z = 0;

    bool onlyWhenIdle = false;
    bool stopsActions = false;
    bool stopsEffects = true;
    std::string_view sound = kButtonSound;
    InputOff inputOff = InputOff::Listeners;
    /// Whatever else the scene does at the tap, before the press.
    std::function<void()> onTap;
    Press press = kShortPress;
    /// The node that shows the press, if it is not the button itself.
    Node* pressedNode = nullptr;

    /// What is added to `RunningLevel` at the tap, and where the button leads. Each role has its own defaults.
    std::optional<int> levelStep;
    std::function<void()> leave;
};

}  // namespace wedding
