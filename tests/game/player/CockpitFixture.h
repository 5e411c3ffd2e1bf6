#pragma once

#include "engine/core/GameObject.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// A jet with its health (both pools full at 100 after the first frame) for the cockpit
// displays to watch; displays added after that frame subscribe on the next one.
class CockpitFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::GameObject* jet = Engine::GameObject::Create("Player");
        jet->AddComponent<Varnel::Player>();
        m_Health = &jet->AddComponent<Varnel::PlayerHealth>();
        Frame();
    }
    Varnel::PlayerHealth* m_Health = nullptr;
};

} // namespace VarnelTest
