/*
 * Opens two addresses at counted frames and reads from the journal which calls went through.
 */
#include "engine/engine.h"

#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Links = Stage;

TEST_F(Links, AnAddressOpensAgainOnlyTwoSecondsAfterItLastOpened) {
    const auto frames = [this](int count) { pass(count * 1s / 60.0); };
    openUrl("https://example.org/a");
    frames(2);  // a double tap
    openUrl("https://example.org/a");
    openUrl("https://example.org/b");
    frames(117);
    // Frame 119 is just too early and frame 120 is on time, so refused calls do not restart the
    // wait. The other address opened at frame 2 and is still refused at 120.
    openUrl("https://example.org/a");
    frames(1);
    openUrl("https://example.org/a");
    openUrl("https://example.org/b");
    EXPECT_THAT(noted("url"), ElementsAre("https://example.org/a", "https://example.org/b", "https://example.org/a"));
}

}  // namespace
}  // namespace engine
