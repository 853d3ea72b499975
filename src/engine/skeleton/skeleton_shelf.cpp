/*
 * Parses a character's atlas and skeleton on worker threads and hands each result over once. A
 * pair of files passes through `readAhead`, which resolves the paths and queues a reading, then
 * `startReading`, which gives the queue to the workers, and finally `take`, which removes the
 * entry and waits for its result. The map and the queue both hold the reading in between.
 */
#include "engine/skeleton/skeleton_shelf.h"

#include <array>
#include <utility>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/format_error.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/storage/files.h"
#include "engine/worker_pool.h"

namespace engine {

void SkeletonShelf::readAhead(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    const auto jsonPath = files_.isAsset(jsonFile) ? files_.find(jsonFile) : std::nullopt;
    const auto atlasPath = files_.isAsset(atlasFile) ? files_.find(atlasFile) : std::nullopt;
    if (!jsonPath || !atlasPath) return;
    // Owns copies of the names and paths, since the caller's views may be gone when it runs, and
    // touches neither `files_` nor the shelf.
    const Reading reading([json = std::string(jsonFile), atlas = std::string(atlasFile),
                           paths = std::array{*jsonPath, *atlasPath}, scale]() -> std::optional<SkeletonReading> {
        SkeletonReading reading = readSkeleton(
            json, atlas, scale, [&](std::string_view file) { return readFile(paths[file == json ? 0 : 1]); });
        // A damaged file is a result worth keeping, with its message; an unreadable one becomes
        // nothing.
        if (reading.data || !reading.damagedFile.empty()) return reading;
        return std::nullopt;
    });
    readings_.insert_or_assign(Key{jsonFile, atlasFile, scale}, reading);
    planned_.push_back(reading);
}

void SkeletonShelf::startReading() {
    // Emptying the queue first keeps a second call from handing over the same readings again.
    for (const Reading& reading : std::exchange(planned_, {})) reading.giveTo(workers_);
}

std::optional<SkeletonReading> SkeletonShelf::take(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    const auto found = readings_.find(std::tuple{jsonFile, atlasFile, scale});
    if (found == readings_.end()) return std::nullopt;
    // Copied out because `erase` destroys the map's own.
    Reading reading = found->second;
    readings_.erase(found);
    return std::move(reading.get());
}

SkeletonReading readSkeleton(std::string_view jsonFile, std::string_view atlasFile, float scale,
                             const std::function<std::optional<std::string>(std::string_view file)>& read) {
    // Follows the parsing, so that the handler below can name the file at fault.
    std::string_view reading = atlasFile;
    try {
        const auto atlasText = read(atlasFile);
        if (!atlasText) return {};
        const Atlas atlas = parseAtlas(*atlasText);
        reading = jsonFile;
        const auto jsonText = read(jsonFile);
        if (!jsonText) return {};
        SkeletonData data = parseSkeleton(*jsonText, atlas, scale);
        data.jsonFile = jsonFile;
        data.atlasFile = atlasFile;
        return {std::make_shared<const SkeletonData>(std::move(data))};
    } catch (const FormatError& error) {
        return {nullptr, std::string(reading), error.what()};
    }
}

}  // namespace engine
