/*
 * Moves the jet forward each frame and shifts it on pan gestures. Both paths share zRotation: a
 * pan adds roll to it, and Update eases it back toward a slow idle sway before turning the pivot.
 * Trigger contacts go out to the enter listeners, this object among them, and that is how the
 * AutoControlTag trigger turns panning off; leaving the trigger turns it on again.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/levels/SmoothDamp.h"
#include "game/player/InputController.h"
#include "game/core/PreferenceKeys.h"

namespace Varnel
{

namespace
{
constexpr float RadiansToDegrees = 57.29578f;
constexpr float IdleSwayShare = 0.2f;
constexpr float RollPerOffset = 13.0f;
} // namespace

// The listener lists and the pan token are not copied; a copy adds its own entries and
// subscription in Start.
PlayerController::PlayerController(const PlayerController& other)
    : Engine::Component(other), pivot(other.pivot), settings(other.settings), sensitivity(other.sensitivity),
      damping(other.damping), rotationSmoothTime(other.rotationSmoothTime)
{
}

Engine::Rigidbody* PlayerController::RigidBody()
{
    if (!m_RigidBody)
    {
        m_RigidBody = GetComponent<Engine::Rigidbody>();
    }
    return m_RigidBody;
}

void PlayerController::Start()
{
    if (InputController* input = InputController::Instance())
    {
        m_PanToken = input->OnPanScreen.Add(
            [this](const Engine::GestureRecognizer& g) { HandleOnPanScreen(g); }, this);
    }
    // OnTriggerEnter does not touch the ignore flag itself, so without this entry the
    // AutoControlTag trigger would not stop the panning.
    PlayerTriggerEnterListeners.push_back(this);
    PlayerTriggerExitListeners.push_back(this);
    RigidBody();
    zRotation = 0.0f;
    rotationSmoothVelocity = 0.0f;
    if (settings)
    {
        // The stored preference replaces the sensitivity held by the settings, with the default
        // used when none is saved.
        settings->SetSensitivity(Engine::Preferences::GetFloat(PreferenceKeys::ControlSensitivity,
                                                               PreferenceKeys::DefaultControlSensitivity));
    }
}

void PlayerController::Update()
{
    const float deltaTime = Engine::Time::DeltaTime();
    Engine::Transform& body = GetTransform();
    const float speed = settings ? settings->Speed() : 0.0f;
    // Done before the pivot check, so a jet without a rolled node still flies. Without settings
    // the speed is 0.
    body.SetPosition(body.Position() + glm::vec3(0.0f, 0.0f, 1.0f) * speed * deltaTime);
    if (!pivot)
    {
        return;
    }
    const float t = static_cast<float>(Engine::Time::TimeSinceLevelLoad());
    // The sine lies between -1 and 1, so the sway reaches about 11.5 degrees to either side (57.3
    // x 0.2), with a full cycle of about 6.3 seconds.
    const float target = std::sin(t) * RadiansToDegrees * IdleSwayShare;
    zRotation = SmoothDampAngle(zRotation, target, rotationSmoothVelocity, rotationSmoothTime, deltaTime);
    // zRotation is both input and result of the smoothing, so a NaN would otherwise carry over
    // into every later frame.
    if (std::isnan(zRotation))
    {
        zRotation = 0.0f;
    }
    pivot->SetEulerAngles(glm::vec3(0.0f, 0.0f, zRotation));
}

void PlayerController::HandleOnPanScreen(const Engine::GestureRecognizer& gesture)
{
    if (m_IgnoreInput || !settings)
    {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    const float gain = sensitivity * deltaTime * settings->Sensitivity();
    // With the default gains, a settings sensitivity of 1 and a frame of 0.02 s, a velocity of
    // 1000 on both axes gives 0.2 in x and 0.02 in y; the x part then adds 2.6 degrees of roll.
    offset = glm::vec3(gesture.VelocityX() * gain * damping.first,
                       gesture.VelocityY() * gain * damping.second, 0.0f);
    Engine::Transform& body = GetTransform();
    const glm::vec3 position = body.Position();
    const auto& horizontal = settings->HorizontalLimits();
    const auto& vertical = settings->VerticalLimits();
    // std::clamp needs the first limit to be no greater than the second.
    const float x = std::clamp(position.x + offset.x, horizontal.first, horizontal.second);
    const float y = std::clamp(position.y + offset.y, vertical.first, vertical.second);
    body.SetPosition(glm::vec3(x, y, position.z));
    // Uses the requested shift, not the clamped one, so the ship still rolls when it is held at
    // the edge.
    zRotation += offset.x * RollPerOffset;
}

void PlayerController::OnTriggerEnter(Engine::Collider& other)
{
    // A reference: the other object stays in memory until the end of the frame.
    const std::string& tag = other.GetGameObject().Tag();
    // By index: a listener may add another while the contact is relayed.
    for (std::size_t i = 0; i < PlayerTriggerEnterListeners.size(); ++i)
    {
        if (IPlayerTriggerEnterListener* listener = PlayerTriggerEnterListeners[i])
        {
            listener->HandleOnPlayerTriggerEnter(tag);
        }
    }
}

void PlayerController::OnTriggerExit(Engine::Collider& other)
{
    if (other.GetGameObject().CompareTag(AutoControlTag))
    {
        m_IgnoreInput = false;
    }
}

void PlayerController::HandleOnPlayerTriggerEnter(const std::string& otherTag)
{
    if (otherTag == AutoControlTag)
    {
        m_IgnoreInput = true;
    }
}

void PlayerController::HandleOnPlayerTriggerExit(const std::string& otherTag)
{
    if (otherTag == AutoControlTag)
    {
        m_IgnoreInput = false;
    }
}

void PlayerController::OnDestroy()
{
    if (InputController* input = InputController::Instance())
    {
        input->OnPanScreen.Remove(m_PanToken);
    }
}

void PlayerController::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(pivot);
    m_RigidBody = nullptr;
}

float PlayerController::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                        float deltaTime)
{
    // The namespace must be spelled out: the bare name would find this member again and recurse
    // without end.
    return Varnel::SmoothDampAngle(current, target, velocity, smoothTime, deltaTime);
}

} // namespace Varnel
