#include "kit/skeleton/skeleton_cache.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/storage/settings.h"

namespace wedding {
namespace {

constexpr std::string_view kNextSlotKey = "SpineIndex";
/// The names of the kept atlases stand under numbered keys, and this key holds the next free number.
constexpr std::string_view kNextNumberKey = "SpineResetData";
constexpr int kFirstNumber = 1000;

std::string flagKey(std::string_view atlasFile) {
    return fmt::format("SpineDataFlag_{}", atlasFile);
}

std::string slotKey(std::string_view atlasFile) {
    return fmt::format("SpineDataIndexNumber_{}", atlasFile);
}

}  // namespace

void SkeletonCache::resetForLaunch() {
    // A damaged counter must not keep the launch busy for hours.
    const int lastNumber = std::min(settings().getInt(kNextNumberKey), kFirstNumber + kSlotCount - 1);
    for (int number = kFirstNumber; number <= lastNumber; ++number)
        settings().setBool(flagKey(settings().getString(std::to_string(number))), false);

    settings().setInt(kNextSlotKey, kFirstSlot);
    settings().setBool("IsAppOpenFirsTime_Spine", false);
    settings().setInt(kNextNumberKey, kFirstNumber);
    settings().flush();
    mydata = {};
}

std::shared_ptr<const SkeletonData> SkeletonCache::load(std::string_view jsonFile, std::string_view atlasFile,
                                                        float scale) {
    const bool flagged = settings().getBool(flagKey(atlasFile));
    if (flagged) {
        logDebug("{} Created From Cache Animations ", atlasFile);
        if (auto kept = find(atlasFile)) return kept;
    }
    auto data = loadSkeletonData(jsonFile, atlasFile, scale);
    if (data && !flagged) store(data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonCache::find(std::string_view atlasFile) const {
    const int slot = settings().getInt(slotKey(atlasFile));
    // A marker left over from another run may lead anywhere, even to another character.
    return isSlot(slot) && mydata[slot] && mydata[slot]->atlasFile == atlasFile ? mydata[slot] : nullptr;
}

void SkeletonCache::store(std::shared_ptr<const SkeletonData> data) {
    const int slot = settings().getInt(kNextSlotKey, kFirstSlot);
    if (!isSlot(slot)) return;
    const int number = settings().getInt(kNextNumberKey, kFirstNumber);

    settings().setBool(flagKey(data->atlasFile), true);
    settings().setInt(slotKey(data->atlasFile), slot);
    settings().setInt(kNextSlotKey, slot + 1);
    settings().setString(std::to_string(number), data->atlasFile);
    settings().setInt(kNextNumberKey, number + 1);
    // Saved in one go, so that no flag is ever on disk without the numbered key that clears it.
    settings().flush();
    mydata[slot] = std::move(data);
    logDebug("{} Created From File index", slot);
}

}  // namespace wedding
