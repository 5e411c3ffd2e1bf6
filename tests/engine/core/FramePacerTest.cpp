#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"

using Engine::FramePacer;

namespace
{

// A hand-driven clock: sleeps wake `oversleep` late, every reading moves time on a
// microsecond (so a spinning wait ends), and the time spent spinning is counted.
class FramePacerTest : public ::testing::Test
{
protected:
    FramePacerTest()
        : pacer([this] { return Read(); },
                [this](double seconds)
                {
                    ++sleeps;
                    now += seconds + oversleep;
                    sleeping = false;
                })
    {
        Engine::Log::SetQuiet(true);
    }

    double Read()
    {
        if (!sleeping)
        {
            spun += Tick;
        }
        now += Tick;
        return now;
    }

    // One frame: `work` seconds of game and drawing, then the pacer. Returns when it ended.
    double RunFrame(double work, int target)
    {
        const double start = now;
        now += work;
        spun = 0.0;
        sleeping = true; // the readings before the wait are not spinning
        pacer.EndFrame(start, target);
        longestSpin = std::max(longestSpin, spun);
        return now;
    }

    static constexpr double Tick = 0.000001;
    double now = 100.0;
    double oversleep = 0.00008;
    double spun = 0.0;
    double longestSpin = 0.0;
    bool sleeping = true;
    int sleeps = 0;
    FramePacer pacer;
};

TEST_F(FramePacerTest, TheTargetWinsThenVerticalSyncThenTheDisplaysRefreshRate)
{
    struct Case
    {
        int target;
        bool vsync;
        int refresh;
        int held;
    };
    for (const Case& c :
         {Case{30, true, 60, 30}, Case{30, false, 0, 30}, Case{-1, true, 60, 0}, Case{0, true, 0, 0},
          Case{-1, false, 0, 60}, Case{-1, false, 144, 144}, Case{0, false, 75, 75}})
    {
        pacer.SetDisplay(c.vsync, c.refresh);
        EXPECT_EQ(pacer.RateToHold(c.target), c.held)
            << "target " << c.target << ", vsync " << c.vsync << ", refresh " << c.refresh;
    }
}

TEST_F(FramePacerTest, HoldsTheRateOnAverageSleepingMostOfTheWaitAndSpinningAFractionOfAMillisecond)
{
    pacer.SetDisplay(false, 0);
    const double begin = now;
    const double works[] = {0.002, 0.010, 0.025, 0.0005};
    for (int frame = 0; frame < 300; ++frame)
    {
        RunFrame(works[frame % 4], 30);
    }
    EXPECT_NEAR(now - begin, 300.0 / 30.0, 0.001);
    EXPECT_EQ(sleeps, 300);
    EXPECT_LE(longestSpin, FramePacer::MaxSpinSeconds);
    // The margin has settled near how late this clock's sleeps wake.
    EXPECT_GT(pacer.SpinMargin(), oversleep);
    EXPECT_LT(pacer.SpinMargin(), 2.0 * oversleep);
}

TEST_F(FramePacerTest, SleepsThatWakeLateAreStartedEarlierButNeverBuyALongSpin)
{
    pacer.SetDisplay(false, 0);
    oversleep = 0.003;
    double lastEnd = 0.0;
    for (int frame = 0; frame < 100; ++frame)
    {
        lastEnd = RunFrame(0.004, 60);
    }
    EXPECT_LE(longestSpin, FramePacer::MaxSpinSeconds);
    EXPECT_DOUBLE_EQ(pacer.SpinMargin(), FramePacer::MaxSpinSeconds);
    // Late by what the margin cannot cover, and no more.
    const double slotEnd = 100.0 + 100.0 / 60.0;
    EXPECT_LT(lastEnd - slotEnd, oversleep);
}

TEST_F(FramePacerTest, ALateFrameShortensTheNextSlotAndAStallStartsANewSchedule)
{
    pacer.SetDisplay(false, 0);
    const double slot = 1.0 / 30.0;
    const double first = RunFrame(0.005, 30);
    EXPECT_NEAR(first, 100.0 + slot, 1e-4);
    // A quarter of a slot over: no wait, and the next frame ends on the schedule again.
    const double late = RunFrame(slot * 1.25, 30);
    EXPECT_NEAR(late, first + slot * 1.25, 1e-4);
    EXPECT_NEAR(RunFrame(0.005, 30), first + 2.0 * slot, 1e-4);
    // Three slots over: the schedule starts again from the end of the long frame.
    const double stalled = RunFrame(slot * 3.0, 30);
    EXPECT_NEAR(RunFrame(0.005, 30), stalled + slot, 1e-4);
}

TEST_F(FramePacerTest, GrantedVerticalSyncThatNeverWaitsIsFoundOutOnceAndTheRefreshRateHeld)
{
    pacer.SetDisplay(true, 75);
    Engine::LogCapture log;
    for (int frame = 0; frame <= FramePacer::VSyncCheckFrames; ++frame)
    {
        RunFrame(0.002, -1);
    }
    EXPECT_EQ(sleeps, 0);
    EXPECT_FALSE(pacer.VSyncHolds());
    EXPECT_EQ(pacer.RateToHold(-1), 75);
    const double begin = now;
    for (int frame = 0; frame < 75; ++frame)
    {
        RunFrame(0.002, -1);
    }
    EXPECT_NEAR(now - begin, 1.0, 0.002);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line)
                            { return line.find("does not wait") != std::string::npos; }),
              1);
    // Another display (or a new swap interval) is trusted again until it shows otherwise.
    pacer.SetDisplay(true, 60);
    EXPECT_TRUE(pacer.VSyncHolds());
}

TEST_F(FramePacerTest, VerticalSyncThatWaitsIsLeftToDoTheWaiting)
{
    struct Case
    {
        int reported; // 0: the display does not say
        double interval;
    };
    for (const Case& c : {Case{60, 1.0 / 60.0}, Case{0, 1.0 / 60.0}, Case{144, 1.0 / 144.0}})
    {
        pacer.SetDisplay(false, 0);
        pacer.SetDisplay(true, c.reported);
        for (int frame = 0; frame < 5 * FramePacer::VSyncCheckFrames; ++frame)
        {
            RunFrame(c.interval, -1); // the swap itself waited for the display
        }
        EXPECT_TRUE(pacer.VSyncHolds()) << c.reported;
        EXPECT_EQ(sleeps, 0) << c.reported;
    }
}

} // namespace
