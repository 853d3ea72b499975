#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a finger carries, and whether it goes where that finger takes it.
namespace toddler {

using namespace engine;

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
