/*
 * Finds animations by name and fetches a skeleton's data, from the shelf if it has a reading and
 * otherwise from the files at once.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/journal.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_shelf.h"
#include "engine/storage/files.h"

namespace engine {

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                                     float scale) {
    auto reading = skeletonShelf().take(jsonFile, atlasFile, scale);
    if (!reading)
        reading = readSkeleton(jsonFile, atlasFile, scale, [](std::string_view file) { return files().read(file); });
    // A reading carries its error with it, so damage is reported here whichever way it came. The
    // data may then be null.
    if (!reading->damagedFile.empty()) journal().reportBadAsset(reading->damagedFile, reading->error);
    return reading->data;
}

}  // namespace engine
