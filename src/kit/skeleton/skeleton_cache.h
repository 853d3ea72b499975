#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"
#include "kit/prelude.h"

namespace wedding {

/// Keeps the parsed data of each character for the rest of the run, under the name of its atlas file. The settings
/// store records which atlas lies in which slot.
class SkeletonCache {
public:
    /// Clears the last run's markers from the settings store and restarts its counters.
    void resetForLaunch();
    /// The data kept for that atlas, whatever the JSON file and the scale; or else that of the files, which is kept
    /// while there is room. Null for a missing or damaged file.
    std::shared_ptr<const SkeletonData> load(std::string_view jsonFile, std::string_view atlasFile, float scale);

private:
    /// Slot 0 is never used.
    static constexpr int kFirstSlot = 1;
    static constexpr int kSlotCount = 200;

    static bool isSlot(int number) { return number >= kFirstSlot && number < kSlotCount; }
    std::shared_ptr<const SkeletonData> find(std::string_view atlasFile) const;
    void store(std::shared_ptr<const SkeletonData> data);

    std::array<std::shared_ptr<const SkeletonData>, kSlotCount> mydata;
};

}  // namespace wedding
