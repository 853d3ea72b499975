#include "engine/skeleton/skeleton_shelf.h"

#include <array>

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
    auto job = std::make_shared<Job>();
    jobs_.insert_or_assign(Key{jsonFile, atlasFile, scale}, job);
    workers_.submit([job, json = std::string(jsonFile), atlas = std::string(atlasFile),
                     paths = std::array{*jsonPath, *atlasPath}, scale] {
        SkeletonReading reading = readSkeleton(
            json, atlas, scale, [&](std::string_view file) { return readFile(paths[file == json ? 0 : 1]); });
        if (reading.data || !reading.damagedFile.empty()) job->reading = std::move(reading);
        job->done.store(true, std::memory_order_release);
        job->done.notify_all();
    });
}

std::optional<SkeletonReading> SkeletonShelf::take(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    const auto found = jobs_.find(std::tuple{jsonFile, atlasFile, scale});
    if (found == jobs_.end()) return std::nullopt;
    const std::shared_ptr<Job> job = found->second;
    jobs_.erase(found);
    job->done.wait(false, std::memory_order_acquire);
    return std::move(job->reading);
}

SkeletonReading readSkeleton(std::string_view jsonFile, std::string_view atlasFile, float scale,
                             const std::function<std::optional<std::string>(std::string_view file)>& read) {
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
