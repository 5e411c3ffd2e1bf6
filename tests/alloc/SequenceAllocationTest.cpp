// Sequences started in the middle of play (a door opening, a delayed call) allocate
// nothing once sequences of their size have run before.
#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace
{

using namespace Engine;

// Gives the test both kinds of delayed work: a sequence that lasts several frames and a single
// call after a delay. Each has its own counter, so the test can see that both finished.
class Slider : public Component
{
public:
    int steps = 0;
    int closed = 0;
    Sequence Slide()
    {
        for (int i = 0; i < 5; ++i)
        {
            ++steps;
            co_await WaitFrame{};
        }
    }
    void Pass()
    {
        StartSequence(Slide());
        Invoke([this] { ++closed; }, 0.05f);
    }
};

// The first pass runs outside the count and makes room for the sequence and the call. Three more
// passes are then counted, which brings steps to 5 + 3 * 5 = 20 and closed to 1 + 3 = 4.
TEST(SequenceAllocationTest, ASequenceStartedAgainAfterTheFirstRunAllocatesNothing)
{
    Runtime::Reset();
    Log::SetQuiet(true);
    GameObject* door = GameObject::Create("Door");
    Slider& slider = door->AddComponent<Slider>();
    Runtime::Step(1.0 / 60.0);
    slider.Pass();
    for (int i = 0; i < 10; ++i)
    {
        Runtime::Step(1.0 / 60.0);
    }
    ASSERT_EQ(slider.steps, 5);
    ASSERT_EQ(slider.closed, 1);

    const long long before = AllocationCounter::Count();
    for (int pass = 0; pass < 3; ++pass)
    {
        slider.Pass();
        // Ten steps last longer than the five-frame sequence and the 0.05 s delay, so one pass
        // ends before the next begins.
        for (int i = 0; i < 10; ++i)
        {
            Runtime::Step(1.0 / 60.0);
        }
    }
    EXPECT_EQ(AllocationCounter::Count() - before, 0);
    EXPECT_EQ(slider.steps, 20);
    EXPECT_EQ(slider.closed, 4);
    Runtime::Reset();
}

} // namespace
