#include "toddler/resting_hand.h"

#include <algorithm>
#include <glm/common.hpp>
#include <ranges>

#include "engine/scene/director.h"
#include "engine/services.h"
#include "kit/screen_class.h"
#include "playtest/inspect.h"

namespace toddler {
namespace {

using namespace engine;

constexpr Rect kScreen = Rect::from({0, 0}, wedding::kDesignSize);
/// Between points that are tried for a spot to rest on.
constexpr float kGrid = 24;

/// Lies behind everything, and no tap asks for it.
bool isBackdrop(const Rect& box) {
    return box.width() > 700 && box.height() > 600;
}

/// In drawing order.
std::vector<std::pair<Rect, const Node*>> boxesOnScreen(bool onlySeen) {
    std::vector<std::pair<Rect, const Node*>> boxes;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        const Rect box = playtest::screenBox(*node).intersection(kScreen);
        if (box.isEmpty() || isBackdrop(box) || (onlySeen && !playtest::canBeSeen(*node))) continue;
        boxes.emplace_back(box, node);
    }
    return boxes;
}

}  // namespace

std::optional<Point> emptySpot() {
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
    for (const auto& [box, node] : boxesOnScreen(true) | std::views::reverse) {
        const Point middle = glm::floor(box.center()) + 0.5f;
        if (std::ranges::find(found, middle, &Offer::middle) == found.end())
            found.push_back({middle, playtest::fileOf(*node)});
    }
    return found;
}

}  // namespace toddler
