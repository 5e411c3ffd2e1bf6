#pragma once

#include <optional>

namespace Varnel::Combat
{

// The difficulty the enemies' strength laws read: the active level scene's, when a level
// manager has one. Without it (tests, a scene started on its own) every law is skipped and
// the authored strengths stay.
class CombatDifficulty
{
public:
    static std::optional<float> Active();
};

} // namespace Varnel::Combat
