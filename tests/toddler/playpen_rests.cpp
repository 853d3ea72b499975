// A hand that rests on the glass where something is drawn: on scenery, on a control, on a placed sticker.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "kit/screen_class.h"
#include "playtest/inspect.h"
#include "toddler/playpen.h"
#include "toddler/resting_hand.h"

namespace toddler {
namespace {

/// Things played on in each stage of a scene, and the spots of scenery, hidden controls and controls that show that
/// a hand rests on beside each.
constexpr std::size_t kMostPlays = 3;
// At most this many of the scenery spots found are kept, and each costs a fresh visit and a whole
// play for every thing played on, so raising it lengthens the test quickly.
constexpr std::size_t kMostSceneryRests = 3;
constexpr std::size_t kMostHiddenControlRests = 2;
constexpr std::size_t kMostControlRests = 4;
/// On a control that shows, a hand lands just after the playing finger, and lifts about 0.4 s later, while it plays.
constexpr int kControlRestLandsAt = 2;
constexpr int kControlRestLiftsAt = 26;
/// Sources tried in a scene. On one sticker, the hand stays while the other is held, rubbed, turned and pinched.
constexpr std::size_t kMostStickerSources = 2;
constexpr int kStickerRestLandsAt = 2;
constexpr int kStickerRestLiftsAt = 50;
/// The first sticker goes aside by its width and this much.
constexpr float kAside = 16;
/// Controls tapped in each stage, each of which a hand also rests on, and controls hidden there that it rests on.
constexpr std::size_t kMostTappedControls = 8;
constexpr std::size_t kMostHiddenPalms = 2;
/// A palm lands about 0.2 s before a tap and lifts about 0.6 s after it.
constexpr int kPalmLeadFrames = 12;
// The tapping finger stays down for six frames, about 0.1 s at the rate that makes twelve frames
// 0.2 s.
constexpr int kTapFrames = 6;
constexpr int kPalmStayFrames = 36;

std::string where(Point point) {
    return fmt::format("({}, {})", point.x, point.y);
}

std::string named(const std::string& file) {
    return file.empty() ? "a node without a picture" : file;
}

}  // namespace

// In each stage, one visit picks the scenery and the things to play on. Each thing is then played
// on alone and once beside each hand, in visits that start from the same state and walk the same
// way, so that the hand is what sets the runs apart.
int Playpen::restOnPicturesAndControlsBesideAPlay(std::string_view scene) {
    SCOPED_TRACE(fmt::format("a hand resting on pictures and controls in {}", scene));
    // Taken before exploring, since the visits play in the scene and may change the state that the
    // next ones are to begin from.
    const wedding::SharedState before = wedding::state();
    const Reach reach = explore(scene, before);
    int rests = 0;
    for (const Way& way : reach.stages) {
        enter(scene, before, way);
        const std::vector<Point> scenery = scenerySpots(kMostSceneryRests);
        // Where the hand rests before it lands again on a hidden control.
        std::optional<Point> first = emptySpot();
        // With no empty spot, the hand waits on scenery instead. With neither, it lands for the
        // first time on the hidden control.
        if (!first && !scenery.empty()) first = scenery.front();
        // The list is made once, before the loop body runs, while the visit entered above still
        // stands. The visits started in the body do not change it.
        for (const Errand& errand : plays()) {
            // Looked at between things, not between hands: after a difference, the other hands
            // beside the same thing are still tried.
            if (testing::Test::HasFailure()) return rests;
            ControlSpots shown;
            ControlSpots hidden;
            // Controls can show or hide while a play goes on, so they are looked up during the
            // play alone, at the very steps at which a hand will land on them: step 2 for those
            // that show, step 44 for those that are hidden.
            const auto look = [&](int index) {
                if (index == kControlRestLandsAt) shown = controlSpots();
                if (index == kPlayRestLandsAt) hidden = controlSpots();
            };
            enter(scene, before, way);
            const Footprints alone = play(errand.start, {}, look);

            std::vector<std::pair<std::string, Hand>> hands;
            // The hand is down from before the play until step 30, then lands on the same spot at
            // step 44 and stays until the play is over.
            for (const Point spot : scenery) {
                hands.push_back({"scenery at " + where(spot),
                                 {{.spot = spot, .liftsAt = kPlayRestLiftsAt, .onNothing = true},
                                  {.spot = spot, .landsAt = kPlayRestLandsAt, .onNothing = true}}});
            }
            for (const Offer& control : spread(hidden.hidden, kMostHiddenControlRests)) {
                Hand hand;
                if (first) hand.push_back({.spot = *first, .liftsAt = kPlayRestLiftsAt, .onNothing = true});
                hand.push_back({.spot = control.middle, .landsAt = kPlayRestLandsAt, .onNothing = true});
                hands.push_back({fmt::format("{} hidden at {}", named(control.file), where(control.middle)), hand});
            }
            // These rests leave out `onNothing`, because the hand is meant to land on the control
            // itself.
            for (const Offer& control : spread(shown.shown, kMostControlRests)) {
                hands.push_back(
                    {fmt::format("{} at {}", named(control.file), where(control.middle)),
                     {{.spot = control.middle, .landsAt = kControlRestLandsAt, .liftsAt = kControlRestLiftsAt}}});
            }
            for (const auto& [spot, hand] : hands) {
                enter(scene, before, way);
                const Footprints beside = play(errand.start, hand);
                ++rests;
                if (const auto difference = alone.difference(beside)) {
                    fail(fmt::format("playing on {} at {} while a hand rests on {}: {}", named(errand.file),
                                     where(errand.start), spot, *difference));
                }
            }
        }
    }
    return rests;
}

// A source counts once two stickers from it can be placed apart. The pair is then played on with
// the roles swapped: the second while the hand rests on the first, then the other way round.
int Playpen::restOnAStickerBesideACarry(std::string_view scene) {
    SCOPED_TRACE(fmt::format("a hand resting on a sticker in {}", scene));
    const wedding::SharedState before = wedding::state();
    const Reach reach = explore(scene, before);
    int rests = 0;
    std::size_t sources = 0;
    for (const StickerSource& source : reach.stickers) {
        // Sources that were passed over do not use up the limit, as `sources` grows after a
        // successful placing.
        if (sources == kMostStickerSources || testing::Test::HasFailure()) break;
        int attempt = 0;
        // If the first try fails, `attempt` becomes 1 and stays so, and the visits below move the
        // first sticker to the side that worked.
        if (!placeTwo(scene, before, source, attempt) && !placeTwo(scene, before, source, ++attempt)) continue;
        ++sources;
        for (const auto& [carried, rested] : {std::pair{1, 0}, std::pair{0, 1}}) {
            // Each visit places them alike.
            const std::array<Point, 2> spots = placeTwo(scene, before, source, attempt).value();
            const Footprints alone = play(spots.at(carried), {});
            // Placed anew, because the play alone has handled the first pair. `value()` throws if
            // the placing fails this time.
            const std::array<Point, 2> again = placeTwo(scene, before, source, attempt).value();
            const Footprints beside =
                play(again.at(carried),
                     {{.spot = again.at(rested), .landsAt = kStickerRestLandsAt, .liftsAt = kStickerRestLiftsAt}});
            ++rests;
            if (const auto difference = alone.difference(beside)) {
                fail(fmt::format("carrying a sticker placed from {} at {} while a hand rests on the one at {}: {}",
                                 where(source.at), where(spots.at(carried)), where(spots.at(rested)), *difference));
            }
        }
    }
    return rests;
}

// Each palm, on a control that shows or on a hidden one, is paired with a tap on a control that
// shows. The tap alone is played once for each tapped point of a stage and kept for the palms that
// share it.
int Playpen::restOnAControlBesideATap(std::string_view scene) {
    SCOPED_TRACE(fmt::format("a hand resting on a control beside a tap in {}", scene));
    const wedding::SharedState before = wedding::state();
    const Reach reach = explore(scene, before);
    int rests = 0;
    for (const Way& way : reach.stages) {
        enter(scene, before, way);
        const ControlSpots controls = controlSpots();
        const std::vector<Offer> tapped = spread(controls.shown, kMostTappedControls);
        if (tapped.empty()) continue;
        // The tapped controls come first and in the same order, so an index below `tapped.size()`
        // means the same control in both lists. The hidden ones follow.
        std::vector<Offer> palms = tapped;
        for (const Offer& hidden : spread(controls.hidden, kMostHiddenPalms)) palms.push_back(hidden);
        std::vector<std::pair<Point, Footprints>> alone;
        for (std::size_t index = 0; index < palms.size() && !testing::Test::HasFailure(); ++index) {
            const Offer& palm = palms[index];
            // Half the controls away: on the level screen, a palm on the first thumbnail meets a tap on the fifth.
            const auto other = [&](std::size_t turn) {
                // With eight tapped controls, palm 0 meets tap 4 and palm 5 meets tap (5 + 4) % 8
                // = 1. The first hidden palm, at index 8, wraps round to tap 4 again.
                return tapped[(index + tapped.size() / 2 + turn) % tapped.size()];
            };
            const Offer& tap = other(0).middle != palm.middle ? other(0) : other(1);
            // A lone control would be paired with itself at either turn, so it is skipped as a
            // palm. A hidden palm can still rest beside a tap on it.
            if (tap.middle == palm.middle) continue;
            auto known = std::ranges::find(alone, tap.middle, &std::pair<Point, Footprints>::first);
            if (known == alone.end()) {
                enter(scene, before, way);
                alone.emplace_back(tap.middle, tapBeside(tap.middle, std::nullopt));
                // Adding to the vector may move its elements, so the iterator is taken afresh.
                known = std::prev(alone.end());
            }
            enter(scene, before, way);
            const Footprints beside = tapBeside(tap.middle, palm.middle);
            ++rests;
            if (const auto difference = known->second.difference(beside)) {
                fail(fmt::format("tapping {} at {} while a hand rests on {} at {}: {}", named(tap.file),
                                 where(tap.middle), named(palm.file), where(palm.middle), *difference));
            }
        }
    }
    return rests;
}

// Runs the same frames and takes the same notes with or without a palm, so that two results can be
// compared note by note. Any step added here must be taken in both cases.
Footprints Playpen::tapBeside(Point tap, std::optional<Point> palm) {
    readJournal();
    Footprints footprints;
    // The palm is down for 1 + 12 frames before the tap.
    if (palm) rest(*palm);
    game_.frame();
    footprints.note();
    for (int frame = 0; frame < kPalmLeadFrames; ++frame) noteFrame(footprints);
    input().touchDown(0, tap);
    for (int frame = 0; frame < kTapFrames; ++frame) noteFrame(footprints);
    input().touchUp(0, tap);
    for (int frame = 0; frame < kPalmStayFrames; ++frame) noteFrame(footprints);
    stopResting();
    game_.frame();
    footprints.note();
    // Gives what the tap or the lifted palm set going another second to show before the last
    // notes.
    game_.wait(1s);
    footprints.note();
    finish(footprints);
    return footprints;
}

// The hand moves before the frame runs, so the note holds what the game made of that move.
void Playpen::noteFrame(Footprints& footprints) {
    wander();
    game_.frame();
    footprints.note();
}

void Playpen::enter(std::string_view scene, const wedding::SharedState& from, const Way& way) {
    revisit(scene, from);
    walk(game_, way);
}

Reach Playpen::explore(std::string_view scene, const wedding::SharedState& from) {
    // The qualified name picks the free function; a bare `explore` would find this method.
    return toddler::explore(game_, [&](const Way& way) { enter(scene, from, way); });
}

// Gives up with no value as soon as a step fails, so a caller can try the other side in a fresh
// visit.
std::optional<std::array<Point, 2>> Playpen::placeTwo(std::string_view scene, const wedding::SharedState& from,
                                                      const StickerSource& source, int attempt) {
    enter(scene, from, source.way);
    const WayStep tap{WayStep::Kind::Tap, source.at};
    // The nodes from before the tap, against which the newly placed picture is told apart.
    std::set<int> before = nodesNow();
    take(game_, tap);
    const Node* first = newPicture(before);
    const std::optional<Point> grip = first ? spotOn(*first) : std::nullopt;
    if (!grip) return std::nullopt;
    // Away from the middle of the screen, where the other goes when it is carried, or else the other way.
    const int id = first->id();
    const Rect box = playtest::screenBox(*first);
    const bool isLeft = box.center().x < wedding::kScreenCenter.x;
    // For a sticker left of the middle, attempt 0 gives -1, further left, and attempt 1 gives +1,
    // towards the middle. On the right the signs swap.
    const float side = isLeft == (attempt == 0) ? -1.0f : 1.0f;
    // The clamp keeps the finger on the screen: held at x = 50, a sticker 60 wide would go to 50 -
    // 76 = -26, and goes to 8.5 instead.
    const Point aside{std::clamp(grip->x + side * (box.width() + kAside), 8.5f, wedding::kDesignSize.width - 8.5f),
                      grip->y};
    drag(game_, *grip, aside);
    // Found again by its id, because the drag may have removed the node and left the old pointer
    // dangling.
    first = nodeWithId(id);
    // A sticker 100 wide must have moved by at least 50. Less counts as not moved, as when the
    // clamp cut the drag short.
    if (!first || glm::distance(playtest::screenBox(*first).center(), box.center()) < box.width() / 2)
        return std::nullopt;
    // Taken again, so that the first sticker now counts as old and the tap's new picture is the
    // second.
    before = nodesNow();
    take(game_, tap);
    const Node* second = newPicture(before);
    first = nodeWithId(id);
    if (!first || !second) return std::nullopt;
    // Each spot lies outside the other sticker's box, so that the two fingers do not meet on one
    // sticker where the boxes overlap.
    const std::optional<Point> onFirst = spotOn(*first, playtest::screenBox(*second));
    const std::optional<Point> onSecond = spotOn(*second, playtest::screenBox(*first));
    if (!onFirst || !onSecond) return std::nullopt;
    return std::array{*onFirst, *onSecond};
}

// Must run in the visit whose things are wanted, as it reads the running scene. Of ten starts
// found, `spread` keeps those at 0, 3 and 6.
std::vector<Errand> Playpen::plays() {
    Errands errands(offers());
    std::vector<Errand> found;
    while (const std::optional<Errand> errand = errands.next())
        if (groundAt(errand->start) == wedding::Ground::Play) found.push_back(*errand);
    return spread(found, kMostPlays);
}

}  // namespace toddler
