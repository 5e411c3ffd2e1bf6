#include "game/levels/ShipMovementSettings.h"

#include "engine/core/Preferences.h"
#include "game/core/PreferenceKeys.h"

namespace Varnel
{

namespace
{
// A sensitivity outside the slider's range turns steering upside down (negative), freezes the
// jet (infinite) or makes every drag a swerve.
float Usable(float sensitivity)
{
    return PreferenceKeys::InRange(sensitivity, PreferenceKeys::MinControlSensitivity,
                                   PreferenceKeys::MaxControlSensitivity,
                                   PreferenceKeys::DefaultControlSensitivity);
}
} // namespace

void ShipMovementSettings::SetSensitivity(float sensitivity)
{
    m_Sensitivity = Usable(sensitivity);
    Engine::Preferences::SetFloat(PreferenceKeys::ControlSensitivity, m_Sensitivity);
}

void ShipMovementSettings::Initialize()
{
    m_Sensitivity = Usable(Engine::Preferences::GetFloat(PreferenceKeys::ControlSensitivity,
                                                         PreferenceKeys::DefaultControlSensitivity));
}

} // namespace Varnel
