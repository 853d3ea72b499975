#include "engine/audio/effect_cache.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/journal.h"
#include "engine/storage/files.h"
#include "engine/worker_pool.h"

namespace engine {
namespace {

/// About 47 seconds of sound: a scene's effects and its last few voice lines.
constexpr std::size_t kBudget = 8 << 20;

}  // namespace

EffectCache::~EffectCache() {
    for (const Entry& entry : entries_) {
        if (!entry.decoding) continue;
        entry.decoding->cancel();
        Mix_FreeChunk(std::exchange(entry.decoding->chunk, nullptr));
    }
}

void EffectCache::prepare(const std::string& file) {
    entryFor(file);
}

std::optional<std::shared_ptr<Mix_Chunk>> EffectCache::get(const std::string& file) {
    const auto entry = entryFor(file);
    if (!entry) return nullptr;
    if (entry->decoding) {
        if (!entry->decoding->isDone()) return std::nullopt;
        collect(*entry);
    }
    auto chunk = entry->chunk;
    if (!chunk) {
        // As a file that cannot be read, it is tried again the next time.
        journal_.reportBadAsset(file, entry->error);
        entries_.pop_front();
    }
    return chunk;
}

std::mutex& decoderLock() {
    static std::mutex lock;
    return lock;
}

EffectCache::Entry* EffectCache::entryFor(const std::string& file) {
    if (const auto found = std::ranges::find(entries_, file, &Entry::file); found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return &entries_.front();
    }
    auto bytes = files_.read(file);
    if (!bytes) return nullptr;
    // The decoders set themselves up on first use, which is not safe on several workers at once, and a mixer that
    // closed has taken them down.
    Mix_Init(MIX_INIT_MP3);
    auto decoding = std::make_shared<Decoding>();
    decoding->bytes = std::move(*bytes);
    workers_.submit([decoding] { decoding->run(); });
    entries_.push_front({file, std::move(decoding)});
    return &entries_.front();
}

void EffectCache::collect(Entry& entry) {
    Decoding& decoding = *entry.decoding;
    if (decoding.chunk) entry.chunk.reset(std::exchange(decoding.chunk, nullptr), Mix_FreeChunk);
    entry.error = decoding.error.empty() ? "it cannot be decoded" : std::move(decoding.error);
    entry.decoding.reset();
    keepWithinBudget();
}

/// The latest entry stays, however large, and so do those on their way.
void EffectCache::keepWithinBudget() {
    std::size_t bytes = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const std::size_t size = entry->chunk ? entry->chunk->alen : 0;
        bytes += size;
        if (bytes > kBudget && entry != entries_.begin() && !entry->decoding) {
            bytes -= size;
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void EffectCache::Decoding::run() {
    int expected = Waiting;
    if (!state.compare_exchange_strong(expected, Running, std::memory_order_acquire)) return;
    {
        // The mixer holds its own lock while it decodes anyway.
        const std::scoped_lock lock(decoderLock());
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) error = Mix_GetError();
    }
    // SDL frees what it keeps for a thread, such as the text of its last error, only for threads that it started.
    SDL_TLSCleanup();
    bytes = {};
    state.store(Done, std::memory_order_release);
    state.notify_all();
}

void EffectCache::Decoding::cancel() {
    int expected = Waiting;
    if (state.compare_exchange_strong(expected, Cancelled, std::memory_order_acquire)) return;
    state.wait(Running, std::memory_order_acquire);
}

}  // namespace engine
