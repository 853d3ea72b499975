#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// Decodes a picture file's bytes and makes it ready for the graphics card, on a worker, for a texture on the main
/// thread to take over. The two share nothing else.
class PictureJob {
public:
    /// `size` is what the file's header claims; a picture of another size is refused.
    PictureJob(std::string bytes, PixelSize size) : bytes_(std::move(bytes)), size_(size) {}

    /// On a worker. Does no work once abandoned.
    void run();
    /// Says that nobody waits for the picture any more.
    void abandon() { abandoned_.store(true, std::memory_order_relaxed); }

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    /// Waits for `run` to end; then the picture, or null with `error()` saying why.
    StoredPicture* await();
    /// Once done.
    const std::string& error() const { return error_; }

private:
    std::optional<StoredPicture> prepare();

    std::string bytes_;
    PixelSize size_;
    std::optional<StoredPicture> picture_;
    std::string error_;
    std::atomic<bool> abandoned_{false};
    std::atomic<bool> done_{false};
};

}  // namespace engine
