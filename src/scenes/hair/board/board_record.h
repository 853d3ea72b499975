#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <variant>

#include "scenes/hair/board/stroke_templates.h"
#include "scenes/hair/placed_pin.h"

namespace wedding {

inline constexpr std::string_view kBandImage = "HS_Rubber.png";
inline constexpr std::string_view kPinImage = "HS_Pin1.png";

/// A stage in which the child traces a strand.
struct Stroke {
    StrokeShape shape;
    Point shift{0, 0};
    /// A further shift of the arrow and the path zone, but not of the dots.
    Point nudge{0, 0};
};

/// A stage in which the child takes a band or a pin from the plate to the hair.
struct ToolUse {
    std::string_view image;
    /// Where the ring shows while the tool is held.
    Point hint;
    /// The point that the tool must cover, if it is not the hint.
    std::optional<Point> dropPoint;
    /// Whether it is enough to touch an unseen band that lies at the hint.
    bool hasTargetZone = false;
    std::optional<PlacedPin> placedPin;
    /// Where it goes when it is let go, if not back to the middle of the plate.
    std::optional<Point> returnPoint;
};

/// The last stage.
struct Completion {};

using Task = std::variant<Stroke, ToolUse, Completion>;

/// How most boards move their strokes.
inline constexpr Point kBoardOffset{128, -73};

/// All that differs from one braiding board to the next. Points are in the scene's layer.
struct BoardRecord {
    struct Comb {
        /// Where it waits during the first stroke, and where it slides afterwards.
        Point from, to;
        float rotation = 25;
    };

    Point body;
    float bodyScaleX = 1;
    Point hair;
    /// Added to the points of every stroke.
    Point offset = kBoardOffset;
    Comb comb;
    /// Where the trail's stamp waits for the first stroke.
    Point trailStamp{293.15f, 698.66f};

    /// The task of each stage, from 1 on. A stage that is left out repeats the one before it.
    std::map<int, Task> plan;
    /// The stages that do not show the hair picture of their own number, and the one that they show.
    std::map<int, int> otherPictures;

    /// A board may move its whole layer, and then moves the salon, the plate and the controls back.
    Point layerPosition{0, 0};
    Point interfaceShift{0, 0};
    Point levelButton{60, 698};

    /// Whether a stroke that was given up must be armed anew.
    bool liftDisarms = false;
    /// Whether the idle time runs on while the finger moves and lifts.
    bool idlesWhileTouched = false;
    bool trailOverPlate = true;

    const Task& taskAt(int stage) const { return std::prev(plan.upper_bound(stage))->second; }
    int pictureAt(int stage) const { return otherPictures.contains(stage) ? otherPictures.at(stage) : stage; }
};

}  // namespace wedding
