#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine
{
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Varnel
{
namespace Combat
{
class Destructible;
}

// The health bar over an enemy or a boss part: a fill that follows the watched
// destructible's health fraction and the percentage rounded up. A bar drawn in the world
// (a mesh over the enemy) sets fillBar, whose x scale runs from 0 to its authored size.
class HealthBar : public Engine::Component
{
public:
    // Authored; each may be none.
    Engine::Image* meter = nullptr;
    Engine::Text* text = nullptr;
    Engine::Transform* fillBar = nullptr;
    Combat::Destructible* destructible = nullptr;

    // Start: the destructible's fraction changes are heard from now on.
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnHealthPercentChanged(float fraction);

private:
    Engine::Handle<Combat::Destructible> m_Watched;
    glm::vec3 m_FullScale{1.0f};
};

} // namespace Varnel
