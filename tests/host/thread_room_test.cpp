#include "engine/platform/thread_room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/startup_error.h"
#include "support/address_space.h"

namespace engine {
namespace {

// With room for two threads' stacks and a half, two more threads fit and a third does not, which the game says in
// words for the user.
TEST(ThreadRoom, ALimitOnMemoryHoldsTheStacksThatFitAndRefusesOneMoreInWords) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than a limit leaves";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto refusesOnlyTheThird = [] {
        leaveRoom(threadStackSize() * 5 / 2);
        requireRoomForThreads(2);
        try {
            requireRoomForThreads(3);
        } catch (const StartupError& error) {
            std::fputs(error.what(), stderr);
            return true;
        }
        return false;
    };
    EXPECT_EXIT(std::_Exit(refusesOnlyTheThird() ? EXIT_SUCCESS : EXIT_FAILURE), testing::ExitedWithCode(EXIT_SUCCESS),
                testing::StartsWith("the game cannot start its threads (their stacks need "));
}

}  // namespace
}  // namespace engine
