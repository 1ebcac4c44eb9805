/*
 * Posts actions to MainThread and steps an Engine to see when they run: not inside Post but in the
 * next Step, on the main thread, with the queue going on past an action that throws.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

using namespace engine;

namespace {

TEST(MainThreadTest, WorkPostedFromWorkerThreadsRunsOnTheMainThreadInTheFrame) {
    Engine engine;
    std::atomic<int> onMain{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                MainThread::Post([&] {
                    if (MainThread::IsMainThread()) onMain.fetch_add(1);
                });
        });
    for (auto& w : workers) w.join();
    // All workers are joined, so 4 x 250 = 1000 actions are waiting, yet none runs before the
    // Step.
    EXPECT_EQ(onMain.load(), 0);
    engine.Step(1.0f / 60);
    EXPECT_EQ(onMain.load(), 1000);
}

TEST(MainThreadTest, AThrowingActionIsLoggedAndTheOthersStillRun) {
    Engine engine;
    LogCapture capture;
    int ran = 0;
    MainThread::Post([] { throw std::runtime_error("bad callback"); });
    MainThread::Post([&] { ++ran; });
    engine.Step(1.0f / 60);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains("bad callback"));
}

}  // namespace
