/*
 * Checks a cache that keeps loaded skeleton data under its atlas name and records in the settings
 * which slot holds it. The settings outlive a run but the data does not, so resetForLaunch has to
 * clear the old markers before the first load, as the fixture does. The tests then damage those
 * markers and counters to see that a wrong one leads to a fresh load.
 */
#include "kit/skeleton/skeleton_cache.h"

#include <climits>

#include "support/puppet_stage.h"

namespace wedding {
namespace {

class SkeletonCacheTest : public PuppetStage {
protected:
    SkeletonCacheTest() { cache_.resetForLaunch(); }

    /// Loads the puppet under another atlas name.
    std::shared_ptr<const SkeletonData> load(const std::string& atlasFile) {
        addAsset(atlasFile, kAtlas);
        return cache_.load("puppet.json", atlasFile, 1);
    }
    // Data that is not kept is loaded twice, and both results live until the comparison is done,
    // so their addresses differ.
    bool isKept(const std::string& atlasFile) { return load(atlasFile) == load(atlasFile); }

    SkeletonCache cache_;
};

TEST_F(SkeletonCacheTest, KeepsDataByAtlasNameAndSavesWhere) {
    // A weak pointer does not keep the data alive, so it shows that the cache does.
    const std::weak_ptr first = load("a.atlas");
    load("b.atlas");
    ASSERT_FALSE(first.expired());
    // The atlas name alone is the key: the other file name does not matter on a hit.
    EXPECT_EQ(cache_.load("another.json", "a.atlas", 1), first.lock());

    // Read anew from the files, so this sees what was really saved.
    const Settings saved(files());
    EXPECT_TRUE(saved.getBool("SpineDataFlag_a.atlas"));
    EXPECT_EQ(saved.getInt("SpineDataIndexNumber_a.atlas"), 1);
    EXPECT_EQ(saved.getInt("SpineDataIndexNumber_b.atlas"), 2);
    EXPECT_EQ(saved.getString("1000"), "a.atlas");
    EXPECT_EQ(saved.getString("1001"), "b.atlas");
    EXPECT_EQ(saved.getInt("SpineIndex"), 3);
    EXPECT_EQ(saved.getInt("SpineResetData"), 1002);
}

TEST_F(SkeletonCacheTest, ALaunchClearsTheLastRunsMarkers) {
    EXPECT_TRUE(settings().getBool("SpineDataFlag_", true)) << "the very first launch writes no flag";
    load("a.atlas");
    load("b.atlas");
    cache_.resetForLaunch();

    const Settings saved(files());
    // The default of true tells a flag stored as false from one that is missing.
    for (const char* key :
         {"SpineDataFlag_a.atlas", "SpineDataFlag_b.atlas", "SpineDataFlag_", "IsAppOpenFirsTime_Spine"})
        EXPECT_FALSE(saved.getBool(key, true)) << key;
    EXPECT_EQ(saved.getInt("SpineResetData"), 1000);
    EXPECT_TRUE(isKept("b.atlas"));
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_b.atlas"), 1);
}

TEST_F(SkeletonCacheTest, ADamagedCounterVisitsOnlyThePossibleKeys) {
    for (const std::string number : {"1199", "1200"}) {
        settings().setString(number, number);
        settings().setBool("SpineDataFlag_" + number, true);
    }
    // The names are listed under 1000 to 1199, so even this counter must not lead the reset to
    // 1200.
    settings().setInt("SpineResetData", INT_MAX);
    cache_.resetForLaunch();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_1199"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_1200"));
}

TEST_F(SkeletonCacheTest, ALeftOverMarkerIsAMissWhereverItLeads) {
    load("a.atlas");
    settings().setBool("SpineDataFlag_b.atlas", true);
    for (const int slot : {-1, 0, 1, 2, 200, INT_MAX}) {
        settings().setInt("SpineDataIndexNumber_b.atlas", slot);
        // Slot 1 holds the data of a.atlas, which must not be handed out as that of b.atlas.
        EXPECT_EQ(load("b.atlas")->atlasFile, "b.atlas") << slot;
        EXPECT_FALSE(isKept("b.atlas")) << slot;
    }
}

TEST_F(SkeletonCacheTest, KeepsNeitherAFailureNorMoreThanItHasRoomFor) {
    EXPECT_EQ(cache_.load("absent.json", "puppet.atlas", 1), nullptr);
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);

    settings().setInt("SpineIndex", 199);
    EXPECT_TRUE(isKept("last.atlas"));
    const auto extra = load("extra.atlas");
    // The last slot, 199, is taken, so the caller is the sole owner.
    EXPECT_EQ(extra.use_count(), 1);
    EXPECT_FALSE(settings().getBool("SpineDataFlag_extra.atlas"));
}

}  // namespace
}  // namespace wedding
