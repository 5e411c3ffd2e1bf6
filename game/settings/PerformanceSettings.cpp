/*
 * Holds one level in memory and mirrors it to the preferences. SetLevel writes and Initialize
 * reads, and both update the field before raising OnSettingChanged, so a handler that calls
 * Level() gets the new value.
 */
#include "game/settings/PerformanceSettings.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "game/core/PreferenceKeys.h"

namespace Varnel::Performance
{

PerformanceSettings::PerformanceSettings()
{
    Reset();
}

void PerformanceSettings::SetLevel(int level)
{
    m_PerformanceLevel = level;
    Engine::Preferences::SetInt(PreferenceKeys::Performance, level);
    OnSettingChanged.Raise(level);
}

int PerformanceSettings::SavedLevel()
{
    return std::clamp(Engine::Preferences::GetInt(PreferenceKeys::Performance, PreferenceKeys::DefaultPerformance),
                      int{Low}, int{High});
}

void PerformanceSettings::Initialize()
{
    m_PerformanceLevel = SavedLevel();
    OnSettingChanged.Raise(m_PerformanceLevel);
}

void PerformanceSettings::Reset()
{
    OnSettingChanged.Clear();
    // Clear has dropped the placeholder with everything else, so it is attached again; the
    // constructor gets its first one this way too.
    OnSettingChanged.Add([](int) {});
}

std::string_view PerformanceSettings::LevelName(int level)
{
    switch (level)
    {
    case Low:
        return "LOW";
    case Medium:
        return "MEDIUM";
    case High:
        return "HIGH";
    default:
        return {};
    }
}

} // namespace Varnel::Performance
