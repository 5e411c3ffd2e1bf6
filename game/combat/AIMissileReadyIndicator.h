#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine
{
class GameObject;
}

namespace Varnel::Combat
{

class AIJetCombat;

// Shows a marker on an AI jet while it prepares a shot.
class AIMissileReadyIndicator : public Engine::Component
{
public:
    // Authored.
    AIJetCombat* aI = nullptr;
    Engine::GameObject* indicator = nullptr;

    // Start: follows the jet's readiness, hidden to begin with.
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnReadyToFire(bool ready);

private:
    Engine::Handle<AIJetCombat> m_Jet;
};

} // namespace Varnel::Combat
