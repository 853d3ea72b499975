#pragma once

#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/scene/node.h"

namespace toddler {

using namespace engine;

/// Where a finger is, frame after frame.
using Path = std::vector<Point>;

/// Makes up where fingers land and where they go. Most of it aims at the nodes of the running scene, the hidden ones
/// too, which mark where tools work.
class Gestures {
public:
    explicit Gestures(Random& random) : random_(random) {}

    /// Takes a fresh look at the scene.
    void look();

    Point landing();
    /// For a finger that may or may not have hit something: nothing, a long press, a rub or a drag.
    Path doodle(Point from);
    /// For a finger that holds a tool: it goes from node to node, and rubs and stirs there.
    Path errand(Point from);
    /// From a hidden node through the others of its picture, as an arrow asks. Empty if the scene has none.
    Path trail();

private:
    struct Target {
        Rect box;
        std::string file;
    };

    Point anywhere();
    Point within(const Rect& box);
    Point onOneOf(const std::vector<Target>& targets);
    Point destination();
    void slide(Path& path, Point to);
    void rub(Path& path);
    void stir(Path& path);

    Random& random_;
    std::vector<Target> seen_;
    std::vector<Target> hidden_;
};

}  // namespace toddler
