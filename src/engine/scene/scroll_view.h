#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// A window on taller content, which a finger drags up and down. Its position is that of its lower-left corner.
class ScrollView : public Node {
public:
    ScrollView(Size viewSize, Size contentSize);

    /// The parent of what scrolls. Its position is the scroll offset, and actions may move it until a finger does.
    Node& content() const { return *content_; }

protected:
    void drawContents(const DrawPass& pass, const Transform& toTarget) override;

private:
    bool grab(const Touch& touch);
    void drag(const Touch& touch);

    std::shared_ptr<Node> content_ = makeNode<Node>();
    std::optional<int> finger_;
};

}  // namespace engine
