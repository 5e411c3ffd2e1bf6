/*
 * Carries a pooled missile through one flight and back to reuse. Fire sets position and target and
 * activates the object, which runs OnEnable to restart the lifetime and gather the effects. Update
 * then moves it frame by frame; a trigger contact is only stored, and the next Update, or an
 * expired lifetime, calls Impact. Impact detaches the effects, clears the flight state,
 * deactivates the missile and last raises OnImpact.
 */
#include "game/combat/Projectile.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/audio/AudioChannel.h"
#include "game/audio/AudioClipPlayer.h"

namespace Varnel::Combat
{

// Copies the authored settings only: target, pending contact, timer, cached effects and OnImpact
// subscribers start empty in the copy. A new authored field must be added to this list, or copies
// get its default.
Projectile::Projectile(const Projectile& other)
    : Engine::Component(other), id(other.id), speed(other.speed), damage(other.damage),
      lifeTime(other.lifeTime), seekMinRange(other.seekMinRange), trails(other.trails), impact(other.impact),
      clipPlayer(other.clipPlayer), fireAudioClip(other.fireAudioClip)
{
}

void Projectile::Awake()
{
    if (trails)
    {
        m_Trail = trails->GetComponent<Engine::TrailRenderer>();
        m_TrailParticles = trails->GetComponent<Engine::ParticleSystem>();
    }
    if (impact)
    {
        m_ImpactParticles = impact->GetComponent<Engine::ParticleSystem>();
        // Woken now, while the pool is made: its first impact in flight would otherwise
        // size its particles then.
        if (!impact->ActiveSelf())
        {
            impact->SetActive(true);
            impact->SetActive(false);
        }
    }
}

void Projectile::Fire()
{
    GetGameObject().SetActive(true);
    if (clipPlayer)
    {
        if (!clipPlayer->GetGameObject().Parent())
        {
            clipPlayer->GetTransform().SetParent(&GetTransform(), false);
            clipPlayer->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        }
        clipPlayer->Play(fireAudioClip, Audio::AudioChannel::Sfx, false);
    }
}

void Projectile::Fire(const glm::vec3& start)
{
    GetTransform().SetPosition(start);
    Fire();
}

void Projectile::Fire(const glm::vec3& start, Engine::Transform& target, bool seek)
{
    if (seek)
    {
        // Impact clears m_Target, so a later shot without seek does not inherit this one.
        m_Target = &target;
    }
    // Facing the target from the start, so that the first step (and the trail) of a
    // homing missile already points the right way.
    GetTransform().SetPosition(start);
    // A target exactly at the start gives no direction to face, so the rotation is kept.
    if (glm::length(target.Position() - start) > 0.0f)
    {
        GetTransform().LookAt(target.Position());
    }
    Fire(start);
}

void Projectile::Fire(const glm::vec3& start, Engine::Transform& target, bool seek, float minRange)
{
    seekMinRange = minRange;
    Fire(start, target, seek);
}

void Projectile::OnEnable()
{
    m_ContactPending = false;
    m_Contact.Reset();
    m_DeathTime = static_cast<float>(Engine::Time::TimeSinceLevelLoad()) + lifeTime;
    ReattachEffects();
    if (m_Trail)
    {
        m_Trail->Clear();
        m_Trail->emitting = true;
    }
    if (m_TrailParticles)
    {
        m_TrailParticles->Play();
    }
}

void Projectile::Update()
{
    // The flag decides, not the handle: if the touched collider is gone by now, Get() gives null
    // and the missile still ends.
    if (m_ContactPending)
    {
        Impact(m_Contact.Get());
        return;
    }
    const float frame = Engine::Time::DeltaTime();
    Engine::Transform& self = GetTransform();
    if (Engine::Transform* target = m_Target.Get())
    {
        const glm::vec3 toTarget = target->Position() - self.Position();
        // Squares are compared to avoid a root: with a range of 5, a distance of 4 gives 16 <= 25
        // and homing ends.
        if (glm::dot(toTarget, toTarget) <= seekMinRange * seekMinRange)
        {
            // Close enough: coast straight on along the last step.
            m_Target.Reset();
        }
        else
        {
            // The distance is above zero here, so normalize is defined; speed 40 and a 0.05 s
            // frame give a step of 2 units.
            const glm::vec3 direction = glm::normalize(toTarget);
            self.LookAt(target->Position());
            m_NextPos = direction * speed * frame;
        }
    }
    else
    {
        m_NextPos = self.Forward() * speed * frame;
    }
    self.SetPosition(self.Position() + m_NextPos);
    if (Engine::Time::TimeSinceLevelLoad() >= m_DeathTime)
    {
        Impact(nullptr);
    }
}

void Projectile::OnTriggerEnter(Engine::Collider& other)
{
    // A missile that is inactive or has a contact waiting ignores further touches, so the exit
    // that follows a normal enter changes nothing.
    if (GetGameObject().ActiveInHierarchy() && !m_ContactPending)
    {
        m_ContactPending = true;
        m_Contact = &other;
    }
}

void Projectile::OnTriggerExit(Engine::Collider& other)
{
    OnTriggerEnter(other);
}

void Projectile::Impact(Engine::Collider* other)
{
    if (trails)
    {
        // Detached before the missile is deactivated, or the trail would vanish with it.
        trails->GetTransform().SetParent(nullptr, true);
        if (m_Trail)
        {
            m_Trail->emitting = false;
        }
        if (m_TrailParticles)
        {
            m_TrailParticles->Stop();
        }
    }
    if (impact)
    {
        impact->GetTransform().SetParent(nullptr, true);
        impact->SetActive(true);
        if (m_ImpactParticles)
        {
            m_ImpactParticles->Stop(true);
            m_ImpactParticles->Play();
        }
    }
    m_Target.Reset();
    m_ContactPending = false;
    m_Contact.Reset();
    // The missile is inactive and its state cleared before subscribers run, so a shot fired from a
    // handler would not have its new target wiped afterwards.
    GetGameObject().SetActive(false);
    if (OnImpact.HasSubscribers())
    {
        OnImpact.Raise(other);
    }
}

void Projectile::ReattachEffects()
{
    Reattach(trails, GetTransform());
    Reattach(impact, GetTransform());
    if (m_ImpactParticles)
    {
        m_ImpactParticles->Stop(true);
    }
}

void Projectile::Reattach(Engine::GameObject* effect, Engine::Transform& parent)
{
    // An effect still under the missile keeps its own offset; one coming back is placed at the
    // missile's origin without rotation.
    if (!effect || effect->Parent() == &parent.Owner())
    {
        return;
    }
    effect->GetTransform().SetParent(&parent, false);
    effect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    effect->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Projectile::OnDestroy()
{
    OnImpact.Clear();
}

void Projectile::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(trails);
    map.Remap(impact);
    map.Remap(clipPlayer);
}

} // namespace Varnel::Combat
