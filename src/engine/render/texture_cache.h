#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

class Files;
class Journal;

/// Loads pictures by file name. It owns none: the users of a texture share it, and it goes with the last of them.
class TextureCache {
public:
    TextureCache(const Files& files, Renderer& renderer, Journal& journal)
        : files_(files), renderer_(renderer), journal_(journal) {}

    /// Null for a missing or damaged file, which is reported. Files that are not assets are read anew each time.
    std::shared_ptr<Texture> load(std::string_view name);
    /// The picture's pixels in memory, for code that works on them.
    std::optional<Image> loadImage(std::string_view name) const;
    /// Forgets every texture; those in use stay with their users.
    void clear() { shared_.clear(); }

private:
    const Files& files_;
    Renderer& renderer_;
    Journal& journal_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> shared_;
};

}  // namespace engine
