#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class Files;
class Journal;
class WorkerPool;

/// Held while a sound file is opened for decoding: the mixer's MP3 decoder is not safe to start on two threads at once,
/// and one of two files opened side by side was now and then refused as "Unrecognized audio format".
std::mutex& decoderLock();

/// Decodes effects on the workers and keeps those that were played last in decoded form, within a budget. A second of
/// sound takes about a millisecond to decode, which no frame can spare for a long voice line. The mixer must be open
/// while the cache lives.
class EffectCache {
public:
    EffectCache(const Files& files, Journal& journal, WorkerPool& workers)
        : files_(files), journal_(journal), workers_(workers) {}
    /// Waits for the workers that are decoding for it.
    ~EffectCache();
    EffectCache(const EffectCache&) = delete;
    EffectCache& operator=(const EffectCache&) = delete;

    /// Has the workers decode the file, unless it is decoded or on its way.
    void prepare(const std::string& file);
    /// Nothing while the workers decode the file, which this starts if need be. Then the decoded file, which stays
    /// valid for its holder when the cache drops it, or null for a bad asset.
    std::optional<std::shared_ptr<Mix_Chunk>> get(const std::string& file);

private:
    /// One file on its way. Only the main thread frees what a worker decodes, since that takes the mixer's lock, which
    /// may be gone by the time the worker lets go.
    struct Decoding {
        enum State { Waiting, Running, Done, Cancelled };

        std::string bytes;
        Mix_Chunk* chunk = nullptr;
        std::string error;
        std::atomic<int> state{Waiting};

        void run();
        /// Once it is done or cancelled, which does not wait for a job that has not begun.
        void cancel();
        bool isDone() const { return state.load(std::memory_order_acquire) == Done; }
    };
    struct Entry {
        std::string file;
        /// Until the workers are done with it.
        std::shared_ptr<Decoding> decoding;
        std::shared_ptr<Mix_Chunk> chunk;
        std::string error;
    };

    /// The file's entry, now the latest; null for a file that cannot be read.
    Entry* entryFor(const std::string& file);
    void collect(Entry& entry);
    void keepWithinBudget();

    const Files& files_;
    Journal& journal_;
    WorkerPool& workers_;
    /// The latest comes first.
    std::list<Entry> entries_;
};

}  // namespace engine
