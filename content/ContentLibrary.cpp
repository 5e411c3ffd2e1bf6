#include "content/ContentLibrary.h"

#include "content/AudioContent.h"
#include "engine/core/Application.h"
#include "content/TipsContent.h"
#include "content/UiPalette.h"
#include "engine/core/Paths.h"

#include "game/economy/DailyReward.h"
#include "game/services/GooglePlayGamesServicesManager.h"
#include "game/settings/PerformanceSettings.h"
#include "game/ui/PlayingTips.h"

namespace Varnel::Content
{

ContentLibrary& ContentLibrary::Instance()
{
    static ContentLibrary library;
    return library;
}

bool ContentLibrary::Load()
{
    if (m_Loaded)
    {
        return true;
    }
    m_GamesServices = &Add(std::make_unique<GooglePlayGamesServices::GooglePlayGamesServicesManager>());
    m_GamesServices->SetName("Games Services");
    m_Performance = &Add(std::make_unique<Performance::PerformanceSettings>());
    m_Performance->SetName("Performance Settings");
    m_DailyReward = &Add(std::make_unique<DailyReward>());
    m_DailyReward->SetName("Daily Reward");
    m_Tips = &Add(std::make_unique<PlayingTips>());
    m_Tips->SetName("Playing Tips");
    if (!TipsContent::Load(Engine::Paths::ContentFolder() / "tips.json", *m_Tips))
    {
        return false;
    }
    // The screens take their colours from it: a bad palette stops the start here.
    if (!UiPalette::EnsureLoaded())
    {
        return false;
    }
    // With a window the first frame does not wait for the music; headless runs (tests,
    // tools, the autopilot) have it all from the start and stay the same frame by frame.
    const auto music = Engine::Application::IsHeadless() ? AudioContent::MusicComposition::UpFront
                                                         : AudioContent::MusicComposition::InBackground;
    if (!AudioContent::Instance().Load(*this, Engine::Paths::ContentFolder() / "audio.json", music))
    {
        return false;
    }
    m_Loaded = true;
    return true;
}

void ContentLibrary::Unload()
{
    AudioContent::Instance().Unload();
    m_Assets.clear();
    m_GamesServices = nullptr;
    m_Performance = nullptr;
    m_DailyReward = nullptr;
    m_Tips = nullptr;
    m_Loaded = false;
    ++m_Generation;
}

} // namespace Varnel::Content
