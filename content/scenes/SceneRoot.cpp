/*
 * Sets up what scenes have in common: the game manager with its list of managers, the interface
 * sound player, the adverts, and a settings manager that outlives single scenes. The root is built
 * anew for each scene and borrows the long-lived managers from the content singletons.
 * BuildSceneRoot() must run before SceneInterfacePlayer() is asked, since it replaces the pointer
 * that function returns.
 */
#include "content/scenes/SceneRoot.h"

#include "content/AdvertCatalogue.h"
#include "content/AudioBuilder.h"
#include "content/AudioContent.h"
#include "content/ContentLibrary.h"
#include "content/ProfileContent.h"
#include "content/scenes/AdvertBuild.h"
#include "content/scenes/MissionContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ads/IntersitialAdsManager.h"
#include "game/core/GameManager.h"
#include "game/economy/DailyReward.h"
#include "game/levels/GameSceneManager.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/services/GooglePlayGamesServicesManager.h"
#include "game/settings/PerformanceSettings.h"
#include "game/settings/SettingsManager.h"
#include "game/ships/ShipManager.h"

namespace Varnel::Content
{

namespace
{
Audio::AudioClipPlayer* g_InterfacePlayer = nullptr;
SettingsManager* g_Settings = nullptr;
std::uint64_t g_SettingsGeneration = 0;
} // namespace

SettingsManager* RunSettingsManager()
{
    ContentLibrary& content = ContentLibrary::Instance();
    // The content library owns the settings, so the cached pointer is good only for the generation
    // it was made in. After a reload the number differs, and a new manager is made before the old
    // pointer is used again.
    if (!g_Settings || g_SettingsGeneration != content.Generation())
    {
        auto settings = std::make_unique<SettingsManager>();
        settings->SetName("Settings Manager");
        settings->shipMovementSettings = MissionContent::Get().movement;
        settings->audioSettings = AudioContent::Instance().Settings();
        settings->performanceSettings = content.Performance();
        g_Settings = &content.Add(std::move(settings));
        g_SettingsGeneration = content.Generation();
    }
    return g_Settings;
}

Audio::AudioClipPlayer* SceneInterfacePlayer()
{
    return g_InterfacePlayer;
}

GameManager& BuildSceneRoot()
{
    ContentLibrary& content = ContentLibrary::Instance();
    Engine::GameObject* root = Engine::GameObject::Create("Game Manager");
    GameManager& manager = root->AddComponent<GameManager>();
    manager.SetGooglePlayServices(content.GamesServices());
    manager.managers = {content.GamesServices(), RunSettingsManager()};
    // The profile goes to the front and the others to the back. With all present the order is
    // profile, games services, settings, ships, interstitials; without a profile or ships, the
    // rest keep their order.
    if (Profile::PlayerProfileManager* profile = ProfileContent::Manager())
    {
        manager.managers.insert(manager.managers.begin(), profile);
    }
    if (ShipManager* ships = MissionContent::Get().shipManager)
    {
        manager.managers.push_back(ships);
    }
    manager.managers.push_back(&AdvertCatalogue::RunInterstitials());
    // Cleared first, so that a scene without loaded audio reports null and not the player of an
    // earlier scene.
    g_InterfacePlayer = nullptr;
    if (AudioContent::Instance().Loaded())
    {
        g_InterfacePlayer = AudioBuilder::Build(Engine::SceneManager::ActiveSceneName()).interfacePlayer;
    }
    manager.performanceSettings = content.Performance();
    manager.dailyReward = content.Daily();
    root->AddComponent<GameSceneManager>();
    BuildAdverts();
    return manager;
}

void LoadSceneOnClick(Engine::Button& button, SceneNames scene)
{
    button.onClick.Add(
        [scene]
        {
            // The manager is looked up at the click, not captured, and a click without one does
            // nothing.
            if (GameManager* game = GameManager::Instance())
            {
                game->LoadScene(SceneNamesExtension::ToValueString(scene));
            }
        });
}

} // namespace Varnel::Content
