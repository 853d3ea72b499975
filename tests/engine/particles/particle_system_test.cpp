/*
 * Runs particle systems through simulated time and judges them by particle count, by the colour at
 * a point and by the names reported as missing. A test names only the property list entries that
 * matter to it; the fixture stores the finished text as an asset, from which the new node loads.
 * Counts follow from 60 births a second and a life of one second, give or take one.
 */
#include "engine/particles/particle_system.h"

#include <fmt/core.h>

#include <map>

#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Values = std::map<std::string, std::string>;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// For half a second, 60 red squares a second that stay where they are born and live for one.
std::string propertyList(Values values = {}) {
    // merge leaves keys that are already present alone, so the caller's entries win: with a
    // duration of 0.02 passed in, the 0.5 here is not taken.
    values.merge(Values{{"textureFileName", "white.png"},
                        {"maxParticles", "60"},
                        {"duration", "0.5"},
                        {"particleLifespan", "1"},
                        {"startParticleSize", "20"},
                        {"finishParticleSize", "-1"},
                        {"startColorRed", "1"},
                        {"startColorAlpha", "1"},
                        {"finishColorRed", "1"},
                        {"finishColorAlpha", "1"}});
    std::string entries;
    for (const auto& [key, value] : values) entries += fmt::format("<key>{}</key><string>{}</string>", key, value);
    return "<plist><dict>" + entries + "</dict></plist>";
}

class Particles : public Stage {
protected:
    Particles() { addImage("white.png", Image({8, 8}, kWhite)); }

    ParticleSystem* addSystem(Node& parent, Values values = {}) {
        addAsset("test.plist", propertyList(std::move(values)));
        return parent.add<ParticleSystem>("test.plist");
    }
};

TEST_F(Particles, EmitForTheirDurationAndLeaveOnlyWhenAsked) {
    auto* staying = addSystem(scene());
    addSystem(scene())->setRemoveWhenFinished(true);
    pass(0.75s);
    // Half a second of 60 a second gives 30 particles. At 0.75 s the oldest is still younger than
    // its life of one second, so all remain, and so does the system that is to be removed. The
    // last dies at about 1.5 s, before the next check at 1.55 s.
    EXPECT_FALSE(staying->isEmitting());
    EXPECT_NEAR(staying->particleCount(), 30, 1);
    EXPECT_EQ(scene().children().size(), 2u);
    pass(0.8s);
    EXPECT_EQ(staying->particleCount(), 0);
    ASSERT_EQ(scene().children().size(), 1u);
    EXPECT_EQ(scene().children().front().get(), staying);
}

TEST_F(Particles, RunForEverStopAndRestart) {
    auto* system = addSystem(scene());
    system->setDuration(ParticleSystem::kEndless);
    pass(10s);
    EXPECT_NEAR(system->particleCount(), 59, 1);
    system->stop();
    pass(0.5s);
    EXPECT_NEAR(system->particleCount(), 30, 1);
    system->restart();
    pass(0.1s);
    // Restarting has to drop the living particles: 0.6 s after the stop about 24 old ones would be
    // left beside the 6 born in the last 0.1 s.
    EXPECT_NEAR(system->particleCount(), 6, 1);
}

TEST_F(Particles, FlyAtTheirAngleAndFall) {
    addSystem(scene(), {{"duration", "0.02"}, {"angle", "90"}, {"speed", "400"}, {"gravityx", "800"}})
        ->setPosition({100, 100});
    pass(0.5s);
    // After half a second the speed has carried the particle 400 * 0.5 = 200 up, and gravity 800 *
    // 0.25 / 2 = 100 to the right, to about (200, 300).
    EXPECT_THAT(colorAt({203, 300}), LooksLike(kRed));
    EXPECT_THAT(colorAt({100, 100}), LooksLike(kBlack));
}

TEST_F(Particles, TrailBehindAMovingScaledParentUnlessGrouped) {
    auto* tool = scene().add<Node>();
    tool->setScale(2);
    tool->setPosition({100, 100});
    auto* system = addSystem(*tool);
    system->setPosition({50, 0});
    pass(0.1s);
    tool->setY(400);
    frame();
    frame();
    // The parent's scale puts the system at x = 100 + 2 * 50 = 200 and widens its squares to 40,
    // from 180 to 220. Older particles stay at y = 100 while new ones appear at 400; once grouped,
    // all follow the parent.
    EXPECT_THAT(colorAt({217, 100}), LooksLike(kRed));
    EXPECT_THAT(colorAt({217, 400}), LooksLike(kRed));
    EXPECT_THAT(colorAt({223, 400}), LooksLike(kBlack));
    system->setGrouped(true);
    EXPECT_THAT(colorAt({200, 100}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({200, 400}), LooksLike(kRed));
}

TEST_F(Particles, TakeSizesAndColoursSetAfterLoading) {
    auto* system = addSystem(scene());
    system->setPosition({300, 300});
    system->setDuration(0.02s);
    system->setStartSize(100);
    system->setEndSize(300);
    system->setStartColor(kBlue);
    system->setEndColor(kBlue.withAlpha(0));
    pass(0.5s);
    // Halfway through its life the square is 200 wide, so its right edge is at 400, and its alpha
    // has fallen to about 128.
    EXPECT_THAT(colorAt({395, 300}), LooksLike(Color(0, 0, 128)));
    EXPECT_THAT(colorAt({405, 300}), LooksLike(kBlack));
}

TEST_F(Particles, AddTheirLightWhenTheFileSaysSo) {
    scene().add<ColorLayer>(kBlue);
    addSystem(scene(), {{"blendFuncDestination", "1"}})->setPosition({300, 300});
    pass(0.1s);
    EXPECT_THAT(colorAt({300, 300}), LooksLike(Color(255, 0, 255)));
}

TEST_F(Particles, BadFilesAreReportedAndGiveAFinishedSystem) {
    const Values files{{"text.plist", "hello"},
                       {"huge.plist", propertyList({{"maxParticles", "999999"}})},
                       {"nan.plist", propertyList({{"speed", "nan"}})},
                       {"lifeless.plist", propertyList({{"particleLifespan", "0"}})},
                       {"pictureless.plist", propertyList({{"textureFileName", "absent.png"}})}};
    for (const auto& [name, bytes] : files) {
        addAsset(name, bytes);
        scene().add<ParticleSystem>(name)->setRemoveWhenFinished(true);
    }
    scene().add<ParticleSystem>("absent.plist")->setRemoveWhenFinished(true);
    frame();
    EXPECT_TRUE(scene().children().empty());
    // The map is walked in the order of its keys, which fixes the order of the reports;
    // pictureless.plist is noted under the name of its picture.
    EXPECT_THAT(noted("missing"),
                ElementsAre("huge.plist", "lifeless.plist", "nan.plist", "absent.png", "text.plist", "absent.plist"));
}

TEST_F(Particles, SurviveTruncatedAndMutatedFiles) {
    borrowAsset("burst_sparkles.png");
    const std::string whole = readFile(builtAssetDir() / "ToolCompleteParticle.plist").value();
    const auto play = [&](const std::string& bytes) {
        addAsset("damaged.plist", bytes);
        auto* system = scene().add<ParticleSystem>("damaged.plist");
        pass(0.05s);
        system->drawTree({engine_.renderer}, kIdentity);
        const bool ran = system->particleCount() > 0;
        system->removeFromParent();
        return ran;
    };
    // Each of these lengths ends before the last closing tag, so the document is incomplete and
    // must yield no particles.
    for (std::size_t length = 0; length < whole.rfind('<'); length += 7) EXPECT_FALSE(play(whole.substr(0, length)));

    constexpr std::string_view kScraps[] = {"-", "9999", "e-40", "e38", "<", "&", "é", "0"};
    int survivors = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string bytes = whole;
        const std::size_t anywhere = rng().below(static_cast<int>(whole.size()));
        const std::size_t numberEnd = std::min(whole.find("</real>", anywhere), whole.size());
        // Odd rounds strike anywhere, even ones at or just before the end of a number, where a
        // scrap can change the value and leave the markup whole: 12.5 may become 12.5e38.
        bytes.replace(round % 2 ? anywhere : numberEnd - rng().below(4), rng().below(2), rng().pick(kScraps));
        survivors += play(bytes);
    }
    EXPECT_GT(survivors, 100) << "the mutations should reach beyond the XML parser";
}

}  // namespace
}  // namespace engine
