#pragma once

#include <string>

#include "engine/core/Component.h"

namespace VarnelApp
{

// --show-notification: shows one message card ("TITLE|TEXT", or just the text) as soon as a
// screen can show cards, then removes itself. For looking at the cards without playing to one.
class CommandLineNotification : public Engine::Component
{
public:
    std::string text;

    void Update() override;
};

} // namespace VarnelApp
