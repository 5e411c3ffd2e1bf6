#include <vector>

#include <gtest/gtest.h>

#include "game/player/TouchButton.h"
#include "support/EngineFixture.h"

namespace
{

using Varnel::TouchButton;

// Game time advances 0.1 s per frame; the button is updated once per frame.
class TouchButtonTest : public VarnelTest::EngineFixture
{
protected:
    void Hold(bool pressed, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Frame(0.1);
            m_Button.Update(pressed);
        }
    }
    void Listen(bool releaseHold)
    {
        m_Button.OnClick.Add([this] { m_Log.push_back("click"); });
        m_Button.OnHold.Add([this] { m_Log.push_back("hold"); });
        m_Button.OnRelease.Add([this] { m_Log.push_back("release"); });
        if (releaseHold)
        {
            m_Button.OnReleaseHold.Add(
                [this](float seconds)
                {
                    m_Log.push_back("releaseHold");
                    m_HeldFor = seconds;
                });
        }
    }

    TouchButton m_Button;
    std::vector<std::string> m_Log;
    float m_HeldFor = 0.0f;
};

TEST_F(TouchButtonTest, ShortPressClicksThenReleases)
{
    Listen(true);
    Hold(true, 2); // 0.1 s held: under the hold threshold
    EXPECT_TRUE(m_Button.ClickState());
    EXPECT_NEAR(m_Button.HoldTime(), 0.1f, 1e-4f);
    Hold(false, 2);

    EXPECT_EQ(m_Log, (std::vector<std::string>{"click", "release"}));
    EXPECT_EQ(m_Button.HoldTime(), 0.0f);
    EXPECT_EQ(m_Button.holdStartTime, 0.0f);
}

TEST_F(TouchButtonTest, LongPressHoldsEveryFrameAndReportsItsLength)
{
    Listen(true);
    Hold(true, 6); // pressed at 0.1 s; 0.4 and 0.5 s are past the threshold
    Hold(false, 1);

    EXPECT_EQ(m_Log, (std::vector<std::string>{"click", "hold", "hold", "releaseHold"}));
    EXPECT_NEAR(m_HeldFor, 0.6f, 1e-4f);
}

TEST_F(TouchButtonTest, LongPressWithoutReleaseHoldListenersReleasesPlainly)
{
    Listen(false);
    Hold(true, 6);
    Hold(false, 1);

    EXPECT_EQ(m_Log.back(), "release");
}

TEST_F(TouchButtonTest, HoldIsTimedFromThisPressEvenWithoutClickListeners)
{
    int holds = 0;
    m_Button.OnHold.Add([&] { ++holds; });
    Hold(false, 20); // two seconds of game time pass first
    Hold(true, 3);   // 0.2 s into the press: no hold yet

    EXPECT_EQ(holds, 0);
}

} // namespace
