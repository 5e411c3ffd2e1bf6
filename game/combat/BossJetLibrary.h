#pragma once

#include <vector>

#include "engine/core/DataAsset.h"

namespace Engine
{
class GameObject;
}

namespace Varnel::Combat
{

// The boss templates, easiest first: a boss mission picks one step up the list for
// every two points of difficulty above the easiest world.
class BossJetLibrary : public Engine::DataAsset
{
public:
    std::vector<const Engine::GameObject*> templates; // roots carrying a boss jet
};

} // namespace Varnel::Combat
