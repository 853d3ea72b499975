#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/later.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/seconds.h"

namespace engine {

class Files;
class Journal;
class PictureJob;
class WorkerPool;

/// Loads pictures by file name. It owns none: the users of a texture share it, and it goes with the last of them.
/// Workers decode the pictures; the main thread uploads them as they come in.
class TextureCache {
public:
    TextureCache(const Files& files, Renderer& renderer, Journal& journal, WorkerPool& workers)
        : files_(files), renderer_(renderer), journal_(journal), workers_(workers) {}

    /// Null for a missing file, or one whose header shows that it cannot be used; these are reported. The texture has
    /// its size at once and its pixels once they are uploaded. Files that are not assets are read anew each time.
    std::shared_ptr<Texture> load(std::string_view name);
    /// The picture's pixels in memory, for code that works on them.
    std::optional<Image> loadImage(std::string_view name) const;
    /// The picture's pixels, decoded on a worker and handed there to `then`, which may work on them further; an empty
    /// image stands for a missing or damaged file. A damaged file is reported once a step finds it decoded.
    Later<Image> loadImageLater(std::string_view name, std::function<Image(const Image&)> then);
    /// Forgets every texture; those in use stay with their users.
    void clear() { shared_.clear(); }

    /// How many bytes of pixels may be read ahead: on their own, and with the textures in use.
    struct AheadLimits {
        std::size_t ahead;
        std::size_t withTextures;
    };
    /// Has the workers decode, in this order, the pictures that the running scene may show later, so that `load` finds
    /// them ready to upload, while they fit within the limits: one that does not fit waits, and those after it, until
    /// there is room. What was read ahead before and is not on the list is let go. Only assets are read ahead, and a
    /// file that is missing or whose header is damaged is left for `load` to report.
    void readAhead(std::vector<std::string> names, AheadLimits limits);
    /// Reads the files of the pictures to read ahead and hands them to the workers, for about `time`. Once a frame.
    void stepReadAhead(Seconds time);
    /// The pixels that are read ahead, decoded or not, and not yet asked for, counted whole.
    std::size_t readAheadBytes() const;
    /// Called with each file that `load` starts to decode, being neither in use nor read ahead.
    std::function<void(std::string_view)> onDecode;

    /// Whether some picture that is still in use has not been uploaded.
    bool isLoading() const;
    /// Uploads the pictures that the workers have finished, in the order asked for, until `budget` is spent. Once a
    /// frame.
    void uploadFinished(Seconds budget);
    /// Waits for every picture on its way and uploads it.
    void finishLoading();

private:
    struct Coming {
        std::string name;
        std::weak_ptr<Texture> texture;
        std::shared_ptr<PictureJob> job;
    };

    /// Uploads the picture, or reports why it failed.
    void finish(const Coming& coming, Texture& texture);
    /// Reports the damaged files among those decoded, waiting for them all if need be.
    void reportDecoded(bool waiting);
    /// The texture of a picture read ahead, if it was; it is then no longer kept here.
    std::shared_ptr<Texture> takeReadAhead(std::string_view name);
    /// Reads the next file on the list that is worth reading ahead, if there is one.
    bool readNextAhead();

    const Files& files_;
    Renderer& renderer_;
    Journal& journal_;
    WorkerPool& workers_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> shared_;
    std::vector<Coming> coming_;
    struct Decoding {
        std::string name;
        Later<Image> image;
        /// Written by the worker before the image is ready.
        std::shared_ptr<std::string> error;
    };
    std::vector<Decoding> decoding_;

    /// A picture read ahead and not yet asked for.
    struct Ahead {
        PixelSize size;
        std::shared_ptr<PictureJob> job;
    };
    std::map<std::string, Ahead, std::less<>> ahead_;
    /// Still to read, last first.
    std::vector<std::string> toReadAhead_;
    /// The next to read ahead, once there is room for it.
    struct AheadFile {
        std::string name;
        std::string bytes;
        PixelSize size;
    };
    std::optional<AheadFile> waitingForRoom_;
    AheadLimits aheadLimits_{0, 0};
};

}  // namespace engine
