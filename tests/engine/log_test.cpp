/*
 * Captures stderr around log calls made before, during and after a switch to the Debug level;
 * debug lines outside it must be missing, while the first warning shows.
 */
#include "engine/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, DebugLinesShowOnlyWhenAskedFor) {
    testing::internal::CaptureStderr();
    logDebug("{} at {:f}", "down", 2.5f);
    logWarning("a {} warning", "first");
    const LogLevel before = setLogLevel(LogLevel::Debug);
    logDebug("{} at {:f}", "up", 2.5f);
    logError("an error");
    setLogLevel(before);
    logDebug("unseen");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: a first warning\nup at 2.500000\nerror: an error\n");
}

}  // namespace
}  // namespace engine
