/*
 * Feeds damaged text to the skeleton and atlas parsers, and damaged files to the loader, to check
 * that bad input ends in a stated reason or an empty node. The parser tests go through refusal(),
 * which parses, plays and draws, and returns an empty string on success, so one call serves both
 * the tests that expect a message and the one that counts survivors. The loading tests use real
 * files and read the faults from noted("missing").
 */
#include "engine/skeleton/format_error.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_shelf.h"
#include "support/puppet_stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Changes the first match alone. If the text does not hold it, find() gives npos and replace()
// throws std::out_of_range, so a row that no longer fits the sample text fails loudly instead of
// testing nothing.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    return std::string(text).replace(text.find(from), from.size(), to);
}

class SkeletonFilesTest : public PuppetStage {
protected:
    /// Parses the two texts, and plays and draws all that they hold. Returns why they were refused, if they were.
    std::string refusal(std::string_view json, std::string_view atlas) {
        try {
            exercise(parseSkeleton(json, parseAtlas(atlas)));
            // Reached when parsing, playing and drawing all went through. An exception of another
            // type than FormatError is not caught here and fails the test.
            return {};
        } catch (const FormatError& error) {
            return error.what();
        }
    }

    void exercise(SkeletonData data) {
        // A mutated atlas may name any page, so all of them are pointed at the one real image,
        // with its true size. Otherwise a changed file name would keep the drawing code from being
        // tried.
        std::ranges::fill(data.pages, AtlasPage{"puppet.png", page_->pixelSize()});
        auto* skeleton = scene().add<SkeletonAnimation>(std::make_shared<SkeletonData>(std::move(data)));
        int track = 0;
        // With a track to itself, no animation replaces another, and looping keeps them running
        // through all three steps, 1.2 s in all.
        for (const Animation& each : skeleton->data().animations) skeleton->setAnimation(track++, each.name, true);
        skeleton->setScale(0.05f);
        for (int i = 0; i < 3; ++i) {
            engine_.step(0.4s);
            skeleton->drawTree({engine_.renderer}, kIdentity);
            skeleton->boundingBox();
        }
        // Keeps thousands of mutants from piling up in the scene.
        skeleton->removeFromParent();
    }

    std::string mutated(std::string_view original) {
        constexpr std::string_view kTelling = "0123456789-e.,:\"[]{} \n";
        std::string text(original);
        // A change removes up to two letters and puts up to two copies of one letter in their
        // place: none for two inserts, two for none deletes, one for one swaps. Near the end
        // replace() removes just what is left. Three changes take away six letters at most, so a
        // longer text never becomes empty.
        for (int changes = rng().between(1, 3); changes > 0; --changes) {
            const int place = rng().below(static_cast<int>(text.size()));
            // Seven times in eight the letter is one that the formats themselves use, which gets
            // further into the parsers; otherwise it is any byte, even one that is not valid
            // UTF-8.
            const char letter = rng().below(8) ? rng().pick(kTelling) : static_cast<char>(rng().next());
            text.replace(place, rng().below(3), rng().below(3), letter);
        }
        return text;
    }

    // Held for the whole test, so the texture stays loaded while nodes come and go.
    std::shared_ptr<Texture> page_ = textures().load("puppet.png");
};

TEST_F(SkeletonFilesTest, SaysWhatIsWrongWithADamagedFile) {
    struct Damage {
        std::string from, to, reason;
    };
    // A row makes one edit and names part of the message it must cause. Two rows are still
    // well-formed JSON: 1e300 is a number no float can hold, and the 100,000 nested arrays would
    // exhaust the stack of a reader that recursed without limit.
    const Damage inJson[] = {
        {R"("parent": "root")", R"("parent": "hand")", "no bone \"hand\""},
        {R"("attachment": "flag")", R"("attachment": "cape")", "no attachment \"cape\""},
        {R"("name": "bare")", R"("name": "cape")", "no attachment \"cape\""},
        {R"("path": "dot")", R"("path": "spot")", "no region \"spot\""},
        {R"("path": "dot")", R"("type": "mesh")", "not a plain picture"},
        {R"("Eye_L": {"color")", R"("Nose": {"color")", "no slot \"Nose\""},
        {R"("rotate")", R"("shear")", "no timeline \"shear\""},
        {"0000ffff", "0000ffzz", "not a colour"},
        {R"("time": 0.75)", R"("time": 0.1)", "out of order"},
        {R"("y": 100)", R"("y": 1e300)", "too large"},
        {R"("y": 100)", R"("y": "high")", "must be number"},
        {"[0.8, 0, 1, 1]", "[0.8]", "out of range"},
        {R"("root")", std::string(100'000, '[') + std::string(100'000, ']'), "must be string"},
    };
    for (const auto& [from, to, reason] : inJson)
        EXPECT_THAT(refusal(replaced(kJson, from, to), kAtlas), HasSubstr(reason));

    // At 25 on a page 32 wide, 7 pixels remain, too few for the region. 2147483647 is the largest
    // 32-bit int, so adding a width to it would overflow; it has to be refused while the number is
    // being read.
    const Damage inAtlas[] = {
        {"xy: 20, 12", "xy: 25, 12", "does not lie on the page"},
        {"size: 8, 8", "size: 0, 8", "does not lie on the page"},
        {"xy: 20, 12", "xy: 2147483647, 12", "two whole numbers"},
        {"xy: 20, 12", "xy: 20", "two whole numbers"},
        {"rotate: false", "rotate: true", "turned or trimmed"},
        {"orig: 16, 8", "orig: 20, 8", "turned or trimmed"},
    };
    for (const auto& [from, to, reason] : inAtlas)
        EXPECT_THAT(refusal(kJson, replaced(kAtlas, from, to)), HasSubstr(reason));
}

TEST_F(SkeletonFilesTest, SurvivesTruncatedAndMutatedFiles) {
    // No prefix of the JSON is complete, provided the text ends with its closing brace: a line
    // break after it would make the longest prefix valid.
    for (std::size_t length = 0; length < kJson.size(); ++length)
        EXPECT_NE(refusal(kJson.substr(0, length), kAtlas), "") << length;
    // Stops with two letters missing, so the atlas that lacks just its last letter is not tried.
    for (std::size_t length = 0; length + 1 < kAtlas.size(); ++length)
        EXPECT_NE(refusal(kJson, kAtlas.substr(0, length)), "") << length;

    int played = 0;
    for (int round = 0; round < 1500; ++round) {
        // A refusal counts as 0 and a mutant that played as 1. Of the 3000 mutants, more than 300
        // have to play.
        played += refusal(mutated(kJson), kAtlas).empty();
        played += refusal(kJson, mutated(kAtlas)).empty();
    }
    EXPECT_GT(played, 300) << "too few mutants get past the parsers to try what comes after";
}

using SkeletonLoadingTest = PuppetStage;

TEST_F(SkeletonLoadingTest, ABadFileGivesAnEmptyNodeAndIsTheOnlyThingReported) {
    const auto expectEmptyFor = [&](const std::string& file) {
        // Forgets earlier notes, so the check below sees the faults of this one puppet.
        entries_.clear();
        auto* puppet = addPuppet();
        puppet->setAnimation(1, "Idle", true);
        frame();
        EXPECT_THAT(noted("missing"), ElementsAre(file));
        EXPECT_TRUE(puppet->boundingBox().isEmpty());
        EXPECT_THAT(puppet->shownSlots(), IsEmpty());
        // In the setup pose this point is red.
        EXPECT_EQ(colorAt({50, 110}), kBlack);
    };
    // The picture can be read, but it is smaller than the page the atlas describes.
    addImage("puppet.png", Image({8, 8}, kRed));
    expectEmptyFor("puppet.png");
    // The order matters, as removed files stay removed. While puppet.json is tried the image is
    // already gone, and while puppet.atlas is tried both others are, yet one file is reported:
    // loading stops at the first fault, atlas before JSON before image.
    for (const std::string file : {"puppet.png", "puppet.json", "puppet.atlas"}) {
        addAsset(file, "damaged");
        expectEmptyFor(file);
        std::filesystem::remove(assets_.path() / file);
        expectEmptyFor(file);
    }
}

TEST_F(SkeletonLoadingTest, ACharacterReadAheadIsTheSameAndADamagedOneIsReportedOnlyWhenAskedFor) {
    skeletonShelf().readAhead("puppet.json", "puppet.atlas");
    const auto ahead = loadSkeletonData("puppet.json", "puppet.atlas");
    const auto asked = loadSkeletonData("puppet.json", "puppet.atlas");
    ASSERT_TRUE(ahead && asked);
    // The character read ahead is handed over once; the second call builds another with the same
    // contents.
    EXPECT_NE(ahead, asked);
    EXPECT_EQ(ahead->bones.size(), asked->bones.size());
    EXPECT_EQ(ahead->animations.size(), asked->animations.size());
    EXPECT_EQ(ahead->jsonFile, "puppet.json");

    addAsset("puppet.json", "damaged");
    skeletonShelf().readAhead("puppet.json", "puppet.atlas");
    EXPECT_THAT(noted("missing"), IsEmpty());
    EXPECT_FALSE(loadSkeletonData("puppet.json", "puppet.atlas"));
    EXPECT_THAT(noted("missing"), ElementsAre("puppet.json"));
}

TEST_F(SkeletonLoadingTest, ThePageGoesWithTheLastNodeThoughTheDataStays) {
    const auto data = loadSkeletonData("puppet.json", "puppet.atlas");
    // Measured with the data already loaded, so the rise is due to the node alone.
    const std::size_t before = engine_.renderer.textureBytes();
    auto node = makeNode<SkeletonAnimation>(data);
    EXPECT_GT(engine_.renderer.textureBytes(), before);
    node.reset();
    EXPECT_EQ(engine_.renderer.textureBytes(), before);
}

TEST_F(SkeletonLoadingTest, AFurtherPageLoadsWithTheSkeletonAndShowsWhenSomethingOnItDoes) {
    addImage("hats.png", Image({4, 4}, kRed));
    addAsset("hatter.atlas", std::string(kAtlas) + "\nhats.png\nsize: 4,4\nformat: RGBA8888\nhat\nxy: 0,0\nsize: 4,4");
    // The last two digits of the colour are its alpha, so the hat starts out clear. It covers 30
    // to 70 both ways, around the point tested below.
    addAsset("hatter.json", R"({"bones": [{"name": "root"}],
        "slots": [{"name": "hat", "bone": "root", "attachment": "hat", "color": "ffffff00"}],
        "skins": {"default": {"hat": {"hat": {"x": 50, "y": 50, "width": 40, "height": 40}}}}})");
    const std::size_t before = engine_.renderer.textureBytes();
    auto* hatter = scene().add<SkeletonAnimation>(loadSkeletonData("hatter.json", "hatter.atlas"));
    // Both pages at four bytes a pixel, (768 + 16) * 4 = 3136, although nothing on the second
    // shows yet.
    EXPECT_EQ(engine_.renderer.textureBytes(), before + (32 * 24 + 4 * 4) * 4);
    EXPECT_EQ(colorAt({50, 50}), kBlack);
    hatter->findSlot("hat")->setAlpha(1);
    EXPECT_EQ(colorAt({50, 50}), kRed);
}

TEST_F(SkeletonLoadingTest, ReadsWhatTheArtBuildWrites) {
    for (const char* file : {"main.json", "main.atlas", "main_atlas.png"}) borrowAsset(file);
    auto* bride = scene().add<SkeletonAnimation>(loadSkeletonData("main.json", "main.atlas"));
    bride->setAnimation(1, "Idle", true);
    pass(0.5s);
    EXPECT_THAT(noted("missing"), IsEmpty());
    EXPECT_NE(colorAt(bride->boundingBox().center()), kBlack);
}

}  // namespace
}  // namespace engine
