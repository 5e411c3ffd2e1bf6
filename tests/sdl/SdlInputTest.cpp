#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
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
    // A key of a US keyboard.
    static void PushKey(Uint32 type, SDL_Keycode key) { PushKey(type, SDL_GetScancodeFromKey(key), key); }
    // The key at `position`, printing `printed` on the player's layout.
    static void PushKey(Uint32 type, SDL_Scancode position, SDL_Keycode printed)
    {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = position;
        event.key.keysym.sym = printed;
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

// An AZERTY keyboard: the key above S prints Z, the one left of S prints Q. Read by
// position, they steer as W and A do on a US keyboard, and the printed W and A do not.
TEST_F(SdlInputTest, KeysAreReadByPositionSoAnAzertyKeyboardFliesTheSame)
{
    struct Case
    {
        SDL_Scancode position;
        SDL_Keycode printed;
        glm::vec2 steer;
    };
    for (const Case& c :
         {Case{SDL_SCANCODE_W, SDLK_z, {0.0f, 1.0f}}, Case{SDL_SCANCODE_A, SDLK_q, {-1.0f, 0.0f}},
          Case{SDL_SCANCODE_S, SDLK_s, {0.0f, -1.0f}}, Case{SDL_SCANCODE_D, SDLK_d, {1.0f, 0.0f}},
          Case{SDL_SCANCODE_Z, SDLK_w, {0.0f, 0.0f}}, Case{SDL_SCANCODE_Q, SDLK_a, {0.0f, 0.0f}}})
    {
        PushKey(SDL_KEYDOWN, c.position, c.printed);
        PollFrame();
        EXPECT_EQ(Engine::Input::SteeringAxis(), c.steer) << SDL_GetScancodeName(c.position);
        Frame();
        PushKey(SDL_KEYUP, c.position, c.printed);
        PollFrame();
        EXPECT_EQ(Engine::Input::SteeringAxis(), glm::vec2(0.0f));
        Frame();
    }
    // Escape and Return are found by position too.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN);
    PollFrame();
    EXPECT_TRUE(Engine::Input::FireKeyDown());
}

// A game controller plugged in while the game runs is opened at once; its stick steers,
// A fires, B goes back, and unplugging it centres the stick.
TEST_F(SdlInputTest, AControllerPluggedInWhileRunningSteersFiresAndLetsGoWhenUnplugged)
{
    Engine::SdlInput::Open();
    PollFrame();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device)) << "a virtual controller has the standard mapping";
    SDL_Joystick* joystick = SDL_JoystickOpen(device); // our side of the virtual device
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    PollFrame();

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768); // pushed away: up
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    PollFrame();
    EXPECT_NEAR(Engine::Input::SteeringAxis().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Engine::Input::SteeringAxis().y, 1.0f, 1e-3f);
    EXPECT_TRUE(Engine::Input::FireKeyDown());
    Frame();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    PollFrame();
    EXPECT_TRUE(Engine::Input::BackKeyDown());
    Frame();

    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    PollFrame();
    EXPECT_EQ(Engine::Input::SteeringAxis(), glm::vec2(0.0f)) << "an unplugged stick does not keep steering";
}

} // namespace
