#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/later.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Files;
class WorkerPool;

/// What a character's files make: its data, or else which file is damaged and why, or nothing if one cannot be read.
struct SkeletonReading {
    std::shared_ptr<const SkeletonData> data;
    std::string damagedFile;
    std::string error;
};

/// Reads characters' files ahead on workers, so that the scene that first shows one need not wait for its parsing.
class SkeletonShelf {
public:
    SkeletonShelf(const Files& files, WorkerPool& workers) : files_(files), workers_(workers) {}

    /// Plans to read the two assets, with all lengths multiplied by `scale`. Files that are not there are left out.
    void readAhead(std::string_view jsonFile, std::string_view atlasFile, float scale = 1);
    /// Hands the workers what is planned. Until then a character that is asked for is read at once.
    void startReading();
    /// What was read ahead for those files, waiting for it if need be; it is not kept. Nothing if they were not read
    /// ahead, or could not be read.
    std::optional<SkeletonReading> take(std::string_view jsonFile, std::string_view atlasFile, float scale);

private:
    using Reading = Later<std::optional<SkeletonReading>>;
    using Key = std::tuple<std::string, std::string, float>;

    const Files& files_;
    WorkerPool& workers_;
    std::map<Key, Reading, std::less<>> readings_;
    std::vector<Reading> planned_;
};

/// Reads a character's files with `read`, which gives nothing for a file that it cannot read: first the atlas, then the
/// skeleton. Any thread may, with a `read` that it may call.
SkeletonReading readSkeleton(std::string_view jsonFile, std::string_view atlasFile, float scale,
                             const std::function<std::optional<std::string>(std::string_view file)>& read);

}  // namespace engine
