/*
 * Searches the nodes of the running scene for points where a test can put a finger: on nothing, on
 * scenery, on a control or on a given node. Boxes are cut to the screen and turned into points at
 * pixel middles, which are then sifted by what a finger would touch there and by which picture
 * lies topmost. Nodes come in drawing order, and the choice of the topmost rests on that. Nothing
 * is kept between calls, so a result describes the scene as it stood at that moment. A scene must
 * be running, as its pointer is followed unchecked.
 */
#include "toddler/resting_hand.h"

#include <algorithm>
#include <glm/common.hpp>
#include <ranges>

#include "engine/scene/director.h"
#include "engine/services.h"
#include "kit/screen_class.h"
#include "playtest/inspect.h"
#include "toddler/way_back.h"

namespace toddler {
namespace {

using namespace engine;

constexpr Rect kScreen = Rect::from({0, 0}, wedding::kDesignSize);
/// Where a hand may land and still wander as `kWandering` says without leaving the screen.
constexpr Rect kLandings{1, 3, wedding::kDesignSize.width - 5, wedding::kDesignSize.height - 1};
/// Between points that are tried for a spot to rest on.
constexpr float kGrid = 24;
/// Points tried across a picture, besides its middle, for a spot on it.
constexpr int kPointsAcross = 5;

bool isPicture(const Node& node) {
    const std::string_view kind = playtest::kindOf(node);
    return kind == "sprite" || kind == "label" || kind == "skeleton";
}

/// In drawing order.
std::vector<std::pair<Rect, const Node*>> boxesOnScreen(bool onlySeen) {
    std::vector<std::pair<Rect, const Node*>> boxes;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        // Cut to the screen first, so that a node reaching far beyond it is judged as a backdrop
        // by its part on the screen.
        const Rect box = playtest::screenBox(*node).intersection(kScreen);
        if (box.isEmpty() || isBackdrop(box) || (onlySeen && !playtest::canBeSeen(*node))) continue;
        boxes.emplace_back(box, node);
    }
    return boxes;
}

// (10.2, 7.9) becomes (10.5, 7.5). Middles within one pixel become equal, which lets the searches
// for known points compare exactly.
Point pixelMiddle(Point point) {
    return glm::floor(point) + 0.5f;
}

/// The middle of the box, and then points across it, that a hand may land on.
std::vector<Point> pointsIn(const Rect& box) {
    std::vector<Point> points{pixelMiddle(box.center())};
    for (int row = 1; row <= kPointsAcross; ++row) {
        for (int column = 1; column <= kPointsAcross; ++column) {
            // The shares run from 1/6 to 5/6, so a box 60 wide is tried at 10, 20, 30, 40 and 50
            // from its side, before rounding, and not at its edges.
            const Point share = Point{static_cast<float>(column), static_cast<float>(row)} / (kPointsAcross + 1.0f);
            points.push_back(pixelMiddle(box.origin() + share * box.size().corner()));
        }
    }
    // This can drop the middle too, and leave no points for a box at the very edge.
    std::erase_if(points, [](Point point) { return !kLandings.contains(point); });
    return points;
}

// Climbs from `other` through its parents, so a node holds itself and whatever hangs below it. A
// null `other` is held by nothing.
bool holds(const Node& node, const Node* other) {
    for (; other; other = other->parent())
        if (other == &node) return true;
    return false;
}

}  // namespace

bool isBackdrop(const Rect& box) {
    return box.width() > 700 && box.height() > 600;
}

std::optional<Point> emptySpot() {
    // Hidden nodes count as well, so a spot stays empty when one of them comes to show.
    const auto boxes = boxesOnScreen(false);
    for (float y = kGrid; y < kScreen.top; y += kGrid) {
        for (float x = kGrid; x < kScreen.right; x += kGrid) {
            const Point point{x + 0.5f, y + 0.5f};
            if (std::ranges::none_of(boxes, [&](const auto& box) { return box.first.contains(point); })) return point;
        }
    }
    return std::nullopt;
}

std::vector<Offer> offers() {
    std::vector<Offer> found;
    // From the top down, so where several nodes share a middle, the topmost one gives the file.
    for (const auto& [box, node] : boxesOnScreen(true) | std::views::reverse) {
        const Point middle = pixelMiddle(box.center());
        if (std::ranges::find(found, middle, &Offer::middle) == found.end())
            found.push_back({middle, playtest::fileOf(*node)});
    }
    return found;
}

wedding::Ground groundAt(Point point) {
    return wedding::groundAt(*director().runningScene(), point);
}

std::vector<Point> scenerySpots(std::size_t most) {
    std::vector<Point> found;
    for (const auto& [box, node] : boxesOnScreen(true)) {
        if (!isPicture(*node)) continue;
        for (const Point point : pointsIn(box)) {
            if (groundAt(point) != wedding::Ground::Nothing) continue;
            // A picture whose first fitting point is already known adds none, and its other points
            // are not tried.
            if (std::ranges::find(found, point) == found.end()) found.push_back(point);
            break;
        }
    }
    return spread(found, most);
}

ControlSpots controlSpots() {
    ControlSpots spots;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (node->touchRole() != TouchRole::Control && !isButtonPicture(playtest::fileOf(*node))) continue;
        // Cut to where a hand may land rather than to the whole screen, so the middle of a control
        // that is partly off the edge shifts inwards.
        const Rect box = playtest::screenBox(*node).intersection(kLandings);
        if (box.isEmpty()) continue;
        const Point middle = pixelMiddle(box.center());
        const bool isKnown = std::ranges::find(spots.shown, middle, &Offer::middle) != spots.shown.end() ||
                             std::ranges::find(spots.hidden, middle, &Offer::middle) != spots.hidden.end();
        if (isKnown) continue;
        // A control that shows but is covered at its middle by a picture it does not hold goes in
        // neither list.
        if (node->isShown() && holds(*node, pictureAt(middle))) {
            spots.shown.push_back({middle, playtest::fileOf(*node)});
        } else if (!node->isShown() && groundAt(middle) == wedding::Ground::Nothing) {
            spots.hidden.push_back({middle, playtest::fileOf(*node)});
        }
    }
    return spots;
}

const Node* pictureAt(Point point) {
    const Node* topmost = nullptr;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        // The search runs on to the end, since a later match is drawn over an earlier one.
        if (isPicture(*node) && node->isShown() && node->opacity() > 0 && playtest::screenBox(*node).contains(point))
            topmost = node;
    }
    return topmost;
}

std::optional<Point> spotOn(const Node& node, const Rect& beside) {
    std::vector<Point> points = pointsIn(playtest::screenBox(node).intersection(kScreen));
    std::erase_if(points,
                  [&](Point point) { return beside.contains(point) || groundAt(point) != wedding::Ground::Play; });
    // The points keep their order, so the middle wins if it fits. If something covers the node at
    // all of them, the first point that plays is used.
    const auto onTop = std::ranges::find_if(points, [&](Point point) { return holds(node, pictureAt(point)); });
    if (onTop != points.end()) return *onTop;
    return points.empty() ? std::nullopt : std::optional(points.front());
}

}  // namespace toddler
