#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "toddler/resting_hand.h"

// What a finger carries, and whether it goes where that finger takes it.
namespace toddler {

using namespace engine;

/// Where a carry starts: on something that the scene offers, or on something that a tap on one of them places.
struct Errand {
    std::optional<Point> placing;
    Point start;
    std::string file;
};

/// The carries to try in a scene: from a few of the things that it offers, but not from its ways out, and from what
/// these place, such as stickers and rings.
class Errands {
public:
    explicit Errands(std::vector<Offer> offers);

    /// The next carry to try, if there is one left.
    std::optional<Errand> next();
    /// After a carry from an offer, what the scene offers now: what was not offered before has been placed.
    void notePlaced(const Errand& from, const std::vector<Offer>& offers);

private:
    bool leaves(const Offer& offer) const;

    std::vector<Offer> offers_;
    std::vector<Rect> exits_;
    std::vector<Errand> errands_;
    std::size_t next_ = 0;
};

/// Where everything that can be seen is, step by step, while one finger carries something.
class Journey {
public:
    /// Notes where the finger is and where the running scene's nodes are.
    void note(Point finger);
    /// What followed the finger: for three steps on end it moved and kept its distance from the finger. As places in
    /// the drawing order of the first step.
    std::vector<std::size_t> carried() const;
    /// Whether that node went the same way, step by step, in both journeys.
    bool goesAlike(const Journey& other, std::size_t node) const;
    std::string fileAt(std::size_t node) const { return first_.at(node).file; }

private:
    struct Seen {
        const Node* node;
        std::string file;
    };
    struct Step {
        Point finger;
        std::map<const Node*, Point> places;
    };

    std::vector<Seen> first_;
    std::vector<Step> steps_;
};

}  // namespace toddler
