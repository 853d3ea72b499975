#include "engine/audio/effect_cache.h"

#include <algorithm>

#include "engine/journal.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// About 47 seconds of sound: a scene's effects and its last few voice lines.
constexpr std::size_t kBudget = 8 << 20;

}  // namespace

std::shared_ptr<Mix_Chunk> EffectCache::get(const std::string& file) {
    if (const auto found = std::ranges::find(entries_, file, &Entry::file); found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return found->chunk;
    }
    auto chunk = decode(file);
    if (!chunk) return nullptr;
    entries_.push_front({file, chunk});
    for (bytes_ += chunk->alen; bytes_ > kBudget; entries_.pop_back()) bytes_ -= entries_.back().chunk->alen;
    return chunk;
}

std::shared_ptr<Mix_Chunk> EffectCache::decode(const std::string& file) const {
    const auto bytes = files_.read(file);
    if (!bytes) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (chunk) return {chunk, Mix_FreeChunk};
    journal_.reportBadAsset(file, Mix_GetError());
    return nullptr;
}

}  // namespace engine
