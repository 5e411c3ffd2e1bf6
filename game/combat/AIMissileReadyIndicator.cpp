/*
 * Switches a marker object on and off as an AI jet's readiness event tells it to.
 */
#include "game/combat/AIMissileReadyIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "game/combat/AIJetCombat.h"

namespace Varnel::Combat
{

void AIMissileReadyIndicator::Start()
{
    if (aI)
    {
        // Kept as a handle because the jet may be destroyed first; OnDestroy then finds none and
        // skips the unsubscribing.
        m_Jet = aI;
        aI->OnReadyToFire.Add([this](bool ready) { HandleOnReadyToFire(ready); }, this);
    }
    HandleOnReadyToFire(false);
}

void AIMissileReadyIndicator::HandleOnReadyToFire(bool ready)
{
    if (indicator && indicator->ActiveSelf() != ready)
    {
        indicator->SetActive(ready);
    }
}

void AIMissileReadyIndicator::OnDestroy()
{
    if (AIJetCombat* jet = m_Jet.Get())
    {
        jet->OnReadyToFire.RemoveOwner(this);
    }
}

void AIMissileReadyIndicator::RemapReferences(const Engine::ReferenceMap& map)
{
    map.Remap(aI);
    map.Remap(indicator);
}

} // namespace Varnel::Combat
