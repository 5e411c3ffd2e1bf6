/*
 * Feeds touches, keys and the wheel into the input system and checks what an InputController
 * publishes from them. Two clocks are run by hand: InputFrame advances only the input, while Frame
 * runs the scene, where the controller starts and looks for the back key. A press of that key
 * therefore needs an InputFrame to be taken in and then a Frame to reach the listeners. The
 * gesture dispatcher is shared between tests, so it is emptied before and after each one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "game/player/InputController.h"
#include "support/EngineFixture.h"

namespace
{

using Engine::GestureState;
using Engine::Input;
using Varnel::InputController;

// The listeners write to one log held by reference, which shows the order across them; the log has
// to be declared before them so that it outlives them.
struct RecordingListener : Varnel::IBackKeyPressedListeners
{
    RecordingListener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void HandleOnBackKeyPressed() override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

// A scene with one started InputController; input frames are fed by hand.
class InputControllerTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Clean();
        m_Object = Engine::GameObject::Create("Input");
        m_Controller = &m_Object->AddComponent<InputController>();
        Frame(); // Start: the recognizers exist from here
    }
    void TearDown() override
    {
        // The scene is taken down first, so that the controller can take its own gestures out of
        // the dispatcher before the rest is cleared.
        EngineFixture::TearDown();
        Clean();
    }
    static void Clean() { Engine::GestureDispatcher::Instance().Clear(); }
    static void InputFrame(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            Input::Update(1.0f / 60.0f);
        }
    }

    Engine::GameObject* m_Object = nullptr;
    InputController* m_Controller = nullptr;
};

TEST_F(InputControllerTest, SingleTapFiresOnDoubleTapScreenOnceAtItsEnd)
{
    EXPECT_EQ(InputController::Instance(), m_Controller);
    // Despite the event's name a single tap is enough: nothing is raised while the finger is down,
    // and one call follows once it is lifted.
    int taps = 0;
    m_Controller->OnDoubleTapScreen.Add(
        [&](const Engine::GestureRecognizer& g)
        {
            EXPECT_EQ(g.State(), GestureState::Ended);
            ++taps;
        });

    Input::TouchDown(1, {360.0f, 640.0f});
    InputFrame(2);
    EXPECT_EQ(taps, 0);
    Input::TouchUp(1, {360.0f, 640.0f});
    InputFrame(2);

    EXPECT_EQ(taps, 1);
}

TEST_F(InputControllerTest, EachFireKeyPressIsOneTapLikeAFinger)
{
    int taps = 0;
    m_Controller->OnDoubleTapScreen.Add([&](const Engine::GestureRecognizer&) { ++taps; });
    for (Engine::Key key : {Engine::Key::Return, Engine::Key::Ctrl, Engine::Key::GamepadA})
    {
        Input::KeyDown(key);
        InputFrame(3); // held: still one tap
        Input::KeyUp(key);
        InputFrame();
    }
    EXPECT_EQ(taps, 3);
    Input::KeyDown(Engine::Key::Space); // pause, not fire
    InputFrame();
    EXPECT_EQ(taps, 3);
}

TEST_F(InputControllerTest, PanIsRepublishedInEveryStateAndPinchOnlyWhileExecuting)
{
    std::vector<GestureState> pans;
    std::vector<float> pinches;
    m_Controller->OnPanScreen.Add([&](const Engine::GestureRecognizer& g) { pans.push_back(g.State()); });
    m_Controller->OnPinchScreen.Add(
        [&](const Engine::GestureRecognizer& g, const Engine::ScaleGestureRecognizer& s)
        {
            EXPECT_EQ(g.State(), GestureState::Executing);
            EXPECT_EQ(&s, m_Controller->scaleGesture.get());
            pinches.push_back(s.ScaleMultiplier());
        });

    Input::TouchDown(1, {100.0f, 600.0f});
    InputFrame();
    Input::TouchMove(1, {130.0f, 600.0f});
    InputFrame();
    Input::TouchMove(1, {160.0f, 600.0f});
    InputFrame();
    Input::TouchUp(1, {160.0f, 600.0f});
    InputFrame();
    // Four input frames give only three pan states, so one of them raises nothing; the two moves
    // are 30 units each.
    EXPECT_EQ(pans,
              (std::vector<GestureState>{GestureState::Began, GestureState::Executing, GestureState::Ended}));
    EXPECT_TRUE(pinches.empty());

    Input::Wheel(1.0f); // began and executing at once: one pinch
    InputFrame(2);      // ended: nothing
    // An ASSERT and not an EXPECT, since without that one pinch the read of pinches[0] below would
    // go past the end.
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_GT(pinches[0], 1.0f);
}

TEST_F(InputControllerTest, BackKeyCallsEveryListenerInOrderOncePerPress)
{
    std::vector<std::string> log;
    RecordingListener first(log, "first");
    RecordingListener second(log, "second");
    // The null in the middle must be skipped without ending the walk, so that the second listener
    // is still called.
    m_Controller->backKeyPressedListeners = {&first, nullptr, &second};

    Frame(); // no key: nothing
    Input::KeyDown(Engine::Key::Escape);
    InputFrame();
    Frame();
    Frame(); // still held: no second press
    Input::KeyUp(Engine::Key::Escape);
    InputFrame();
    Frame();

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(InputControllerTest, BackKeyWithNoListenersAndEventsWithNoSubscribersDoNothing)
{
    Input::KeyDown(Engine::Key::Escape);
    InputFrame();
    Frame();
    // An event without subscribers still counts one, so a check on the number of handlers has to
    // allow for it.
    EXPECT_EQ(m_Controller->OnPanScreen.Count(), 1u) << "the one empty handler";
    m_Controller->OnPanScreen.Raise(*m_Controller->panGesture);
    m_Controller->OnDoubleTapScreen.Raise(*m_Controller->doubleTapGesture);
    m_Controller->OnPinchScreen.Raise(*m_Controller->scaleGesture, *m_Controller->scaleGesture);
}

TEST_F(InputControllerTest, RemovalResetsEventsUnregistersGesturesAndClearsInstance)
{
    EXPECT_EQ(Engine::GestureDispatcher::Instance().Count(), 3u);
    int pans = 0;
    m_Controller->OnPanScreen.Add([&](const Engine::GestureRecognizer&) { ++pans; });
    m_Controller->OnPanScreen.Add([&](const Engine::GestureRecognizer&) { ++pans; });

    Engine::GameObject::Destroy(m_Object);
    // The controller is gone after this frame, so m_Controller may not be used below; only the
    // static Instance and the dispatcher can still be asked.
    Frame();

    EXPECT_EQ(InputController::Instance(), nullptr);
    EXPECT_EQ(Engine::GestureDispatcher::Instance().Count(), 0u);
    // Panning after removal reaches nobody and touches no freed recognizer.
    Input::KeyDown(Engine::Key::Right);
    // The Right key drives a pan, so these frames would raise pan events if a recognizer were
    // still registered.
    InputFrame(3);
    EXPECT_EQ(pans, 0);
}

} // namespace
