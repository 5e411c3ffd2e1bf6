/*
 * Flies an AI jet ahead of the player and moves it about inside the level's rectangle. Update sets
 * the forward speed from the distance to the player, then applies it together with xyoffset, the
 * sideways step that the Hop sequence works out for each frame. Hops start on a timer through
 * SwitchPosition or on request through MoveToPosition, and both set targetXYPos first. The settled
 * flag lets one hop run at a time. Hop also adds bank to zRotation, which Update eases back
 * towards a gentle idle sway.
 */
#include "game/combat/AIJetMove.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/core/LocalPlayer.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/levels/SmoothDamp.h"

namespace Varnel::Combat
{
namespace
{

constexpr float RadiansToDegrees = 57.29578f;
constexpr float SwayShare = 0.1f;     // of a radian: the idle sway swings about +-5.7 degrees
constexpr float HopSmoothTime = 0.3f; // seconds
constexpr float HopRoll = 1.0f;       // degrees of bank per unit still to go, per frame
constexpr float DodgeRoll = 3.0f;
constexpr float ArrivedSquared = 0.01f; // within 0.1 units of the destination

int RandomSign()
{
    // The integer range leaves out its upper end, so the draw is 0 or 1 and both signs are equally
    // likely.
    return Engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

} // namespace

Engine::Rigidbody* AIJetMove::RigidBody()
{
    if (!m_RigidBody)
    {
        m_RigidBody = GetComponent<Engine::Rigidbody>();
    }
    return m_RigidBody;
}

float AIJetMove::Now()
{
    return static_cast<float>(Engine::Time::TimeSinceLevelLoad());
}

void AIJetMove::OnEnable()
{
    // Whatever a previous life left half done is over: its sequences were stopped with it.
    settled = true;
    zRotation = 0.0f;
    rotationSmoothVelocity = 0.0f;
    xyoffset = glm::vec2(0.0f);
    smoothtest = glm::vec2(0.0f);
    maxDistanceFromPlayer = Engine::Random::Range(minMaxDistanceFromPlayer.x, minMaxDistanceFromPlayer.y);
    SwitchPosition(0);
    // Replaces the full interval that SwitchPosition has just set, so jets enabled together do not
    // hop in step.
    nextMoveTime = Now() + Engine::Random::Range(0.0f, switchPositionTime);
}

void AIJetMove::Update()
{
    if (LocalPlayer::Transform())
    {
        UpdateSpeed();
    }
    if (speed != 0.0f)
    {
        Engine::Transform& body = GetTransform();
        // xyoffset is already the step for this frame, while speed is per second and needs the
        // frame time.
        glm::vec3 position = body.Position() + glm::vec3(xyoffset, speed * Engine::Time::DeltaTime());
        const glm::vec2 clamped = ClampToRectangle(glm::vec2(position));
        body.SetPosition(glm::vec3(clamped, position.z));

        const float sway = std::sin(Now()) * RadiansToDegrees * SwayShare;
        zRotation = SmoothDampAngle(zRotation, sway, rotationSmoothVelocity, rotationSmoothTime,
                                    Engine::Time::DeltaTime());
        // The angle feeds its own next value, so a single NaN would otherwise stay for good.
        if (std::isnan(zRotation))
        {
            zRotation = 0.0f;
        }
        if (pivot)
        {
            pivot->SetEulerAngles(glm::vec3(0.0f, 0.0f, zRotation));
        }
    }
    if (Now() > nextMoveTime)
    {
        SwitchPosition(0);
    }
}

void AIJetMove::UpdateSpeed()
{
    const Engine::Transform* player = LocalPlayer::Transform();
    if (!player)
    {
        return;
    }
    const float base = settings ? settings->Speed() : 0.0f;
    // Positive when the jet is short of its place ahead of the player. With the player at z 100, a
    // distance of 50 and the jet at 130, the gap is 20, and a multiplier of 0.5 adds 10 to the
    // base speed. Too far ahead, the gap is negative and the jet slows down.
    const float gap = player->Position().z + maxDistanceFromPlayer - GetTransform().Position().z;
    speed = base + gap * offsetSpeedCompensationMultiplier;
}

void AIJetMove::MoveToPosition(const glm::vec3& position)
{
    // Positions behind the jet are ignored.
    if (position.z < GetTransform().Position().z)
    {
        return;
    }
    // A running hop reads this target again each frame, so it bends towards the new place without
    // a second sequence.
    targetXYPos = ClampToRectangle(glm::vec2(position));
    if (settled)
    {
        StartSequence(Hop(HopSmoothTime, DodgeRoll));
    }
}

void AIJetMove::SwitchPosition(int /*min*/)
{
    // Set before the checks, so a hop that cannot start now is put off by a whole interval.
    nextMoveTime = Now() + switchPositionTime;
    if (!settled || !LocalPlayer::Transform() || !settings)
    {
        return;
    }
    const auto [minX, maxX] = settings->HorizontalLimits();
    const auto [minY, maxY] = settings->VerticalLimits();
    // At least 1, so that divisions of 0 cannot divide by zero.
    const float parts = static_cast<float>(std::max(1, divisions));
    const float sx = static_cast<float>(RandomSign());
    const float sy = static_cast<float>(RandomSign());
    // Up or down from the bottom of the rectangle, not from the jet's own height.
    const glm::vec2 destination(GetTransform().Position().x + sx * (maxX - minX) / parts,
                                minY + sy * (maxY - minY) / parts);
    // With y limits of -60 and 60 and 4 divisions, the height is -30 or -90, and the latter is
    // clamped to -60.
    targetXYPos = ClampToRectangle(destination);
    StartSequence(Hop(HopSmoothTime, HopRoll));
}

Engine::Sequence AIJetMove::Hop(float smoothTime, float rollFactor)
{
    if (!settled)
    {
        co_return;
    }
    settled = false;
    glm::vec2 offset = targetXYPos - glm::vec2(GetTransform().Position());
    xyoffset = glm::vec2(0.0f);
    smoothtest = glm::vec2(0.0f);
    while (glm::dot(offset, offset) > ArrivedSquared)
    {
        if (!GameManager::GamePaused())
        {
            glm::vec3 velocity(smoothtest, 0.0f);
            // Damps from zero towards the remaining offset, so the result is a step and not a
            // position. smoothtest carries the velocity to the next frame; without it the motion
            // would start from rest each time.
            const glm::vec3 step = SmoothDamp(glm::vec3(0.0f), glm::vec3(offset, 0.0f), velocity, smoothTime,
                                              Engine::Time::DeltaTime());
            smoothtest = glm::vec2(velocity);
            xyoffset = glm::vec2(step);
        }
        else
        {
            // The per-frame step applies the offset whatever the clock says: paused, the
            // jet would drift on sideways.
            xyoffset = glm::vec2(0.0f);
        }
        // Measured again from the real position, because Update does the moving and may clamp it,
        // and because the target can change during the hop.
        offset = targetXYPos - glm::vec2(GetTransform().Position());
        zRotation += rollFactor * offset.x;
        co_await Engine::WaitFrame{};
    }
    // Update goes on adding xyoffset after the hop, so a leftover step would push the jet sideways
    // without end.
    xyoffset = glm::vec2(0.0f);
    smoothtest = glm::vec2(0.0f);
    settled = true;
}

glm::vec2 AIJetMove::ClampToRectangle(const glm::vec2& position) const
{
    if (!settings)
    {
        return position;
    }
    const auto [minX, maxX] = settings->HorizontalLimits();
    const auto [minY, maxY] = settings->VerticalLimits();
    return glm::vec2(std::clamp(position.x, minX, maxX), std::clamp(position.y, minY, maxY));
}

void AIJetMove::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(pivot);
    // Forgets the cached body, so the next RigidBody call looks it up on this jet's own object.
    m_RigidBody = nullptr;
}

} // namespace Varnel::Combat
