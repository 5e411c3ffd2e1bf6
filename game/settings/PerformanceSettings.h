#pragma once

#include <string_view>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"

namespace Varnel::Performance
{

// The performance level, kept in the preferences under "Performance"; every write and
// every scene's Initialize announce it, and the scene root applies it to the screen.
class PerformanceSettings : public Engine::DataAsset
{
public:
    enum PerformanceLevel
    {
        Low = 0,
        Medium = 1,
        High = 2
    };

    PerformanceSettings();

    // Raised with the new level. Starts with one empty handler attached.
    Engine::Event<int> OnSettingChanged;

    int Level() const { return m_PerformanceLevel; }
    // Stores the level, writes it to the preferences, announces it.
    void SetLevel(int level);

    // Level from the preferences (Medium when absent, taken into Low..High), then announced.
    void Initialize();
    // Drops the outgoing scene's subscribers.
    void Reset();

    // "LOW", "MEDIUM", "HIGH"; empty for any other value.
    static std::string_view LevelName(int level);

private:
    int m_PerformanceLevel = Medium;
};

} // namespace Varnel::Performance
