#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"

namespace Engine
{
class GameObject;
}

namespace Varnel::Profile
{

class RateUsNotification;

// The card of the rate prompt in one scene: shown when the prompt is, hidden when it is
// dismissed. The prompt outlives the scene; the card stops listening when it goes.
class RateUsNotificationUI : public Engine::Component
{
public:
    // Authored.
    RateUsNotification* notification = nullptr;
    Engine::GameObject* card = nullptr; // a child, inactive while nothing is asked

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map.Remap(card); }

    void Rate();
    void Dismiss();
};

} // namespace Varnel::Profile
