#pragma once

#include "engine/core/Component.h"

namespace VarnelApp
{

// Headless runs have no one to press the sign-in button: when a scene's silent sign-in
// fails, this presses it once, and the local player given with --player answers.
class AutoSignIn : public Engine::Component
{
public:
    void Update() override;

private:
    const void* m_WatchedRoot = nullptr;
    bool m_Pressed = false;
};

} // namespace VarnelApp
