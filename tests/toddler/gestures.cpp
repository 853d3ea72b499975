/*
 * Makes up finger paths from a list of targets that look() gathers from the running scene. A path
 * holds one point per frame, and the private helpers lengthen it from its last point, so it must
 * never reach them empty. All choices draw on the caller's random numbers, so another draw
 * anywhere shifts all that follows.
 */
#include "toddler/gestures.h"

#include <cmath>

#include "engine/scene/director.h"
#include "engine/services.h"
#include "kit/screen_class.h"
#include "playtest/inspect.h"

namespace toddler {
namespace {

constexpr Rect kScreen = Rect::from({0, 0}, wedding::kDesignSize);
/// A mouse that is held down goes on past the window's edge.
constexpr Rect kReach{-100, -100, kScreen.right + 100, kScreen.top + 100};
/// Where the bride, the ring or the bowl is, between the side panels.
constexpr Rect kStage{300, 100, 724, 700};

}  // namespace

void Gestures::look() {
    seen_.clear();
    hidden_.clear();
    // A popup's controls are few among all that it covers. But a backdrop may also be a frame that covers nothing.
    const bool onlyInFront = random_.below(2) == 0;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        const Rect box = playtest::screenBox(*node).intersection(kScreen);
        const bool isBackdrop = box.width() > 700 && box.height() > 600;
        // Drops the visible targets listed before this backdrop, while the hidden ones stay.
        if (isBackdrop && onlyInFront && !playtest::fileOf(*node).empty() && playtest::canBeSeen(*node)) seen_.clear();
        if (box.isEmpty() || isBackdrop) continue;
        (playtest::canBeSeen(*node) ? seen_ : hidden_).push_back({box, playtest::fileOf(*node)});
    }
}

Point Gestures::anywhere() {
    return within(kScreen);
}

Point Gestures::within(const Rect& box) {
    return box.origin() + box.size().corner() * Point{random_.unit(), random_.unit()};
}

Point Gestures::onOneOf(const std::vector<Target>& targets) {
    // With no targets, as in a scene without hidden nodes, the finger goes anywhere on the screen.
    if (targets.empty()) return anywhere();
    const Rect box = random_.pick(targets).box;
    return random_.below(2) ? box.center() : within(box);
}

Point Gestures::landing() {
    // Of ten draws, one lands anywhere, one on a hidden node and eight on a visible one.
    const int draw = random_.below(10);
    return draw == 0 ? anywhere() : onOneOf(draw == 1 ? hidden_ : seen_);
}

Point Gestures::destination() {
    // Of ten draws, one goes anywhere within reach, three to the stage, three to hidden nodes and
    // three to visible ones.
    const int draw = random_.below(10);
    if (draw < 4) return within(draw == 0 ? kReach : kStage);
    return onOneOf(draw < 7 ? hidden_ : seen_);
}

Path Gestures::doodle(Point from) {
    Path path{from};
    // Seven draws in ten leave the single point, which makes a tap.
    const int draw = random_.below(10);
    if (draw == 0) path.resize(random_.between(2, 90), from);
    if (draw == 1) rub(path);
    if (draw == 2) slide(path, destination());
    return path;
}

Path Gestures::errand(Point from) {
    Path path{from};
    for (int stops = random_.between(1, 8); stops > 0; --stops) {
        slide(path, destination());
        const int draw = random_.below(4);
        if (draw == 0) rub(path);
        if (draw == 1) stir(path);
    }
    return path;
}

Path Gestures::trail() {
    if (hidden_.empty()) return {};
    const std::string& file = random_.pick(hidden_).file;
    Path path;
    for (const Target& target : hidden_) {
        // The limit is tested before a slide, so the last one may carry the path past 100 points.
        if (target.file != file || path.size() > 100) continue;
        path.empty() ? path.push_back(target.box.center()) : slide(path, target.box.center());
    }
    return path;
}

void Gestures::slide(Path& path, Point to) {
    const Point from = path.back();
    // A distance of 300 at a pace of 60 gives 1 + 5 = 6 moves of 50 each. The added one keeps the
    // divisor above zero when both points are the same.
    const int moves = 1 + static_cast<int>(distance(from, to)) / random_.between(15, 90);
    for (int move = 1; move <= moves; ++move)
        path.push_back(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
}

void Gestures::rub(Path& path) {
    const auto side = static_cast<float>(random_.between(10, 160));
    const Rect patch = Rect::around(path.back(), {side, side});
    const int longest = random_.below(8) == 0 ? 600 : 50;  // Foam takes hundreds of moves to come and to go.
    for (int moves = random_.between(5, longest); moves > 0; --moves) path.push_back(within(patch));
}

void Gestures::stir(Path& path) {
    const Point middle = path.back();
    const auto radius = static_cast<float>(random_.between(15, 120));
    const float turn = random_.below(2) ? 0.5f : -0.5f;
    // At half a radian a move, a circle takes about 12.6 moves, so 40 moves go round a little more
    // than three times.
    for (int moves = random_.between(10, 40); moves > 0; --moves) {
        const float angle = turn * static_cast<float>(moves);
        path.push_back(middle + radius * Point{std::cos(angle), std::sin(angle)});
    }
}

}  // namespace toddler
