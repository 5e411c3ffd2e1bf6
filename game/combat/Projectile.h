#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/audio/AudioClipName.h"
#include "game/combat/ProjectileName.h"

namespace Engine
{
class Collider;
class ParticleSystem;
class TrailRenderer;
class Transform;
} // namespace Engine

namespace Varnel::Audio
{
class AudioClipPlayer;
}

namespace Varnel::Combat
{

// A pooled missile: flies at a constant speed, straight ahead or homing on a target, and
// ends on its first trigger contact or when its lifetime runs out. It hurts no one
// itself: whatever it touches reads its tag and damage.
class Projectile : public Engine::Component
{
public:
    Projectile() = default;
    Projectile(const Projectile& other);

    // Authored per template.
    ProjectileName id = ProjectileName::DefaultMissile;
    float speed = 40.0f;       // world units per second
    float damage = 10.0f;      // set by the shooter before every shot
    float lifeTime = 2.0f;     // seconds of game time
    float seekMinRange = 5.0f; // world units: homing stops closer than this
    // Children that the missile leaves behind in the world when it ends: the smoke
    // trail fades where it is, the impact effect plays there. Either may be none.
    Engine::GameObject* trails = nullptr;
    Engine::GameObject* impact = nullptr;
    Audio::AudioClipPlayer* clipPlayer = nullptr;
    Audio::AudioClipName fireAudioClip = Audio::AudioClipName::MissileLaunch;

    // The touched collider, or none when the lifetime ran out.
    Engine::Event<Engine::Collider*> OnImpact;

    // The node homed on; none after the missile came within seekMinRange of it.
    Engine::Transform* Target() const { return m_Target.Get(); }

    void Fire();
    void Fire(const glm::vec3& start);
    // With seek the missile homes on the target; without, it is aimed at it once.
    void Fire(const glm::vec3& start, Engine::Transform& target, bool seek);
    void Fire(const glm::vec3& start, Engine::Transform& target, bool seek, float seekMinRange);
    // Leaves the trail and the impact effect in the world and frees the missile.
    virtual void Impact(Engine::Collider* other);

    // Awake: the effects of the trail and impact children are found (and woken) once.
    void Awake() override;
    // OnEnable: a new lifetime; effects back under the missile and the trail restarted.
    void OnEnable() override;
    // Update: one step of flight; the end of the lifetime is an impact with nothing.
    void Update() override;
    // OnTriggerEnter: the first contact ends the flight, at the missile's next Update:
    // the touched side hears the same contact after the missile and must still find it
    // there to read its damage.
    void OnTriggerEnter(Engine::Collider& other) override;
    // OnTriggerExit without an enter: the touched side went away inside its own handler
    // (a kill) before the missile heard the contact; that is a contact too.
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    float DeathTime() const { return m_DeathTime; }

private:
    void ReattachEffects();
    static void Reattach(Engine::GameObject* effect, Engine::Transform& parent);

    Engine::Handle<Engine::Transform> m_Target;
    Engine::Handle<Engine::Collider> m_Contact; // the first contact, ended at the next Update
    bool m_ContactPending = false;
    glm::vec3 m_NextPos{0.0f}; // displacement of the current frame
    float m_DeathTime = 0.0f;  // level time at which the missile expires
    Engine::TrailRenderer* m_Trail = nullptr;
    Engine::ParticleSystem* m_TrailParticles = nullptr;
    Engine::ParticleSystem* m_ImpactParticles = nullptr;
};

} // namespace Varnel::Combat
