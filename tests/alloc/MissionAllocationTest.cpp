// A whole exploration mission flown by the autopilot: once the jet is in the air, a
// frame allocates nothing until the mission ends. Frame times are printed for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "AllocationCounter.h"
#include "game/mission/GameplayManager.h"
#include "scenario/ScenarioFixture.h"

namespace VarnelTest
{
namespace
{

class MissionAllocationTest : public ScenarioFixture
{
};

TEST_F(MissionAllocationTest, AFlyingMissionFrameAllocatesNothing)
{
    Varnel::AutopilotRun bot(0, 0);
    int flyingFrames = 0;
    long long allocations = 0;
    int framesThatAllocated = 0;
    int measured = 0;
    std::vector<double> frameMicroseconds;
    frameMicroseconds.reserve(60 * 600);
    for (int i = 0; i < 60 * 600 && !bot.Done(); ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        const bool flying = std::strcmp(bot.PhaseName(), "flying") == 0;
        flyingFrames = flying ? flyingFrames + 1 : 0;
        // The first second of flight still fills pools and caches; the end of the mission
        // (panels, the save) is not a flying frame.
        Varnel::GameplayManager* gameplay = Varnel::GameplayManager::Instance();
        const bool counting = flyingFrames > 60 && gameplay && gameplay->GameRunning() && !gameplay->GamePaused();
        const long long before = AllocationCounter::Count();
        AllocationCounter::SetWatching(counting);
        const auto start = std::chrono::steady_clock::now();
        Frame();
        const auto end = std::chrono::steady_clock::now();
        AllocationCounter::SetWatching(false);
        // The frame in which the gate is passed ends the flight: panels and the save follow.
        gameplay = Varnel::GameplayManager::Instance();
        const bool stillFlying = gameplay && gameplay->GameRunning() && !gameplay->GamePaused();
        if (counting && stillFlying)
        {
            const long long made = AllocationCounter::Count() - before;
            allocations += made;
            framesThatAllocated += made > 0 ? 1 : 0;
            ++measured;
            frameMicroseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    ASSERT_TRUE(bot.Done());
    ASSERT_GT(measured, 600) << "too short a flight to judge";
    std::sort(frameMicroseconds.begin(), frameMicroseconds.end());
    std::printf("mission frames measured: %d, allocations: %lld in %d frames, median %.1f us, worst %.1f us\n",
                measured, allocations, framesThatAllocated, frameMicroseconds[frameMicroseconds.size() / 2],
                frameMicroseconds.back());
    EXPECT_EQ(allocations, 0) << "in " << framesThatAllocated << " of " << measured << " flying frames";
}

} // namespace
} // namespace VarnelTest
