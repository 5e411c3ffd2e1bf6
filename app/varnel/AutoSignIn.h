#pragma once

#include "engine/core/Component.h"

namespace VarnelApp
{

// A player named on the command line (--player, or the autopilot's) needs no button:
// when a scene's silent sign-in fails, this presses sign-in once and that player answers.
class AutoSignIn : public Engine::Component
{
public:
    void Update() override;

private:
    const void* m_WatchedRoot = nullptr;
    bool m_Pressed = false;
};

} // namespace VarnelApp
