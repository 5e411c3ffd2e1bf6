#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Varnel
{

// The nine balancing values a remote-settings service may override. Consumers read the
// statics at the moment they use them; nothing already built is re-tuned.
class RemoteSettingsManager : public Engine::Component
{
public:
    inline static float enemyShipHealthPowerMultiplier = 1.0f;
    inline static float enemyShipDamagePowerMultiplier = 1.0f;
    inline static float bossShipHealthPowerMultiplier = 1.0f;
    inline static float bossShipDamagePowerMultiplier = 1.0f;
    inline static float shieldRecoveryMultiplier = 1.0f;
    inline static int adsShowFrequencyAdditional = 5;
    inline static float boosterPriceMultiplier = 1.0f;
    inline static float upgradePriceMultiplier = 1.0f;
    inline static float shipPriceMultiplier = 1.0f;

    // Start: follows the service's updates and applies the values at once.
    void Start() override;
    void OnDestroy() override;

    // Reads every key (absent keys give the defaults) into the statics.
    static void Apply();
    // Back to the defaults (tests).
    static void ResetToDefaults();

private:
    Engine::EventToken m_UpdatedToken = 0;
};

} // namespace Varnel
