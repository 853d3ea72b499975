#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/sprite.h"

namespace engine {

/// A button for a `Menu`, which shows a second picture while it is pressed.
class MenuItem : public Sprite {
public:
    /// Without a second picture it keeps the first.
    MenuItem(std::string_view normalFile, std::string_view selectedFile, std::function<void()> onTap);

private:
    friend class Menu;

    void setSelected(bool selected);

    std::shared_ptr<Texture> normal_;
    std::shared_ptr<Texture> selected_;
    std::function<void()> onTap_;
};

/// Works the items among its children. It takes one finger that lands on an item, and taps the item that it lifts from.
class Menu : public Node {
public:
    Menu();

private:
    bool press(const Touch& touch);
    void release(const Touch& touch);
    void select(std::shared_ptr<MenuItem> item);
    std::shared_ptr<MenuItem> itemAt(Point screenPoint) const;

    std::shared_ptr<MenuItem> selected_;
    std::optional<int> finger_;
};

}  // namespace engine
