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
};

}  // namespace engine
