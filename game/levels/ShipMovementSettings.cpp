#include "game/levels/ShipMovementSettings.h"

#include "engine/core/Preferences.h"
#include "game/settings/PreferenceKeys.h"

namespace Varnel
{

void ShipMovementSettings::SetSensitivity(float sensitivity)
{
    m_Sensitivity = sensitivity;
    Engine::Preferences::SetFloat(PreferenceKeys::ControlSensitivity, sensitivity);
}

void ShipMovementSettings::Initialize()
{
    m_Sensitivity = Engine::Preferences::GetFloat(PreferenceKeys::ControlSensitivity,
                                                  PreferenceKeys::DefaultControlSensitivity);
}

} // namespace Varnel
