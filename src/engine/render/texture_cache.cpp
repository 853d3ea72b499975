#include "engine/render/texture_cache.h"

#include "engine/journal.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::load(std::string_view name) {
    if (const auto known = shared_.find(name); known != shared_.end()) {
        if (auto texture = known->second.lock()) return texture;
    }
    auto image = loadImage(name);
    if (!image) return nullptr;
    if (std::max(image->width(), image->height()) > renderer_.maxTextureSide()) {
        journal_.reportBadAsset(name, "it is too large for the graphics driver");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(renderer_, std::move(*image), std::string(name));
    if (files_.isAsset(name)) shared_.insert_or_assign(std::string(name), texture);
    return texture;
}

std::optional<Image> TextureCache::loadImage(std::string_view name) const {
    const auto bytes = files_.read(name);
    if (!bytes) return std::nullopt;
    std::string error;
    auto image = Image::decode(*bytes, error);
    if (!image) journal_.reportBadAsset(name, error);
    return image;
}

}  // namespace engine
