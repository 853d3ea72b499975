/*
 * Checks that the pool runs jobs on a few threads of its own, sizes itself by the cores it may
 * use, ends in order and calls a hook after quiet spells. Latches fix the timing where a job can
 * signal; sleeps stand in where the pool offers nothing to wait on. In the first two tests the
 * pool lives in an inner scope, so closing it joins the workers before the results are read. Two
 * tests change limits of the system: one restores its core set, the other works in a child
 * process.
 */
#include "engine/worker_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <latch>
#include <mutex>
#include <set>

#include "engine/platform/startup_error.h"
#include "support/address_space.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPoolTest, RunsEveryJobOnThreadsOfItsOwn) {
    constexpr int kJobs = 200;
    std::latch done(kJobs);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        WorkerPool pool(3);
        for (int job = 0; job < kJobs; ++job) {
            pool.submit([&] {
                {
                    const std::scoped_lock lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                done.count_down();
            });
        }
        // Ending the pool drops jobs that have not begun, so all 200 must be through before the
        // scope closes.
        done.wait();
    }
    // A quick worker may take several jobs, or even all of them, so three is an upper bound.
    EXPECT_LE(threads.size(), 3u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

TEST(WorkerPoolTest, EndingWaitsForTheJobsThatRunAndDropsTheOthers) {
    std::atomic<bool> finished = false;
    std::atomic<int> started = 0;
    std::latch running(1);
    {
        WorkerPool pool(1);
        pool.submit([&] {
            running.count_down();
            std::this_thread::sleep_for(100ms);
            finished = true;
        });
        for (int job = 0; job < 10; ++job) pool.submit([&] { ++started; });
        // Without this wait the pool could end with the first job still queued and drop it along
        // with the ten.
        running.wait();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(started, 0);
}

TEST(WorkerPoolTest, CountsOnlyTheCoresItMayUse) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    // The core this thread runs on now is sure to be one it is allowed to use.
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(WorkerPool().size(), 1);
    sched_setaffinity(0, sizeof(all), &all);
    EXPECT_EQ(WorkerPool().size(), CPU_COUNT(&all));
}

// Linux keeps one entry per thread of the process in this directory; the empty braces make the end
// iterator.
std::ptrdiff_t threadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

// With memory for two threads' stacks, a pool of many starts two and is refused the third. It ends those two before it
// is gone, since they work for it, and says why in words for the user.
TEST(WorkerPoolTest, APoolThatTheSystemRefusesAThreadEndsThoseThatStartedAndSaysWhy) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than a limit leaves";
#endif
    // This style starts the test binary afresh for the child, so the limit on its memory does not
    // reach later tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endsThoseThatStarted = [] {
        const std::ptrdiff_t before = threadCount();
        leaveRoom(threadStackSize() * 5 / 2);
        { const WorkerPool fits(2); }
        try {
            const WorkerPool pool(64);
        } catch (const StartupError& error) {
            std::fputs(error.what(), stderr);
            return threadCount() == before;
        }
        return false;
    };
    EXPECT_EXIT(std::_Exit(endsThoseThatStarted() ? EXIT_SUCCESS : EXIT_FAILURE), testing::ExitedWithCode(EXIT_SUCCESS),
                testing::StartsWith("the game cannot start its worker threads (Resource temporarily unavailable)"));
}

TEST(WorkerPoolTest, HandsMemoryBackOnceAfterEachBurstWhenAllHasBeenQuietForAWhile) {
    std::atomic<int> handedBack = 0;
    WorkerPool pool(2, [&] { ++handedBack; });
    const auto waitForHandBack = [&](int count) {
        // Gives up after 500 waits of 10 ms, about 5 s. An expectation of 0 after asking for 1
        // therefore sits out the whole time.
        for (int wait = 0; wait < 500 && handedBack < count; ++wait) std::this_thread::sleep_for(10ms);
        return handedBack.load();
    };
    const auto runJob = [&] {
        std::latch done(1);
        pool.submit([&] { done.count_down(); });
        done.wait();
        // Long enough for the worker to be back waiting; meanwhile the frames are busy elsewhere.
        for (int step = 0; step < 10; ++step) {
            pool.stepWhileQuiet(true);
            std::this_thread::sleep_for(10ms);
        }
    };
    const auto quietSteps = [&](int count) {
        for (int step = 0; step < count; ++step) pool.stepWhileQuiet(false);
    };

    quietSteps(300);
    EXPECT_EQ(waitForHandBack(1), 0) << "nothing to hand back before any job";

    runJob();
    // One step short of the limit, twice, with a busy step between: the quiet steps add up to more
    // than the limit but never follow one another for long enough.
    quietSteps(WorkerPool::kQuietStepsBeforeHandingBack - 1);
    EXPECT_EQ(handedBack, 0);
    pool.stepWhileQuiet(true);
    quietSteps(WorkerPool::kQuietStepsBeforeHandingBack - 1);
    EXPECT_EQ(handedBack, 0) << "a busy frame starts the count anew";
    quietSteps(1);
    EXPECT_EQ(waitForHandBack(1), 1);
    quietSteps(300);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(handedBack, 1) << "handing back is not a job that calls for another";

    runJob();
    quietSteps(WorkerPool::kQuietStepsBeforeHandingBack);
    EXPECT_EQ(waitForHandBack(2), 2);
}

}  // namespace
}  // namespace engine
