/*
 * Checks that posted work waits for RunDue, runs in order of due time, and may be posted from
 * other threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThreadDispatcher.h"

using Engine::MainThreadDispatcher;

TEST(MainThreadDispatcherTest, WorkRunsWhenDueInDueOrderAndWorkItPostsWaitsForTheNextRun)
{
    MainThreadDispatcher dispatcher;
    std::vector<std::string> calls;
    dispatcher.Post([&] { calls.push_back("late"); }, 1.0);
    dispatcher.Post([&] {
        calls.push_back("now");
        dispatcher.Post([&] { calls.push_back("posted by now"); });
    });
    EXPECT_EQ(dispatcher.RunDue(0.5), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
    // Work without a due time goes ahead of work due at 1.0, even though "late" was posted first.
    dispatcher.RunDue(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "posted by now", "late"}));
}

TEST(MainThreadDispatcherTest, OtherThreadsMayPost)
{
    MainThreadDispatcher dispatcher;
    int calls = 0;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
        {
            dispatcher.Post([&] { ++calls; });
        }
    });
    // Joining first ensures all 100 posts are in before RunDue.
    worker.join();
    dispatcher.RunDue(0.0);
    EXPECT_EQ(calls, 100);
}
