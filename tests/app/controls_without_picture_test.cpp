#include <fmt/format.h>

#include <set>

#include "support/playthrough.h"

namespace wedding {
namespace {

/// A scene with controls that have no picture, and how many it has at least: its next and previous buttons, the doli's
/// way to the sequel popup, and in the ring colouring also those of the diamond close-up that it holds.
struct Carrier {
    std::string_view scene;
    int controls;
};

constexpr Carrier kCarriers[] = {
    {"StoryView", 1},
    {"RingCeremony", 2},
    {"InvitationCardMaking", 1},
    {"DanceSangeetView", 2},
    {"WeddingHallDecoration", 2},
    {"DolliDecoration", 2},
    {"PhotoClickView", 1},
    {"Phase2", 2},
    {"Phase2_RingDimond", 4},
    {"Phase2_DimondZoom", 2},
    {"ShoesDesigner3", 2},
    {"HaldiMaking", 2},
    {"HaldiApplyingView", 2},
    {"HandMehandiView", 2},
    {"LegMehandiView", 2},
    {"HandDecoration", 1},
    {"LegDecoration", 1},
    {"MakeupView", 1},
    {"BathView", 2},
    {"Phase8", 2},
    {"WeddingDressup", 1},
    {"WeddingJewelleryDesign", 1},
    {"HairSelection", 2},
    {"HairDesign1", 2},
    {"HairDesign2", 2},
    {"HairDesign3", 2},
    {"HairDesign4", 2},
    {"HairDesign5", 2},
    {"HairDesign6", 2},
    {"HairDesign7", 2},
    {"HairDesign8", 2},
    {"HairDesign9", 2},
    {"HairDesign10", 2},
};

/// Longer than any scene's opening lock, so that a touch would be heard.
constexpr Seconds kSettling = 6s;
/// Long enough for a press to end and its scene change to begin.
constexpr Seconds kAftermath = 2s;

class ControlsWithoutAPicture : public Playthrough, public testing::WithParamInterface<Carrier> {
protected:
    void open() {
        scene(GetParam().scene);
        wait(kSettling);
    }

    /// The exact points on the screen of every sprite without a picture, the controls among them; topmost last.
    std::vector<Point> spots() {
        std::vector<Point> points;
        for (const Node* node : nodesWhere([](const Node& node) { return playtest::kindOf(node) == "sprite"; }))
            if (fileOf(*node).empty()) points.push_back(screenBox(*node).center());
        return points;
    }

    /// The running scene, the level and the game's classes in the scene, which show a popup.
    std::string whereWeAre() {
        std::set<std::string> classes;
        for (const Node* node : nodesWhere([](const Node&) { return true; })) classes.insert(playtest::classOf(*node));
        classes.erase("");
        return fmt::format("{} at level {} with {}", sceneName(), state().RunningLevel, fmt::join(classes, ", "));
    }
};

TEST_P(ControlsWithoutAPicture, TakeNoTouchOnTheirExactPoint) {
    open();
    const std::size_t count = spots().size();
    ASSERT_GE(count, static_cast<std::size_t>(GetParam().controls));
    for (std::size_t index = 0; index < count; ++index) {
        if (index > 0) open();
        const Point spot = spots().at(index);
        const std::string before = whereWeAre();
        tap(spot);
        wait(kAftermath);
        EXPECT_EQ(whereWeAre(), before) << "after a tap at (" << spot.x << ", " << spot.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ControlsWithoutAPicture, testing::ValuesIn(kCarriers),
                         [](const testing::TestParamInfo<Carrier>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace wedding
