#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <list>
#include <memory>
#include <string>

namespace engine {

class Files;
class Journal;

/// Keeps the effects that were played last in decoded form, within a budget. The mixer must be open while it lives.
class EffectCache {
public:
    EffectCache(const Files& files, Journal& journal) : files_(files), journal_(journal) {}

    /// The decoded file, which stays valid for its holder when the cache drops it; null for a bad asset.
    std::shared_ptr<Mix_Chunk> get(const std::string& file);

private:
    struct Entry {
        std::string file;
        std::shared_ptr<Mix_Chunk> chunk;
    };

    std::shared_ptr<Mix_Chunk> decode(const std::string& file) const;

    const Files& files_;
    Journal& journal_;
    /// The latest comes first.
    std::list<Entry> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
