#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/node.h"

// What fingers leave behind on the screen, so that two plays can be told apart.
namespace toddler {

using namespace engine;

/// How everything that can be seen stands, step by step, and what the screen shows at the end.
class Footprints {
public:
    /// Notes every node that can be seen: its picture, place, size, turn and opacity.
    void note();
    /// Notes the screen, pixel by pixel, and the sounds that began meanwhile.
    void finish(Image screen, std::vector<std::string> sounds);
    /// Where the other play first went otherwise, if it did.
    std::optional<std::string> difference(const Footprints& other) const;

private:
    struct Trace {
        std::string file;
        Point place;
        Point scale;
        float rotation;
        int opacity;

        bool operator==(const Trace&) const = default;
    };

    std::vector<std::vector<Trace>> steps_;
    std::optional<Image> screen_;
    std::vector<std::string> sounds_;
};

}  // namespace toddler
