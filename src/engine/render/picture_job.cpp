/*
 * Decodes on a worker and hands the outcome to the waiting thread through `done_`.
 */
#include "engine/render/picture_job.h"

#include "engine/render/image.h"

namespace engine {

void PictureJob::run() {
    if (!abandoned_.load(std::memory_order_relaxed)) picture_ = prepare();
    bytes_ = {};
    // The release pairs with the acquire in `await` and `isDone`: whoever reads true also sees the
    // finished picture and error, so this store must follow them.
    done_.store(true, std::memory_order_release);
    done_.notify_all();
}

std::optional<StoredPicture> PictureJob::prepare() {
    auto image = Image::decode(bytes_, error_);
    if (!image) return std::nullopt;
    if (image->size() != size_) {
        error_ = "its size is not the one that its header gives";
        return std::nullopt;
    }
    return StoredPicture(std::move(*image));
}

StoredPicture* PictureJob::await() {
    done_.wait(false, std::memory_order_acquire);
    return picture_ ? &*picture_ : nullptr;
}

}  // namespace engine
