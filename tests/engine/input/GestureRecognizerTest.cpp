/*
 * Feeds touches, mouse, wheel, keys and stick into Input and checks the states, velocities and
 * scale factors that the tap, pan and scale recognizers report. A test registers its recognizer
 * with Watch, queues input events and calls Step, whose Input::Update lets them take effect. The
 * reports land in m_Updates in order of arrival, and States and Count read them back. The last
 * test checks key presses on Input alone, without a recognizer.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"

namespace
{

using Engine::GestureState;
using Engine::Input;

// What a recognizer said at one report, copied at that moment because its values change with later
// frames.
struct Update
{
    GestureState state;
    float velocityX;
    float velocityY;
    // Stays at 1 for recognizers other than the scale one.
    float scale;
};

// Real input frames through Engine::Input and the dispatcher, 60 per second, with
// every update of the recognizer under test recorded.
class GestureRecognizerTest : public ::testing::Test
{
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // Input, screen and dispatcher are shared by the whole process, so this runs before and after
    // each test; a key or recognizer left over would otherwise take part in the next one.
    static void Clean()
    {
        Engine::Runtime::Reset(); // the input and the screen with it
        Engine::GestureDispatcher::Instance().Clear();
    }

    // Call this before the first input of interest, as earlier reports are not recorded. The
    // recognizer is held by reference and must live as long as the test keeps stepping.
    void Watch(Engine::GestureRecognizer& gesture)
    {
        Engine::GestureDispatcher::Instance().AddGesture(gesture);
        gesture.StateUpdated.Add(
            [this](const Engine::GestureRecognizer& g)
            {
                // The callback gets the base type, which is enough for state and velocity; the
                // multiplier needs the derived one.
                const auto* scale = dynamic_cast<const Engine::ScaleGestureRecognizer*>(&g);
                m_Updates.push_back(
                    {g.State(), g.VelocityX(), g.VelocityY(), scale ? scale->ScaleMultiplier() : 1.0f});
            });
    }
    // Events queued since the last call are handled in the first of these frames; the others only
    // let time pass.
    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            Input::Update(Dt);
        }
    }
    std::vector<GestureState> States() const
    {
        std::vector<GestureState> states;
        for (const Update& u : m_Updates)
        {
            states.push_back(u.state);
        }
        return states;
    }
    int Count(GestureState state) const
    {
        int n = 0;
        for (const Update& u : m_Updates)
        {
            n += u.state == state;
        }
        return n;
    }

    std::vector<Update> m_Updates;
};

// The normal use: one finger taps, the recognizer reports one end.
TEST_F(GestureRecognizerTest, OneTapReportsExactlyOneEndWhenTheFingerLifts)
{
    Engine::TapGestureRecognizer tap;
    Watch(tap);

    Input::TouchDown(1, {100.0f, 100.0f});
    Step(3);
    EXPECT_EQ(Count(GestureState::Ended), 0) << "nothing before the finger lifts";
    // The finger lifts about 3 pixels from where it went down, which still counts as a tap.
    Input::TouchUp(1, {103.0f, 101.0f});
    Step(3);

    EXPECT_EQ(States(), (std::vector<GestureState>{GestureState::Ended}));
}

TEST_F(GestureRecognizerTest, PressAndReleaseArrivingInOneFrameStillTapOnce)
{
    Engine::TapGestureRecognizer tap;
    Watch(tap);

    // Both events come before a single update, yet the touch is shown as Began in one frame and
    // Ended in the next, and is gone in the third. If the two were merged, a quick click would be
    // lost.
    Input::MouseDown({200.0f, 300.0f});
    Input::MouseUp({200.0f, 300.0f});
    Step();
    ASSERT_NE(Input::GetTouch(Input::MouseTouchId), nullptr);
    EXPECT_EQ(Input::GetTouch(Input::MouseTouchId)->phase, Engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(Input::MouseTouchId)->phase, Engine::TouchPhase::Ended);
    Step();

    EXPECT_EQ(Count(GestureState::Ended), 1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(GestureRecognizerTest, LongPressOrDragIsNoTap)
{
    Engine::TapGestureRecognizer tap;
    Watch(tap);

    Input::TouchDown(1, {100.0f, 100.0f});
    Step(40); // two thirds of a second
    Input::TouchUp(1, {100.0f, 100.0f});
    Step();
    Input::TouchDown(2, {100.0f, 100.0f});
    Step();
    Input::TouchMove(2, {100.0f, 200.0f});
    Step();
    Input::TouchUp(2, {100.0f, 200.0f});
    Step();

    EXPECT_EQ(Count(GestureState::Ended), 0);
    // One failure for the press held too long and one for the finger that moved 100 pixels.
    EXPECT_EQ(Count(GestureState::Failed), 2);
}

TEST_F(GestureRecognizerTest, TwoTapsRequiredReportOnceAfterTheSecond)
{
    Engine::TapGestureRecognizer tap;
    tap.numberOfTapsRequired = 2;
    Watch(tap);

    for (int i = 0; i < 2; ++i)
    {
        Input::TouchDown(1, {100.0f, 100.0f});
        Step();
        Input::TouchUp(1, {100.0f, 100.0f});
        Step();
        // No end after the first tap (i is 0), one after the second (i is 1).
        EXPECT_EQ(Count(GestureState::Ended), i);
    }
}

TEST_F(GestureRecognizerTest, PanReportsBeginningEveryMovementAndEndWithVelocities)
{
    Engine::PanGestureRecognizer pan;
    Watch(pan);

    Input::TouchDown(1, {360.0f, 640.0f});
    Step();
    EXPECT_TRUE(m_Updates.empty()) << "a finger that has not moved is no pan yet";
    for (int i = 1; i <= 4; ++i)
    {
        // 10 pixels right and 5 up per frame at 60 frames per second.
        Input::TouchMove(1, {360.0f + 10.0f * static_cast<float>(i), 640.0f - 5.0f * static_cast<float>(i)});
        Step();
    }
    Step(); // a frame without movement reports nothing
    // Lifts exactly where the last move ended (360 + 40, 640 - 20), so the end carries no movement
    // of its own.
    Input::TouchUp(1, {400.0f, 620.0f});
    Step();

    // Four moves give one Began and three Executing; the frame in which the finger rested left no
    // entry.
    EXPECT_EQ(States(), (std::vector<GestureState>{GestureState::Began, GestureState::Executing,
                                                   GestureState::Executing, GestureState::Executing,
                                                   GestureState::Ended}));
    for (std::size_t i = 0; i < 4; ++i)
    {
        // 10 pixels in 1/60 s are 600 per second. The 5 pixels upwards lower the window y, but are
        // reported as +300.
        EXPECT_NEAR(m_Updates[i].velocityX, 600.0f, 0.1f);
        EXPECT_NEAR(m_Updates[i].velocityY, 300.0f, 0.1f) << "screen up is positive";
    }
    EXPECT_EQ(m_Updates.back().velocityX, 0.0f) << "lifting without moving adds no movement";
}

TEST_F(GestureRecognizerTest, PanVelocityIsInScreenUnitsWhateverTheWindowSize)
{
    Engine::Screen::SetSize(1440, 2560);
    Engine::PanGestureRecognizer pan;
    Watch(pan);

    Input::TouchDown(1, {100.0f, 100.0f});
    Step();
    Input::TouchMove(1, {120.0f, 100.0f}); // 20 window pixels are 10 screen units here
    Step();

    ASSERT_EQ(m_Updates.size(), 1u);
    // 10 screen units in 1/60 s give 600; counted in window pixels it would be 1200.
    EXPECT_NEAR(m_Updates[0].velocityX, 600.0f, 0.1f);
}

TEST_F(GestureRecognizerTest, PanThatNeverMovedEndsAsFailed)
{
    Engine::PanGestureRecognizer pan;
    Watch(pan);

    Input::TouchDown(1, {100.0f, 100.0f});
    Step();
    // The 2 pixels of movement on lifting are too few to start a pan.
    Input::TouchUp(1, {102.0f, 100.0f});
    Step();

    EXPECT_EQ(States(), (std::vector<GestureState>{GestureState::Failed}));
    // The recognizer is ready for the next touch again, so Failed can be seen only in the recorded
    // updates.
    EXPECT_EQ(pan.State(), GestureState::Possible);
}

// One key with the velocity it must produce; name becomes the suffix of the test's name.
struct SteeringCase
{
    const char* name;
    Engine::Key key;
    bool invert;
    float velocityX;
    float velocityY;
};

class KeyboardSteering : public GestureRecognizerTest, public ::testing::WithParamInterface<SteeringCase>
{
};

TEST_P(KeyboardSteering, HeldKeyPansEveryFrameUntilReleased)
{
    const SteeringCase& c = GetParam();
    Input::SetInvertVertical(c.invert);
    Engine::PanGestureRecognizer pan;
    Watch(pan);

    Input::KeyDown(c.key);
    Step(3);
    Input::KeyUp(c.key);
    Step(2);

    // Three held frames give Began and two Executing. The first frame after the release gives
    // Ended and the second gives nothing.
    ASSERT_EQ(States(), (std::vector<GestureState>{GestureState::Began, GestureState::Executing,
                                                   GestureState::Executing, GestureState::Ended}));
    for (std::size_t i = 0; i < 3; ++i)
    {
        // Compared exactly, and from the first frame on: a held key pans at full speed at once,
        // without ramping up.
        EXPECT_EQ(m_Updates[i].velocityX, c.velocityX);
        EXPECT_EQ(m_Updates[i].velocityY, c.velocityY);
    }
    EXPECT_EQ(m_Updates[3].velocityX, 0.0f);
}

// Covers arrows and letters in both directions of both axes. Inversion turns Up into -900. The
// names must be unique and made of letters, digits or underscores, as GoogleTest builds test names
// from them.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardSteering,
                         ::testing::Values(SteeringCase{"Right", Engine::Key::Right, false, 900.0f, 0.0f},
                                           SteeringCase{"A", Engine::Key::A, false, -900.0f, 0.0f},
                                           SteeringCase{"W", Engine::Key::W, false, 0.0f, 900.0f},
                                           SteeringCase{"DownArrow", Engine::Key::Down, false, 0.0f, -900.0f},
                                           SteeringCase{"UpInverted", Engine::Key::Up, true, 0.0f, -900.0f}),
                         [](const ::testing::TestParamInfo<SteeringCase>& info)
                         { return std::string(info.param.name); });

TEST_F(GestureRecognizerTest, StickPansLikeKeysWithItsDeflection)
{
    Engine::PanGestureRecognizer pan;
    Watch(pan);

    Input::SetLeftStick({0.1f, 0.1f}); // inside the dead zone
    Step();
    EXPECT_TRUE(m_Updates.empty());
    Input::SetLeftStick({0.5f, 0.0f});
    Step();
    ASSERT_EQ(m_Updates.size(), 1u);
    // Half the deflection gives half of the 900 a key gives, so the dead zone is not subtracted
    // from the value.
    EXPECT_EQ(m_Updates[0].velocityX, 450.0f);
}

TEST_F(GestureRecognizerTest, PinchBeginsExecutesWithMultipliersAndEnds)
{
    Engine::ScaleGestureRecognizer scale;
    Watch(scale);

    Input::TouchDown(1, {300.0f, 640.0f});
    Input::TouchDown(2, {400.0f, 640.0f}); // 100 apart
    Step();
    for (int i = 1; i <= 4; ++i)
    {
        // The distance grows from 100 to 125, 150, 175 and 200, evenly around x = 350.
        const float half = 50.0f + 12.5f * static_cast<float>(i); // ends 200 apart
        Input::TouchMove(1, {350.0f - half, 640.0f});
        Input::TouchMove(2, {350.0f + half, 640.0f});
        Step();
    }
    // The finger was last at 450 and lifts at 550. That jump must not show up in the executing
    // updates, or their product would exceed 2.
    Input::TouchUp(2, {550.0f, 640.0f});
    Step();

    EXPECT_EQ(States(), (std::vector<GestureState>{GestureState::Began, GestureState::Executing,
                                                   GestureState::Executing, GestureState::Executing,
                                                   GestureState::Ended}));
    float total = 1.0f;
    for (const Update& u : m_Updates)
    {
        if (u.state == GestureState::Executing)
        {
            EXPECT_GT(u.scale, 1.0f);
            // Each multiplier is relative to the update before it, so they are multiplied: 200 /
            // 100 = 2. The Began update is left out, so the spread up to that point must be in the
            // first executing one.
            total *= u.scale;
        }
    }
    EXPECT_NEAR(total, 2.0f, 1e-4f) << "the executing updates together carry the whole spread";
}

TEST_F(GestureRecognizerTest, WheelNotchZoomsAtOnceAndEndsWhenTheWheelStops)
{
    Engine::ScaleGestureRecognizer scale;
    Watch(scale);

    Input::Wheel(1.0f);
    Step();
    Input::Wheel(-1.0f);
    Step();
    Step();

    // Three steps give four updates: the first notch brings Began and Executing in the same frame,
    // the notch back brings another Executing, and the still wheel ends it.
    EXPECT_EQ(States(), (std::vector<GestureState>{GestureState::Began, GestureState::Executing,
                                                   GestureState::Executing, GestureState::Ended}));
    EXPECT_NEAR(m_Updates[1].scale, 1.1f, 1e-5f);
    // One notch back is the exact inverse of one forward, so the zoom returns to where it started.
    EXPECT_NEAR(m_Updates[2].scale, 1.0f / 1.1f, 1e-5f);
}

TEST_F(GestureRecognizerTest, KeyPressedAndReleasedInOneFrameIsStillSeenGoingDown)
{
    Input::KeyDown(Engine::Key::Escape);
    Input::KeyUp(Engine::Key::Escape);
    Step();
    // The press is reported for one frame although the key is already up again, which GetKey
    // shows. A quick press would otherwise be missed.
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_FALSE(Input::GetKey(Engine::Key::Escape));
    Step();
    EXPECT_FALSE(Input::BackKeyDown());

    Input::KeyDown(Engine::Key::GamepadStart);
    Step();
    EXPECT_TRUE(Input::PauseKeyDown());
}

} // namespace
