#include "engine/worker_pool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <set>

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
        done.wait();
    }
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
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(WorkerPool().size(), 1);
    sched_setaffinity(0, sizeof(all), &all);
    EXPECT_EQ(WorkerPool().size(), CPU_COUNT(&all));
}

}  // namespace
}  // namespace engine
