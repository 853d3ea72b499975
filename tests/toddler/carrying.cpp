/*
 * Picks the places in a scene to carry from, and works out which nodes went along with a finger.
 * `Errands` is a queue that can grow while it is being worked through, as carries place new
 * things. `Journey` notes the finger and the places of the visible nodes step by step; which nodes
 * were carried, and whether two journeys went alike, is then read from these notes.
 */
#include "toddler/carrying.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/director.h"
#include "engine/services.h"
#include "playtest/inspect.h"
#include "toddler/way_back.h"

namespace toddler {
namespace {

/// Things to carry from in a scene, besides what they place.
constexpr std::size_t kMostCarries = 24;
/// Closer than this is the same place.
constexpr float kSamePlace = 0.01f;
constexpr int kStepsOnEnd = 3;

bool isAt(Point point, Point other) {
    return glm::distance(point, other) < kSamePlace;
}

}  // namespace

Errands::Errands(std::vector<Offer> offers) : offers_(std::move(offers)), exits_(waysOut()) {
    // A few, spread over the drawing order.
    const std::size_t stride = 1 + offers_.size() / kMostCarries;
    // With 50 offers the stride is 3, which takes indexes 0, 3 and so on to 48, or 17 offers; the
    // stride keeps the number at 24 or below. An offer on a way out is dropped, not replaced by
    // its neighbour.
    for (std::size_t index = 0; index < offers_.size(); index += stride)
        if (!leaves(offers_[index])) errands_.push_back({.start = offers_[index].middle, .file = offers_[index].file});
}

std::optional<Errand> Errands::next() {
    // An index and not an iterator, since `notePlaced` may append between calls. After an empty
    // answer, a later call can thus still find an errand.
    if (next_ == errands_.size()) return std::nullopt;
    return errands_[next_++];
}

void Errands::notePlaced(const Errand& from, const std::vector<Offer>& offers) {
    // Only one level deep: an errand that itself began with placing adds no more, or the queue
    // might never end.
    if (from.placing) return;
    for (const Offer& offer : offers) {
        // Not what has only moved on, as dancers do.
        const bool isNew = !offer.file.empty() && std::ranges::find(offers_, offer.file, &Offer::file) == offers_.end();
        // The errand remembers where the first carry started, because its own thing is there only
        // after that carry.
        if (isNew && !leaves(offer))
            errands_.push_back({.placing = from.start, .start = offer.middle, .file = offer.file});
    }
}

bool Errands::leaves(const Offer& offer) const {
    return std::ranges::any_of(exits_, [&](const Rect& exit) { return exit.contains(offer.middle); });
}

void Journey::note(Point finger) {
    Step& step = steps_.emplace_back(Step{.finger = finger});
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (!playtest::canBeSeen(*node)) continue;
        // Its place, not the middle of its box, which a tool that throbs as it works would move.
        step.places[node] = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
        // Only the first step fills this list, so a node that appears later has no index and is
        // never reported as carried.
        if (steps_.size() == 1) first_.push_back({node, playtest::fileOf(*node)});
    }
}

std::vector<std::size_t> Journey::carried() const {
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < first_.size(); ++index) {
        const Node* node = first_[index].node;
        int onEnd = 0;
        for (std::size_t step = 1; step < steps_.size() && onEnd < kStepsOnEnd; ++step) {
            const auto now = steps_[step].places.find(node);
            const auto before = steps_[step - 1].places.find(node);
            // A node follows if it moved and kept its offset from the finger. With the finger
            // going from (100, 100) to (110, 100), a node going from (300, 200) to (310, 200)
            // keeps (200, 100) and follows. One that rests does not, even under a resting finger.
            const bool follows = now != steps_[step].places.end() && before != steps_[step - 1].places.end() &&
                                 !isAt(now->second, before->second) &&
                                 isAt(now->second - steps_[step].finger, before->second - steps_[step - 1].finger);
            // The steps must come in a row, so a pause or a step unseen starts the count again.
            // Three follows need at least four notes.
            onEnd = follows ? onEnd + 1 : 0;
        }
        if (onEnd == kStepsOnEnd) found.push_back(index);
    }
    return found;
}

// `node` must be a valid index of this journey; only the other's range is checked. Nodes of two
// plays are paired by index, and the file comparison catches lists that differ there.
bool Journey::goesAlike(const Journey& other, std::size_t node) const {
    if (node >= other.first_.size() || other.fileAt(node) != fileAt(node) || other.steps_.size() != steps_.size())
        return false;
    for (std::size_t step = 0; step < steps_.size(); ++step) {
        const auto& places = steps_[step].places;
        const auto& otherPlaces = other.steps_[step].places;
        const auto place = places.find(first_[node].node);
        const auto otherPlace = otherPlaces.find(other.first_[node].node);
        const bool isSeen = place != places.end();
        // Being out of sight must match too: a node seen at a step in just one of the plays makes
        // them differ.
        if (isSeen != (otherPlace != otherPlaces.end())) return false;
        if (isSeen && !isAt(place->second, otherPlace->second)) return false;
    }
    return true;
}

}  // namespace toddler
