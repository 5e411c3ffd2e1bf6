/*
 * Turns a few lines of test code into a UI tree and into pointer input at given pixels. The Make
 * helpers return the object they create, so one result can be the parent of the next. Each gesture
 * helper posts an event to Engine::Input and then runs an input update before posting the next, so
 * a press and its release never share an update. The event system and the gesture dispatcher are
 * singletons, so they are cleared both before and after a test.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/GestureDispatcher.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// A fresh engine with a 720 x 1280 window, no input and helpers to build UI trees and
// to press the mouse or a finger through Engine::Input.
class UiFixture : public EngineFixture
{
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetInput();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        // Cleared after the base teardown, so that whatever it leaves in the two singletons goes
        // too.
        ResetInput();
    }

    static void ResetInput()
    {
        Engine::UIEventSystem::Instance().Reset();
        Engine::GestureDispatcher::Instance().Clear();
    }

    static Engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddConfigured<Engine::Canvas>([&](Engine::Canvas& c) { c.sortingOrder = sortingOrder; });
        return object;
    }

    // A fixed-size element whose anchor and pivot are both `anchor`.
    static Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent, glm::vec2 anchor,
                                        glm::vec2 size, glm::vec2 position = {0.0f, 0.0f})
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Engine::RectTransform>().Place(anchor, size, position);
        return object;
    }

    // An element with an Image, so it catches the pointer.
    static Engine::GameObject* MakePanel(const std::string& name, Engine::GameObject* parent,
                                         glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f})
    {
        Engine::GameObject* object = MakeRect(name, parent, anchor, size, position);
        object->AddComponent<Engine::Image>();
        return object;
    }

    // Advances input only. A test whose components must also update has to run an engine frame
    // itself.
    static void InputFrame() { Engine::Input::Update(FrameSeconds); }

    static void Click(glm::vec2 pixels)
    {
        Engine::Input::MouseDown(pixels);
        InputFrame();
        Engine::Input::MouseUp(pixels);
        InputFrame();
    }

    static void FingerTap(int id, glm::vec2 pixels)
    {
        Engine::Input::TouchDown(id, pixels);
        InputFrame();
        Engine::Input::TouchUp(id, pixels);
        InputFrame();
    }

    // A finger drag in `steps` frames of equal movement.
    static void FingerDrag(int id, glm::vec2 from, glm::vec2 to, int steps)
    {
        Engine::Input::TouchDown(id, from);
        InputFrame();
        for (int i = 1; i <= steps; ++i)
        {
            // Each point is worked out from the start, so rounding does not build up: from x = 0
            // to x = 100 in 4 steps gives 25, 50, 75 and 100. With zero steps there is no move at
            // all, just a press at `from` and a release at `to`.
            Engine::Input::TouchMove(id, from + (to - from) *
                                                    (static_cast<float>(i) / static_cast<float>(steps)));
            InputFrame();
        }
        Engine::Input::TouchUp(id, to);
        InputFrame();
    }
};

} // namespace VarnelTest
