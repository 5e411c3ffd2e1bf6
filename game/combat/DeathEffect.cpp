/*
 * Shows an effect at a death and brings it back later. Release detaches it and starts a timed
 * sequence on a carrier component, while m_ReturnTime and m_Carrier record when the wait ends and
 * who runs it. From these OnOwnerEnabled decides whether to put the effect away at once, leave a
 * running wait alone or start a new one for the time left.
 */
#include "game/combat/DeathEffect.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Varnel::Combat
{
namespace
{

Engine::Sequence ReturnAfter(Engine::Handle<Engine::GameObject> effect,
                             Engine::Handle<Engine::Transform> home, float seconds)
{
    co_await Engine::WaitSeconds{seconds};
    Engine::GameObject* shown = effect.Get();
    Engine::Transform* owner = home.Get();
    // Either object may have been destroyed during the wait, which is why the sequence holds
    // handles.
    if (!shown || !owner)
    {
        co_return;
    }
    if (shown->Parent() != &owner->Owner())
    {
        shown->GetTransform().SetParent(owner, false);
        shown->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        shown->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    shown->SetActive(false);
}

// A running component of the effect's own object, which lives on while the owner is off.
Engine::Component* CarrierOn(const Engine::GameObject& effect)
{
    for (const auto& component : effect.Components())
    {
        if (component->IsActiveAndEnabled())
        {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace

void DeathEffect::Prepare(Engine::GameObject* effect)
{
    if (effect && !effect->ActiveSelf())
    {
        effect->SetActive(true);
        effect->SetActive(false);
    }
}

void DeathEffect::Release(Engine::GameObject* effect, Engine::Component& owner, float seconds,
                          bool ownerStaysOn)
{
    if (!effect)
    {
        return;
    }
    // Detached with its world pose kept; as a child it would vanish when the owner is switched
    // off.
    effect->GetTransform().SetParent(nullptr, true);
    effect->SetActive(true);
    if (Engine::ParticleSystem* particles = effect->GetComponent<Engine::ParticleSystem>())
    {
        particles->Stop(true);
        particles->Play();
    }
    m_ReturnTime = Engine::Time::TimeSinceLevelLoad() + seconds;
    // The effect has to be active by now, since CarrierOn accepts only a running component. If it
    // finds none, the owner carries the wait.
    Engine::Component* carrier = ownerStaysOn ? &owner : CarrierOn(*effect);
    StartReturn(*effect, owner, carrier ? *carrier : owner, seconds);
}

void DeathEffect::OnOwnerEnabled(Engine::GameObject* effect, Engine::Component& owner)
{
    if (!effect)
    {
        return;
    }
    const bool home = effect->Parent() == &owner.GetGameObject();
    // A release at 10 s for 3 s sets the return to 13 s; an owner enabled at 11.5 s finds 1.5 s
    // left.
    const double left = m_ReturnTime - Engine::Time::TimeSinceLevelLoad();
    if (home || left <= 0.0)
    {
        ReturnHome(*effect, owner);
        return;
    }
    // Still showing the last death: a wait the owner carried was stopped with it.
    const Engine::Component* carrier = m_Carrier.Get();
    // The owner is running again here, but that says nothing about its old wait, so an owner that
    // was the carrier always gets a new one.
    if (!carrier || !carrier->IsActiveAndEnabled() || carrier == &owner)
    {
        StartReturn(*effect, owner, owner, static_cast<float>(left));
    }
}

void DeathEffect::ReturnHome(Engine::GameObject& effect, Engine::Component& owner)
{
    Engine::Transform& transform = effect.GetTransform();
    if (effect.Parent() != &owner.GetGameObject())
    {
        transform.SetParent(&owner.GetTransform(), false);
    }
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    effect.SetActive(false);
}

void DeathEffect::StartReturn(Engine::GameObject& effect, Engine::Component& owner,
                              Engine::Component& carrier, float seconds)
{
    m_Carrier = &carrier;
    carrier.StartSequence(ReturnAfter(&effect, &owner.GetTransform(), std::max(0.0f, seconds)));
}

} // namespace Varnel::Combat
