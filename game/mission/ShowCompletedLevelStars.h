#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine
{
class GameObject;
}

namespace Varnel
{

// Shows the mission's stars one by one, `speed` real seconds apart, whenever enabled.
class ShowCompletedLevelStars : public Engine::Component
{
public:
    std::vector<Engine::GameObject*> starsMarkers; // inactive until shown
    float speed = 0.3f;

    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Sequence ShowStars(int stars);
};

} // namespace Varnel
