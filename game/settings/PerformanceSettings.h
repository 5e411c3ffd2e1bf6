#pragma once

#include <string_view>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "game/core/IPerformanceLevel.h"

namespace Varnel::Performance
{

// The performance level, kept in the preferences under "Performance"; every write and
// every scene's Initialize announce it, and the scene root applies it to the screen.
class PerformanceSettings : public Engine::DataAsset, public IPerformanceLevel
{
public:
    enum PerformanceLevel
    {
        Low = IPerformanceLevel::Low,
        Medium = IPerformanceLevel::Medium,
        High = IPerformanceLevel::High
    };

    PerformanceSettings();

    // Raised with the new level. Starts with one empty handler attached.
    Engine::Event<int> OnSettingChanged;

    int Level() const override { return m_PerformanceLevel; }
    Engine::Event<int>& LevelChanged() override { return OnSettingChanged; }
    // Stores the level, writes it to the preferences, announces it.
    void SetLevel(int level);

    // Level from the preferences (Medium when absent, taken into Low..High), then announced.
    void Initialize();
    // The level in the preferences, as Initialize takes it.
    static int SavedLevel();
    // Drops the outgoing scene's subscribers.
    void Reset();

    // "LOW", "MEDIUM", "HIGH"; empty for any other value.
    static std::string_view LevelName(int level);

private:
    int m_PerformanceLevel = Medium;
};

} // namespace Varnel::Performance
