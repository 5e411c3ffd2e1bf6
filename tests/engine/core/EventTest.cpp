/*
 * Pins down what an Event does with its handlers when the list changes during a raise, when one
 * owner is removed, and when the event is copied.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using Engine::Event;

TEST(EventTest, HandlersRunInSubscriptionOrderAndMayUnsubscribeDuringARaise)
{
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference and so sees the token
    // assigned further down.
    Engine::EventToken second = 0;
    event.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        event.Remove(second); // takes effect from the next raise
    });
    second = event.Add([&](int value) { calls.push_back("second " + std::to_string(value)); });
    // Each raise adds one more handler, first heard in the raise after: by the second raise two
    // were added, but only the first is logged.
    event.Add([&](int) { event.Add([&](int) { calls.push_back("added during raise"); }); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added during raise"}));
}

TEST(EventTest, RemoveOwnerDropsOnlyThatOwnersHandlersAndClearDropsAll)
{
    Event<> event;
    int a = 0;
    int b = 0;
    // Only the addresses matter as owner keys; the equal values show that owners are not compared
    // by content.
    const int ownerA = 0;
    const int ownerB = 0;
    event.Add([&] { ++a; }, &ownerA);
    event.Add([&] { ++b; }, &ownerB);
    event.RemoveOwner(&ownerA);
    event.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise();
    EXPECT_EQ(b, 1);
}

TEST(EventTest, ACopyStartsWithoutTheOriginalsHandlers)
{
    Event<> original;
    original.Add([] {});
    const Event<> copy = original;
    EXPECT_EQ(copy.Count(), 0u);
    EXPECT_EQ(original.Count(), 1u);
}
