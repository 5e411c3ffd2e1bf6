#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "support/EngineFixture.h"

namespace
{

// SDL's real event queue with the offscreen video driver: no display needed.
class SdlInputTest : public VarnelTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Engine::UIEventSystem::Instance().Reset();
        Engine::GestureDispatcher::Instance().Clear();
    }
    void TearDown() override
    {
        Engine::SdlInput::Close();
        SDL_Quit();
        EngineFixture::TearDown();
    }

    static void PushMouseButton(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void PushKey(Uint32 type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // What the backend does each frame: every queued event, then the input frame.
    static void PollFrame()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            Engine::SdlInput::HandleEvent(event);
        }
        Engine::SdlInput::EndOfEvents();
    }
};

TEST_F(SdlInputTest, SynthesizedMouseClickReachesTheButtonsListener)
{
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* object = Engine::GameObject::Create("Play", canvas);
    object->AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {200.0f, 80.0f});
    object->AddComponent<Engine::Image>();
    int clicks = 0;
    object->AddComponent<Engine::Button>().onClick.Add([&] { ++clicks; });

    PushMouseButton(SDL_MOUSEBUTTONDOWN, 360, 640);
    PollFrame();
    Frame();
    EXPECT_EQ(clicks, 0);
    PushMouseButton(SDL_MOUSEBUTTONUP, 365, 642);
    PollFrame();
    Frame();

    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, MouseAndFingersGoThroughTheWindowsLayout)
{
    // A landscape full screen on a 2x display: the picture is 810 x 1440 pixels from x 875,
    // so its centre is at window point (640, 360), and a button sits there.
    Engine::Screen::SetLayout(Engine::WindowLayout::Portrait({1280, 720}, {2560, 1440}));
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* object = Engine::GameObject::Create("Play", canvas);
    object->AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {200.0f, 80.0f});
    object->AddComponent<Engine::Image>();
    int clicks = 0;
    object->AddComponent<Engine::Button>().onClick.Add([&] { ++clicks; });

    PushMouseButton(SDL_MOUSEBUTTONDOWN, 640, 360);
    PollFrame();
    PushMouseButton(SDL_MOUSEBUTTONUP, 640, 360);
    PollFrame();
    EXPECT_EQ(clicks, 1);

    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = 7;
        event.tfinger.x = 0.5f;
        event.tfinger.y = 0.5f;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        PollFrame();
    }
    EXPECT_EQ(clicks, 2);

    // A point over the left bar hits nothing.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 320, 360);
    PollFrame();
    PushMouseButton(SDL_MOUSEBUTTONUP, 320, 360);
    PollFrame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(SdlInputTest, EscapeKeyBecomesTheBackKeyForOneFrame)
{
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PollFrame();
    EXPECT_TRUE(Engine::Input::BackKeyDown());
    Frame();
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    PollFrame();
    EXPECT_FALSE(Engine::Input::BackKeyDown());
}

} // namespace
