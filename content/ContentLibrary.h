#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"

namespace Varnel
{
class DailyReward;
class PlayingTips;
namespace Performance
{
class PerformanceSettings;
}
namespace GooglePlayGamesServices
{
class GooglePlayGamesServicesManager;
}
} // namespace Varnel

namespace Varnel::Content
{

// Owns the data assets of the run: loaded once at start-up, shared by every scene,
// never copied by Instantiate.
class ContentLibrary
{
public:
    static ContentLibrary& Instance();

    // Creates the assets (idempotent). False with a log line naming the file and field
    // when content is bad.
    bool Load();
    // Drops every asset (end of run, tests).
    void Unload();

    GooglePlayGamesServices::GooglePlayGamesServicesManager* GamesServices() const { return m_GamesServices; }
    Performance::PerformanceSettings* Performance() const { return m_Performance; }
    DailyReward* Daily() const { return m_DailyReward; }
    PlayingTips* Tips() const { return m_Tips; }

    // Grows with every Unload, so that code caching an asset pointer can tell it went.
    std::uint64_t Generation() const { return m_Generation; }

    template <typename T> T& Add(std::unique_ptr<T> asset)
    {
        T& added = *asset;
        m_Assets.push_back(std::move(asset));
        return added;
    }

private:
    bool m_Loaded = false;
    std::uint64_t m_Generation = 0;
    std::vector<std::unique_ptr<Engine::DataAsset>> m_Assets;
    GooglePlayGamesServices::GooglePlayGamesServicesManager* m_GamesServices = nullptr;
    Performance::PerformanceSettings* m_Performance = nullptr;
    DailyReward* m_DailyReward = nullptr;
    PlayingTips* m_Tips = nullptr;
};

} // namespace Varnel::Content
