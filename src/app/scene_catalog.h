#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "kit/navigation.h"

namespace wedding {

/// A scene that the game can build.
struct SceneEntry {
    /// Its class name.
    std::string_view name;
    /// Its number in the scene switch, or 0 if it has none.
    int id;
    std::shared_ptr<Scene> (*create)();
};

/// Every scene, screen and popup.
std::span<const SceneEntry> sceneCatalog();

/// Null if there is no such scene.
const SceneEntry* findScene(std::string_view name);
const SceneEntry* findScene(int id);

}  // namespace wedding
