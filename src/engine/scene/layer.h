#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node as large as the window. It scales and turns about its centre, yet its position is a plain offset.
class Layer : public Node {
public:
    Layer();

    Transform transform() const override;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the layer's opacity.
    explicit ColorLayer(Color color);

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;
};

/// The root of a tree that the director can run.
class Scene : public Layer {
public:
    /// A new scene whose only child is a new `T`.
    template <class T>
    static std::shared_ptr<Scene> holding() {
        auto scene = makeNode<Scene>();
        scene->add<T>();
        return scene;
    }

    /// The class name of the layer that it holds.
    std::string name() const;
};

}  // namespace engine
