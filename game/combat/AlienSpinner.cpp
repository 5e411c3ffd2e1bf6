/*
 * Turns an object about the world's y axis, once by a random angle when enabled and then a little
 * on each update.
 */
#include "game/combat/AlienSpinner.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Varnel::Combat
{

void AlienSpinner::OnEnable()
{
    TurnAboutUp(static_cast<float>(Engine::Random::Range(-360, 360)));
}

void AlienSpinner::Update()
{
    TurnAboutUp(revolutionSpeed * Engine::Time::DeltaTime());
}

void AlienSpinner::TurnAboutUp(float degrees)
{
    Engine::Transform& transform = GetTransform();
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    // Multiplying from the left applies the turn in world space; from the right it would follow
    // the object's own tilt.
    transform.SetRotation(turn * transform.Rotation());
}

} // namespace Varnel::Combat
