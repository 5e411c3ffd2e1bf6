#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace Engine
{
class Rigidbody;
class Transform;
} // namespace Engine

namespace Varnel
{
class ShipMovementSettings;
}

namespace Varnel::Combat
{

// The flight of an AI jet: it keeps a chosen distance ahead of the player inside the
// player's flyable rectangle, hops sideways now and then, dodges toward free places that
// its obstacle detector finds, and sways like the player's jet.
class AIJetMove : public Engine::Component
{
public:
    // Authored.
    ShipMovementSettings* settings = nullptr;         // base speed and the rectangle
    glm::vec2 minMaxDistanceFromPlayer{20.0f, 30.0f}; // world units ahead of the player
    float offsetSpeedCompensationMultiplier = 1.0f;   // per second: gain of the distance keeping
    float switchPositionTime = 4.0f;                  // seconds between hops
    Engine::Transform* pivot = nullptr;               // the rolled model node; may be none
    float rotationSmoothTime = 0.12f;                 // seconds
    int divisions = 6;                                // a hop is 1/divisions of the rectangle

    // Flight state.
    float rotationSmoothVelocity = 0.0f;
    bool settled = true;       // no hop or dodge in progress
    float nextMoveTime = 0.0f; // scene time of the next hop
    float speed = 0.0f;        // forward, world units per second, this frame
    float maxDistanceFromPlayer = 0.0f;
    float zRotation = 0.0f;      // degrees of roll of the pivot
    glm::vec2 targetXYPos{0.0f}; // destination of the current hop or dodge
    glm::vec2 xyoffset{0.0f};    // sideways displacement applied this frame
    glm::vec2 smoothtest{0.0f};  // velocity of the hop smoothing

    // Found on the same object on first use.
    Engine::Rigidbody* RigidBody();

    // OnEnable: a fresh distance to keep, a first hop and a random time to the next.
    void OnEnable() override;
    // Update: speed, forward step with the hop's offset (clamped to the rectangle), sway,
    // and the next hop when it is due.
    void Update() override;
    // Base speed plus the gap to the kept distance times the gain.
    virtual void UpdateSpeed();

    // A dodge toward a free place; places behind the jet are ignored.
    void MoveToPosition(const glm::vec3& position);
    // A hop sideways and up or down; `min` is not used.
    void SwitchPosition(int min);

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    static float Now();

private:
    Engine::Sequence Hop(float smoothTime, float rollFactor);
    glm::vec2 ClampToRectangle(const glm::vec2& position) const;

    Engine::Rigidbody* m_RigidBody = nullptr;
};

} // namespace Varnel::Combat
