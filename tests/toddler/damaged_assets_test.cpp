// The monkey plays a game whose files are missing or cut short.

#include <fmt/core.h>

#include <fstream>

#include "engine/storage/files.h"
#include "support/stage.h"
#include "toddler/playpen.h"
#include "toddler/way_back.h"

namespace toddler {
namespace {

namespace fs = std::filesystem;

class DamagedAssets : public testing::Test {
protected:
    /// Fills the folder with the assets. One in `oneIn` is missing or cut short, but no button on the way back.
    void copyAssets(int oneIn) {
        std::set<fs::path> files{fs::directory_iterator(builtAssetDir()), {}};
        for (const fs::path& file : files) {
            const fs::path copy = folder_.path() / file.filename();
            if (random_.below(oneIn) > 0 || isNeededToGetBack(file.filename().string()))
                fs::create_symlink(file, copy);
            else if (random_.below(2) == 0)
                std::ofstream(copy, std::ios::binary) << startOf(*readFile(file));
        }
    }

    static void playEveryScene(Playpen& playpen) {
        for (const std::string& scene : everyScene())
            playpen.play(scene, numberFromEnvironment("WEDDING_TODDLER_EVENTS", 100));
        EXPECT_THAT(playpen.noted("missing"), testing::Not(testing::IsEmpty()));
        fmt::print("{}\n", playpen.summary());
    }

    TemporaryFolder folder_;

private:
    /// As often a few bytes as most of the file.
    std::string startOf(const std::string& bytes) {
        const int longest = std::min(static_cast<int>(bytes.size()), 1 << random_.below(20));
        return bytes.substr(0, random_.below(std::max(longest, 1)));
    }

    Random random_{static_cast<std::uint32_t>(numberFromEnvironment("WEDDING_TODDLER_SEED", 1))};
};

TEST_F(DamagedAssets, WithSomeLostTheGamePlaysOn) {
    copyAssets(static_cast<int>(numberFromEnvironment("WEDDING_TODDLER_ONE_IN", 3)));
    Playpen playpen({.assetDir = folder_.path()});
    playEveryScene(playpen);
}

TEST_F(DamagedAssets, WithNoneLeftTheGameStillRuns) {
    Playpen playpen({.assetDir = folder_.path()});
    playpen.expectNoWayBack();
    playEveryScene(playpen);
}

}  // namespace
}  // namespace toddler
