/*
 * Reads a node's type, file and place by trying casts to the engine's types and by combining
 * transforms, without changing the node. `kindOf` goes through `kKinds` in order and takes the
 * first match, so a derived type must be listed before its base. The box from `screenBox` also
 * helps `canBeSeen` decide whether a node is on the screen.
 */
#include "playtest/inspect.h"

#include <algorithm>

#include "engine/class_name.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scroll_view.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/label.h"

namespace playtest {
namespace {

template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

struct Kind {
    std::string_view name;
    bool (*matches)(const Node&);
};

// A type comes before the one that it derives from.
constexpr Kind kKinds[]{
    {"scene", is<Scene>},
    {"layer", is<Layer>},
    {"progress", is<ProgressBar>},
    {"render_texture", is<RenderTexture>},
    {"sprite", is<Sprite>},
    {"label", is<Label>},
    {"skeleton", is<SkeletonAnimation>},
    {"particles", is<ParticleSystem>},
    {"clipping", is<ClippingNode>},
    {"scroll_view", is<ScrollView>},
    {"menu", is<Menu>},
};

}  // namespace

std::vector<Node*> nodesUnder(Node& root) {
    std::vector<Node*> nodes;
    root.visitInDrawOrder([&](Node& node) { nodes.push_back(&node); });
    // Nodes with equal `globalZ` must keep their drawing order, hence the stable sort: A, B, C
    // with 0, 1, 0 become A, C, B.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    return nodes;
}

std::string_view kindOf(const Node& node) {
    for (const Kind& kind : kKinds) {
        if (kind.matches(node)) return kind.name;
    }
    return "node";
}

std::string classOf(const Node& node) {
    return qualifiedClassName(typeid(node)).starts_with("engine::") ? "" : className(typeid(node));
}

std::string fileOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->file();
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) return particles->file();
    if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(&node)) return skeleton->file();
    return {};
}

bool isShown(const Node& node) {
    return node.isShown();
}

bool canBeSeen(const Node& node) {
    // Only the node's own opacity counts here, while `isShown` takes in the ancestors too.
    if (!node.isShown() || node.opacity() == 0) return false;
    const Rect screen = Rect::from({0, 0}, director().designSize());
    // A particle system counts as seen wherever its box is, even when that is empty.
    return !screenBox(node).intersection(screen).isEmpty() || is<ParticleSystem>(node);
}

Rect screenBox(const Node& node) {
    // The bounding box is in the parent's coordinates, so the parent's transform applies; a root
    // has no parent and keeps its box.
    return transformRect(node.parent() ? node.parent()->worldTransform() : kIdentity, node.boundingBox());
}

}  // namespace playtest
