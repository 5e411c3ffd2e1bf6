/*
 * Times a jet's life from startTime, which each enabling sets anew, so a reused jet gets its full
 * lifeTime again.
 */
#include "game/combat/SupportJet.h"

#include "engine/core/GameObject.h"

namespace Varnel::Combat
{

void SupportJet::OnEnable()
{
    AIJetMove::OnEnable();
    startTime = Now();
}

void SupportJet::Update()
{
    if (Now() - startTime > lifeTime)
    {
        GetGameObject().SetActive(false);
        return;
    }
    AIJetMove::Update();
}

void SupportJet::UpdateSpeed()
{
    // With the default of 40 seconds, the speed is zero from second 39.
    if (Now() - startTime >= lifeTime - 1.0f)
    {
        speed = 0.0f;
        return;
    }
    AIJetMove::UpdateSpeed();
}

} // namespace Varnel::Combat
