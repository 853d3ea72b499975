/*
 * Reads picture files on the calling thread, has workers decode them and uploads the results
 * within a time budget. `load` hands out a texture at once and notes it with its job in `coming_`;
 * `uploadFinished` or `finishLoading` later settles it and reports a failed decode. Pictures read
 * ahead wait in `ahead_` as bare jobs, with no texture, until `load` claims them. Textures are
 * held here by weak pointers, so a picture nobody uses any more is dropped instead of uploaded.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/journal.h"
#include "engine/render/picture_job.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/worker_pool.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::load(std::string_view name) {
    // An entry may outlive its texture; the lock then fails, and a later load of that asset
    // overwrites it.
    if (const auto known = shared_.find(name); known != shared_.end()) {
        if (auto texture = known->second.lock()) return texture;
    }
    if (auto texture = takeReadAhead(name)) return texture;
    auto bytes = files_.read(name);
    if (!bytes) return nullptr;
    std::string error;
    // The size comes from the header alone, so the texture can report it while the pixels are
    // still being decoded.
    const std::optional<PixelSize> size = Image::measure(*bytes, error);
    if (!size) {
        journal_.reportBadAsset(name, error);
        return nullptr;
    }
    if (std::max(size->width, size->height) > renderer_.maxTextureSide()) {
        journal_.reportBadAsset(name, "it is too large for the graphics driver");
        return nullptr;
    }
    auto job = std::make_shared<PictureJob>(std::move(*bytes), *size);
    workers_.submit([job] { job->run(); });
    auto texture = std::make_shared<Texture>(renderer_, *size, std::string(name), job);
    // The job is kept beside the texture because `finish` reads its error after the texture has
    // let go of it.
    coming_.push_back({std::string(name), texture, std::move(job)});
    if (files_.isAsset(name)) shared_.insert_or_assign(std::string(name), texture);
    if (onDecode) onDecode(name);
    return texture;
}

std::shared_ptr<Texture> TextureCache::takeReadAhead(std::string_view name) {
    const auto found = ahead_.find(name);
    if (found == ahead_.end()) return nullptr;
    // Moved out before the entry is erased, which would end the job's place in the map.
    auto [size, job] = std::move(found->second);
    ahead_.erase(found);
    auto texture = std::make_shared<Texture>(renderer_, size, std::string(name), job);
    coming_.push_back({std::string(name), texture, std::move(job)});
    // Needs no check for assets, since `readNextAhead` lets nothing else in.
    shared_.insert_or_assign(std::string(name), texture);
    return texture;
}

void TextureCache::readAhead(std::vector<std::string> names, AheadLimits limits) {
    std::erase_if(ahead_, [&](const auto& entry) {
        if (std::ranges::find(names, entry.first) != names.end()) return false;
        entry.second.job->abandon();
        return true;
    });
    aheadLimits_ = limits;
    // Names are taken from the back, so the list a, b, c is stored as c, b, a and a comes first.
    std::ranges::reverse(names);
    toReadAhead_ = std::move(names);
    // A file already read but still waiting is dropped; if it is on the new list, it is read again
    // in its new place.
    waitingForRoom_.reset();
}

// The clock is looked at between files, so one slow read can overrun the time, and a time of zero
// does nothing. A picture without room stays in `waitingForRoom_`, which saves reading its file
// again next frame.
void TextureCache::stepReadAhead(Seconds time) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(time);
    while (Clock::now() < deadline) {
        if (!waitingForRoom_ && !readNextAhead()) return;
        // The list is in order of need: what follows waits.
        const PixelSize size = waitingForRoom_->size;
        // The candidate is counted in: 1024 by 512 pixels add 2097152 bytes to what is already
        // ahead, and reaching a limit exactly is still allowed.
        const std::size_t ahead = readAheadBytes() + 4 * static_cast<std::size_t>(size.width) * size.height;
        if (ahead > aheadLimits_.ahead || renderer_.textureBytes() + ahead > aheadLimits_.withTextures) return;
        auto job = std::make_shared<PictureJob>(std::move(waitingForRoom_->bytes), size);
        workers_.submit([job] { job->run(); });
        ahead_.insert_or_assign(std::move(waitingForRoom_->name), Ahead{size, std::move(job)});
        waitingForRoom_.reset();
    }
}

bool TextureCache::readNextAhead() {
    while (!toReadAhead_.empty()) {
        std::string name = std::move(toReadAhead_.back());
        toReadAhead_.pop_back();
        const auto known = shared_.find(name);
        const bool inUse = known != shared_.end() && !known->second.expired();
        // Skips what `load` would find without decoding, and what cannot be read ahead; neither
        // leaves a note in the journal.
        if (inUse || ahead_.contains(name) || !files_.isAsset(name) || !files_.exists(name)) continue;
        auto bytes = files_.read(name);
        std::string error;
        const std::optional<PixelSize> size = bytes ? Image::measure(*bytes, error) : std::nullopt;
        if (!size || std::max(size->width, size->height) > renderer_.maxTextureSide()) continue;
        waitingForRoom_ = AheadFile{std::move(name), std::move(*bytes), *size};
        return true;
    }
    return false;
}

std::size_t TextureCache::readAheadBytes() const {
    std::size_t bytes = 0;
    // Decoding takes the whole picture at first, and the heap keeps that room for a while.
    for (const auto& [name, ahead] : ahead_)
        bytes += 4 * static_cast<std::size_t>(ahead.size.width) * ahead.size.height;
    return bytes;
}

std::optional<Image> TextureCache::loadImage(std::string_view name) const {
    const auto bytes = files_.read(name);
    if (!bytes) return std::nullopt;
    std::string error;
    auto image = Image::decode(*bytes, error);
    if (!image) journal_.reportBadAsset(name, error);
    return image;
}

Later<Image> TextureCache::loadImageLater(std::string_view name, std::function<Image(const Image&)> then) {
    auto bytes = files_.read(name);
    // Without a file there is nothing to decode, so `then` runs right here on the calling thread,
    // not on a worker.
    if (!bytes) return Later<Image>(then(Image{}));
    // Shared between the worker, which writes it, and the entry in `decoding_`, which is read once
    // the image is ready.
    auto error = std::make_shared<std::string>();
    Later<Image> image(workers_, [bytes = std::move(*bytes), then = std::move(then), error] {
        return then(Image::decode(bytes, *error).value_or(Image{}));
    });
    decoding_.push_back({std::string(name), image, std::move(error)});
    return image;
}

void TextureCache::reportDecoded(bool waiting) {
    std::erase_if(decoding_, [&](const Decoding& decoding) {
        // Blocks until the worker is done, so with `waiting` the list ends up empty.
        if (waiting) decoding.image.get();
        if (!decoding.image.isReady()) return false;
        if (!decoding.error->empty()) journal_.reportBadAsset(decoding.name, *decoding.error);
        return true;
    });
}

bool TextureCache::isLoading() const {
    return std::ranges::any_of(coming_, [](const Coming& coming) { return !coming.texture.expired(); });
}

void TextureCache::uploadFinished(Seconds budget) {
    reportDecoded(false);
    if (coming_.empty()) return;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(budget);
    std::erase_if(coming_, [&](const Coming& coming) {
        const auto texture = coming.texture.lock();
        if (!texture) return true;
        // A picture still being decoded does not hold up those behind it. Once the time is up the
        // rest stay listed, though entries whose texture is gone are still removed.
        if (!coming.job->isDone() || Clock::now() > deadline) return false;
        finish(coming, *texture);
        return true;
    });
}

void TextureCache::finishLoading() {
    reportDecoded(true);
    if (coming_.empty()) return;
    // The list is emptied first and walked as a separate one. `finish` waits for each job, so
    // unlike in `uploadFinished` nothing is put back.
    for (const Coming& coming : std::exchange(coming_, {})) {
        if (const auto texture = coming.texture.lock()) finish(coming, *texture);
    }
}

void TextureCache::finish(const Coming& coming, Texture& texture) {
    // Settling waits for the job, so its error is final when it is read below.
    texture.settle();
    if (!coming.job->error().empty()) journal_.reportBadAsset(coming.name, coming.job->error());
}

}  // namespace engine
