/*
 * Copies nine balancing values from the platform's remote settings into class-wide statics, once
 * at start and again whenever the service raises Updated. Other code reads the statics directly,
 * so no instance is needed to get a value. Destroying the component ends the subscription but
 * leaves the last applied values in place.
 */
#include "game/economy/RemoteSettingsManager.h"

#include "engine/core/Log.h"
#include "platform/remote/RemoteSettings.h"

namespace Varnel
{

void RemoteSettingsManager::Start()
{
    // Subscribing comes before the first Apply, so an update raised in between is still heard. The
    // lambda captures nothing because Apply is static.
    m_UpdatedToken = Platform::RemoteSettings::Instance().Updated.Add([] { Apply(); }, this);
    Apply();
}

void RemoteSettingsManager::OnDestroy()
{
    Platform::RemoteSettings::Instance().Updated.Remove(m_UpdatedToken);
}

void RemoteSettingsManager::Apply()
{
    Engine::Log::Info("Remote settings updated");
    const Platform::RemoteSettings& remote = Platform::RemoteSettings::Instance();
    enemyShipHealthPowerMultiplier = remote.GetFloat("enemyShipHealthPowerMultiplier", 1.0f);
    enemyShipDamagePowerMultiplier = remote.GetFloat("enemyShipDamagePowerMultiplier", 1.0f);
    bossShipHealthPowerMultiplier = remote.GetFloat("bossShipHealthPowerMultiplier", 1.0f);
    bossShipDamagePowerMultiplier = remote.GetFloat("bossShipDamagePowerMultiplier", 1.0f);
    shieldRecoveryMultiplier = remote.GetFloat("shieldRecoveryMultiplier", 1.0f);
    adsShowFrequencyAdditional = remote.GetInt("adsShowFrequencyAdditional", 5);
    boosterPriceMultiplier = remote.GetFloat("boosterPriceMultiplier", 1.0f);
    upgradePriceMultiplier = remote.GetFloat("upgradePriceMultiplier", 1.0f);
    shipPriceMultiplier = remote.GetFloat("shipPriceMultiplier", 1.0f);
}

void RemoteSettingsManager::ResetToDefaults()
{
    // These literals repeat the fallbacks in Apply and the header's initialisers; a changed
    // default must be changed in all three places.
    enemyShipHealthPowerMultiplier = 1.0f;
    enemyShipDamagePowerMultiplier = 1.0f;
    bossShipHealthPowerMultiplier = 1.0f;
    bossShipDamagePowerMultiplier = 1.0f;
    shieldRecoveryMultiplier = 1.0f;
    adsShowFrequencyAdditional = 5;
    boosterPriceMultiplier = 1.0f;
    upgradePriceMultiplier = 1.0f;
    shipPriceMultiplier = 1.0f;
}

} // namespace Varnel
