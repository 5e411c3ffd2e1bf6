#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/levels/IPlayerTriggerEnterListener.h"
#include "game/levels/IPlayerTriggerExitListener.h"

namespace Engine
{
class GestureRecognizer;
class Rigidbody;
class Transform;
} // namespace Engine

namespace Varnel
{

class ShipMovementSettings;

// Flies the jet forward along +z at the settings' speed, shifts it sideways and up and
// down inside the settings' rectangle on pan gestures, rolls the ship model, and relays
// the tags of every trigger the jet touches to its listeners.
class PlayerController : public Engine::Component,
                         public IPlayerTriggerEnterListener,
                         public IPlayerTriggerExitListener
{
public:
    // Authored.
    Engine::Transform* pivot = nullptr; // rolled node carrying the model; may be absent
    ShipMovementSettings* settings = nullptr;
    float sensitivity = 0.1f;                     // steering gain
    std::pair<float, float> damping{0.1f, 0.01f}; // per-axis gain (x, y)
    float rotationSmoothTime = 0.12f;             // seconds
    float rotationSmoothVelocity = 0.0f;
    float zRotation = 0.0f; // degrees
    glm::vec3 offset{0.0f}; // last steering displacement

    // Listeners add themselves in their start step; null entries are skipped.
    std::vector<IPlayerTriggerEnterListener*> PlayerTriggerEnterListeners;
    std::vector<IPlayerTriggerExitListener*> PlayerTriggerExitListeners;

    static inline const std::string AutoControlTag = "Audocontrol";

    PlayerController() = default;
    PlayerController(const PlayerController& other);

    bool ignoreInput() const { return m_IgnoreInput; }
    void SetIgnoreInput(bool ignore) { m_IgnoreInput = ignore; }
    Engine::Rigidbody* RigidBody();

    // Start: pan subscription, own listener entries, rigid body, sensitivity preference.
    void Start() override;
    // Update: forward flight and the roll toward the idle sway.
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    // OnDestroy: the pan subscription ends.
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPanScreen(const Engine::GestureRecognizer& gesture);
    void HandleOnPlayerTriggerEnter(const std::string& otherTag) override;
    void HandleOnPlayerTriggerExit(const std::string& otherTag) override;

    // A critically damped spring toward target along the shorter arc, degrees.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float deltaTime);

private:
    Engine::Rigidbody* m_RigidBody = nullptr;
    bool m_IgnoreInput = false;
    Engine::EventToken m_PanToken = 0;
};

} // namespace Varnel
