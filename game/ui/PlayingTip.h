#pragma once

#include <string>

namespace Varnel
{

namespace Characters
{
class Character;
}

// A hint shown while a scene loads and in the tips panel.
struct PlayingTip
{
    std::string title;
    Characters::Character* character = nullptr;
    std::string icon; // sprite name
    std::string message;
};

} // namespace Varnel
