/*
 * Plays the hair boards by following the marks they show: an arrow is traced, and a band or a pin
 * is carried from the plate to a ring. The fixture turns a drawn arrow or ring into points of the
 * screen, performs one stage and waits until the board takes touches again. A board must be opened
 * first, since the helpers look up nodes of the running scene. The other tests check wrong
 * strokes, dropped tools, resting hands, the idle voice and the ways out.
 */
#include <set>

#include "engine/storage/files.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using namespace testing;

/// The line of each arrow as it is drawn, from its tail to its head, about the middle of its picture.
const std::map<std::string, std::vector<Point>> kArrowLines = {
    {"HD_Arrow1.png", {{86, 0}, {0, 0}, {-80, 0}}},
    {"HD_Arrow2.png", {{-86, -14}, {-43, 7}, {2, 14}, {48, 6}, {80, -9}}},
    {"HD_Arrow4.png", {{44, 32}, {-8, 41}, {-48, 9}, {-30, -32}, {14, -44}}},
};

// It is compared after the stage has been counted up, so it is the end of stage 18 that goes
// without praise.
constexpr int kStageWithoutPraise = 19;
// The expression has to match the whole file name, so the closing line that begins with "Wow!"
// does not count as praise.
const auto kIsPraise = MatchesRegex("(Hey, you|It's|Make|Some|You) .*");

class Boards : public Playthrough {
protected:
    // The board ignores the ways out while it opens, so the wait gets past that. Its opening
    // sounds are dropped, which leaves the tests with what their own touches cause.
    void open(int style) {
        scene(fmt::format("HairDesign{}", style));
        wait(1.1s);
        takeSounds();
    }

    std::string picture() { return fileOf(node("Hair_Design*")); }

    /// The arrow that shows, as points of the screen.
    std::vector<Point> arrowLine() {
        // An arrow without an entry in the map makes at() throw, which ends the test instead of
        // tracing a wrong line. toWorld applies the node's own placing, so one line serves a
        // picture wherever it is shown.
        const Node& arrow = node("HD_Arrow*.png");
        std::vector<Point> line;
        for (const Point point : kArrowLines.at(fileOf(arrow)))
            line.push_back(arrow.toWorld(arrow.size().center() + point));
        return line;
    }

    // A finished stroke changes the picture about 0.9 s after the lift, and the wait covers that.
    void trace() {
        drag(arrowLine(), 20);
        wait(1s);
    }

    /// Takes the tool from the plate, and returns where the finger must be for the tool to lie on the ring.
    Point takeTool() {
        wait(0.4s);
        down(at(shows("HS_Rubber.png") ? "HS_Rubber.png" : "HS_Pin1.png"));
        wait(0.1s);
        // The held tool rides 100 above the finger, so the finger stops that far below the ring.
        // The ring is looked up after the tool has been taken, as it goes away when the tool is
        // let go. The finger is still down on return, and the caller has to lift it.
        return at("Indication2.png") - Point{0, 100};
    }

    void placeTool() {
        slide({takeTool()}, 20);
        up();
        wait(0.4s);
    }

    // Takes 0.8 s of game time even if the answer is no, which the callers count on in their
    // timing.
    bool isLeaving() {
        wait(0.8s);
        return sceneName() == "transition" || sceneName() == "LevelScreen";
    }
};

struct Board {
    int style;
    /// A letter a stage: a stroke, a band or a pin.
    std::string_view stages;
    // Different pictures seen, with the one after the last stage. Board 1 is looked at 21 times
    // over its 20 stages and shows 19.
    std::size_t pictures;
    int lastPicture;
    // Pins still seen at the end, which can be fewer than were placed: board 7 has four pin stages
    // and keeps two.
    std::size_t placedPins;
};

// Board 3 reads as a stroke, a band, seven strokes and a pin: ten stages that end at picture 10.
constexpr Board kBoards[] = {
    {1, "sssssssBsssssssBsPsP", 19, 19, 2},
    {2, "sssssssBsssssssBsBsssPsPsP", 24, 24, 3},
    {3, "sBsssssssP", 10, 10, 1},
    {4, "sBssssssssssssssssssP", 21, 21, 1},
    {5, "sBsssssssBsssssssssB", 21, 21, 0},
    {6, "sBssssBsssssssssssssP", 21, 21, 1},
    {7, "sBssssssPssssssPssssssssssssssPsP", 32, 32, 2},
    {8, "sBsssssssssssssssssssssssssssssss", 34, 34, 0},
    {9, "ssssssssssPsssP", 14, 15, 2},
    {10, "sBssssssssssPsssssP", 17, 18, 2},
};

// GoogleTest finds this through the namespace of Board, so it must stay beside it. Without it, a
// failure would print the struct as raw bytes.
void PrintTo(const Board& board, std::ostream* out) {
    *out << "board " << board.style;
}

class EveryBoard : public Boards, public WithParamInterface<Board> {};

TEST_P(EveryBoard, IsFinishedByFollowingItsArrowsAndRings) {
    const Board& board = GetParam();
    open(board.style);
    std::set<std::string> pictures;
    for (int stage = 1; const char task : board.stages) {
        shot(fmt::format("board{}_{:02}", board.style, stage));
        pictures.insert(picture());
        // These checks stop the test at once, because a stage played with the wrong gesture would
        // throw off the ones after it.
        ASSERT_EQ(shows("HD_Arrow*.png"), task == 's') << "stage " << stage;
        ASSERT_EQ(shows("HS_Rubber.png"), task == 'B') << "stage " << stage;
        ASSERT_EQ(shows("HS_Pin1.png"), task == 'P') << "stage " << stage;
        ASSERT_EQ(shows("HS_PlateWithHand.png"), task != 's') << "stage " << stage;
        ASSERT_EQ(shows("HD_Comb.png"), stage == 1) << "stage " << stage;
        task == 's' ? trace() : placeTool();
        // Taking the sounds at each stage makes the single completion sound below a count for this
        // stage alone.
        const Names heard = takeSounds();
        ASSERT_THAT(heard, Contains("ToolCompleteParticle.mp3").Times(1)) << "stage " << stage;
        if (++stage == kStageWithoutPraise) {
            EXPECT_THAT(heard, Each(Not(kIsPraise)));
        }
        wait(0.3s);
    }
    // The loop records the picture before a stage is played, so the last one is still missing.
    pictures.insert(picture());
    EXPECT_THAT(pictures, SizeIs(board.pictures));
    EXPECT_EQ(picture(), fmt::format("Hair_Design{}_{}.png", board.style, board.lastPicture));
    // Pins that are not fully opaque use the same picture and are left out.
    const auto isPlacedPin = [](const Node& node) { return fileOf(node) == "HS_Pin5.png" && node.opacity() == 255; };
    EXPECT_THAT(nodesWhere(isPlacedPin), SizeIs(board.placedPins));
    EXPECT_THAT(sounds(), Contains(kIsPraise));
    EXPECT_THAT(sounds(), AllOf(Contains("Wow! a wonderful hairstyle is ready.mp3"), Not(Contains("incorrect.mp3"))));

    // Pressed as soon as the hair is ready. It must not lead out of the scene: the popup is still
    // absent after 3 s and there after 6 s.
    back();
    wait(3s);
    shot(fmt::format("board{}_done", board.style));
    EXPECT_FALSE(hasClass("WellDonePopup"));
    wait(3s);
    shot(fmt::format("board{}_popup", board.style));
    EXPECT_EQ(nodeOfClass("WellDonePopup").tag(), 555);
    tap("SettingLevel.png");
    waitForScene("LevelScreen", 1s);
}

INSTANTIATE_TEST_SUITE_P(Hair, EveryBoard, ValuesIn(kBoards));

TEST_F(Boards, TheTestsFollowTheArrowsAsTheyAreDrawn) {
    for (const auto& [file, line] : kArrowLines) {
        std::string error;
        const Image arrow = Image::decode(files().read(file).value(), error).value();
        for (const Point point : line) {
            // Picture rows count downwards while the points count upwards, so y changes its sign:
            // {2, 14} is looked up 14 rows above the middle.
            const glm::ivec2 pixel{arrow.size().toSize().center() + Point{point.x, -point.y}};
            EXPECT_EQ(arrow.at(pixel.x, pixel.y).a, 255) << file;
        }
    }
}

TEST_F(Boards, AStrokeCountsOnlyFromItsStartAlongItsPathAndAtTheLift) {
    open(1);
    const auto line = arrowLine();
    const Point start = line[0], middle = line[1], end = line[2], aside{150, 0};
    // In turn: a start in the middle, the line backwards, a detour after the middle, and a line
    // that runs beside the arrow.
    const std::vector<Point> wrongWays[] = {
        {middle, start, end},
        {end, start},
        {start, middle, middle + aside, end},
        {start, start + aside, end + aside, end},
    };
    for (const auto& way : wrongWays) {
        drag(way);
        wait(1s);
        EXPECT_EQ(picture(), "Hair_Design1_1.png");
    }
    // Four wrong strokes bring one sound between them, so most of them fail in silence.
    EXPECT_THAT(takeSounds(), ElementsAre("incorrect.mp3"));

    // A point beside the line that the trail still covers. Its colour before the stroke tells
    // later whether the trail is there.
    const Point underTrail = middle + Point{-7, 25};
    const Color bare = colorAt(underTrail);
    down(start);
    slide({end});
    shot("trail");
    EXPECT_NE(colorAt(underTrail), bare);
    // Leaving the path after its end wipes the trail but not the stroke, which is still counted at
    // the lift.
    slide({end + aside});
    EXPECT_EQ(colorAt(underTrail), bare);
    // With the finger still down, even a wait longer than the 0.9 s measured below must change
    // nothing.
    wait(2s);
    EXPECT_EQ(picture(), "Hair_Design1_1.png");
    up();
    EXPECT_NEAR(waitUntil([&] { return picture() == "Hair_Design1_2.png"; }).count(), 0.9, 0.05);
}

TEST_F(Boards, OnlyTheFirstBoardDisarmsAtALift) {
    for (const int style : {1, 3}) {
        open(style);
        const auto line = arrowLine();
        // A tap on the start, with a full stroke right behind it. Board 1 does not count that
        // stroke and stays at its first picture, while board 3 goes on to its second.
        tap(line[0]);
        down(line[0]);
        move(line[1]);
        slide({line[2]});
        up();
        wait(1s);
        EXPECT_EQ(picture(), style == 1 ? "Hair_Design1_1.png" : "Hair_Design3_2.png");
    }
}

TEST_F(Boards, AToolThatIsLetGoReturnsToThePlate) {
    // Where the band rests on the plate, by board. Both boards ask for it at their second stage,
    // after one stroke.
    const std::pair<int, Point> returns[] = {{3, {171.35f, 416.16f}}, {10, {148.39f, 415.16f}}};
    for (const auto& [style, place] : returns) {
        open(style);
        trace();
        takeTool();
        slide({{310, 330}});
        shot("tool_held");
        EXPECT_FALSE(shows("SettingLevel.png"));
        up();
        // Pressed while the band is on its way back, when the board must still refuse to close.
        // The wait in isLeaving then gives the band time to arrive.
        back();
        EXPECT_FALSE(isLeaving());
        EXPECT_EQ(node("HS_Rubber.png").position(), place);
        EXPECT_TRUE(shows("SettingLevel.png"));
        EXPECT_FALSE(shows("Indication2.png"));

        placeTool();
        EXPECT_EQ(picture(), fmt::format("Hair_Design{}_3.png", style));
    }
}

TEST_F(Boards, AHandRestingOnTheGlassStopsNoStrokeAndNoTool) {
    open(3);
    Palm palm(game_);
    palm.land({24.5f, 24.5f});
    trace();
    EXPECT_EQ(picture(), "Hair_Design3_2.png");
    placeTool();
    EXPECT_EQ(picture(), "Hair_Design3_3.png");

    // Nor does it, when it shifts or lifts.
    wait(1s);
    const auto line = arrowLine();
    // With three points this is index 2, with five it is 3, so there is a part of the line to
    // trace both before and after the palm shifts.
    const auto halfway = line.begin() + static_cast<std::ptrdiff_t>(line.size()) / 2 + 1;
    down(line.front());
    slide({line.begin() + 1, halfway});
    palm.drift();
    slide({halfway, line.end()});
    palm.lift();
    up();
    wait(1s);
    EXPECT_EQ(picture(), "Hair_Design3_4.png");
}

TEST_F(Boards, AHandOnTheLevelButtonNeitherLeavesNorStopsTheWork) {
    // The palm rests on the button, seen or hidden, and drifts there.
    Palm palm(game_);
    Point button;
    // Reads `button` when it is called, as the place is filled in anew for each case. Every case
    // has to lift the palm itself, because they share it.
    const auto rest = [&] { palm.land(button); };
    const auto wander = [&] { palm.drift(); };
    const auto lift = [&] { palm.lift(); };
    const auto strand = [&](const std::function<void()>& halfway) {
        const auto line = arrowLine();
        const auto middle = line.begin() + std::ssize(line) / 2 + 1;
        down(line.front());
        slide({line.begin() + 1, middle});
        halfway();
        slide({middle, line.end()});
        up();
    };
    // Finger 0 takes the band and carries it halfway; `then` brings it into the hair.
    const auto band = [&](const std::function<void(Point)>& then) {
        // The band is the second stage, so the first stroke has to be done before it.
        trace();
        const Point target = takeTool();
        slide({(at("HS_Rubber.png") + target) / 2.f}, 20);
        EXPECT_FALSE(shows("SettingLevel.png"));
        then(target);
    };
    struct Case {
        std::string_view what;
        // The number of the picture that must show in the end: 2 after one strand, 3 once the band
        // is in as well.
        int stage;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"lands and lifts while a strand is traced", 2,
         [&] { strand([&] { rest(), wait(0.2s), wander(), wander(), lift(); }); }},
        {"rests before a strand and lifts after it", 2,
         [&] { rest(), wander(), strand(wander), wait(0.2s), wander(), lift(); }},
        {"lands while the band is carried and lifts before it is in", 3,
         [&] {
             band([&](Point target) { rest(), wander(), wait(0.3s), wander(), lift(), slide({target}, 20), up(); });
         }},
        {"lands while the band is carried and lifts once it is in", 3,
         [&] {
             band([&](Point target) { rest(), wander(), slide({target}, 20), wait(0.2s), wander(), lift(), up(); });
         }},
    };
    for (const auto& [what, stage, play] : cases) {
        SCOPED_TRACE(what);
        open(3);
        // Read before the play, since the button is hidden while a tool is carried.
        button = at("SettingLevel.png");
        play();
        EXPECT_FALSE(isLeaving());
        // If the scene has been left, its pictures are gone and the lookups below have nothing to
        // find.
        if (sceneName() != "HairDesign3") continue;
        wait(0.5s);
        EXPECT_EQ(picture(), fmt::format("Hair_Design3_{}.png", stage));
        EXPECT_TRUE(shows("SettingLevel.png"));
    }
}

TEST_F(Boards, AMovingFingerHoldsOffTheIdleVoiceExceptOnBoardSeven) {
    for (const int style : {6, 7}) {
        open(style);
        // The voice counts from the last touch, so this stroke sets a known beginning for the 15
        // s.
        drag({{900, 100}, {900, 150}});
        EXPECT_NEAR(waitUntil([&] { return !takeSounds().empty(); }).count(), 15, 0.2);

        // Where it lands there is nothing, so that only its move tells a finger that plays from a hand that rests.
        down({900, 100});
        move({900, 150});
        // The first voice must be over, so that a sound heard later is a new one.
        EXPECT_THAT(playingSounds(), IsEmpty());
        // Longer than the 15 s of idleness. Board 7 speaks although the finger has moved and is
        // still down.
        wait(16s);
        up();
        EXPECT_THAT(takeSounds(), SizeIs(style == 7 ? 1 : 0));
    }
}

TEST_F(Boards, TheLevelButtonAndTheBackKeyLeaveUnlessTheBoardIsBusy) {
    const std::function<void()> waysOut[] = {[&] { tap("SettingLevel.png"); }, [&] { back(); }};
    for (const auto& leave : waysOut) {
        // Opened without the wait in open(), so that the first attempt falls into the opening and
        // is refused.
        scene("HairDesign2");
        leave();
        EXPECT_FALSE(isLeaving());
        wait(0.3s);
        drag(arrowLine());
        leave();
        EXPECT_FALSE(isLeaving());
        // With the 0.8 s in isLeaving this makes 1 s, just past the 0.9 s for which the finished
        // stroke keeps the board busy.
        wait(0.2s);
        leave();
        EXPECT_TRUE(isLeaving());
    }
}

}  // namespace
}  // namespace wedding
