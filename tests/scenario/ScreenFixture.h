#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "engine/input/Key.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AnimatedUIObject.h"

namespace VarnelTest
{

// The game's screens driven as a player does: taps and keys through the input layer.
class ScreenFixture : public ScenarioFixture
{
protected:
    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            Engine::Input::Update(1.0f / 60.0f);
            Frame();
        }
    }
    // A press and release over the object's centre, a frame each, as a mouse click.
    static void Tap(const Engine::GameObject& object)
    {
        const glm::vec2 centre = object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        Engine::Input::MouseMove(centre);
        Engine::Input::MouseDown(centre);
        Step();
        Engine::Input::MouseUp(centre);
        Step();
    }
    static void Press(Engine::Key key)
    {
        Engine::Input::KeyDown(key);
        Step();
        Engine::Input::KeyUp(key);
        Step();
    }
    static Engine::GameObject& Named(const std::string& name)
    {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? *object : *Engine::GameObject::Create("missing");
    }
    // Drawn now: the object and all its parents are active.
    // A panel that slides away counts as gone from the moment it starts to go: it no longer
    // takes taps, though it stays switched on until its slide is over.
    static bool Shown(const char* name)
    {
        const Engine::GameObject* object = Engine::GameObject::Find(name);
        if (!object || !object->ActiveInHierarchy())
        {
            return false;
        }
        const Varnel::AnimatedUIObject* slide = object->GetComponent<Varnel::AnimatedUIObject>();
        return !slide || slide->State();
    }
};

} // namespace VarnelTest
