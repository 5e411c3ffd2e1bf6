/*
 * Sets up the local games services for a run and prints a player's stored save. StartServices
 * loads the catalogue and parses the faults before it creates the backend, then configures the
 * player, faults and leaderboards screen, and installs it as the client last.
 */
#include "app/varnel/Services.h"

#include <cstdlib>
#include <iostream>
#include <random>

#include <spdlog/fmt/fmt.h>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/core/SystemStrings.h"
#include "platform/services/AchievementCatalog.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/services/ServicesFaults.h"

namespace VarnelApp
{

// USER may be unset, empty or not valid as a player name; each case falls back to "pilot".
std::string DefaultPlayerName()
{
    const char* user = std::getenv("USER");
    std::string name = user && *user ? user : "pilot";
    return Platform::LocalGamesServices::IsValidPlayerName(name) ? name : "pilot";
}

// An id from the options wins and is not stored, so the kept id is unchanged for later runs.
std::string DeviceId(const Options& options)
{
    if (!options.deviceId.empty())
    {
        return options.deviceId;
    }
    std::string id = Engine::Preferences::GetString("Device Id");
    if (id.empty())
    {
        // Two random numbers are padded to 8 hex digits each: 0x1a and 0xff give
        // device-0000001a000000ff. Saving at once keeps the id the same next time.
        std::random_device random;
        id = fmt::format("device-{:08x}{:08x}", random(), random());
        Engine::Preferences::SetString("Device Id", id);
        Engine::Preferences::Save();
    }
    return id;
}

// On false, exitCode is 1 for a bad catalogue or 2 for a bad fault list, and services is
// untouched. On true, exitCode is not set.
bool StartServices(const Options& options, std::shared_ptr<Platform::LocalGamesServices>& services,
                   int& exitCode)
{
    std::string error;
    const std::string catalogFile = (Engine::Paths::ContentFolder() / "achievements.json").string();
    auto catalog = Platform::AchievementCatalog::LoadFile(catalogFile, error);
    if (!catalog)
    {
        std::cerr << "varnel: " << error << std::endl;
        exitCode = 1;
        return false;
    }
    std::optional<Platform::ServicesFaults> faults;
    if (!options.servicesFaults.empty())
    {
        faults = Platform::ParseServicesFaults(options.servicesFaults, error);
        if (!faults)
        {
            std::cerr << "varnel: --services-faults: " << error << std::endl;
            exitCode = 2;
            return false;
        }
    }
    Platform::LocalGamesServices::Options serviceOptions;
    serviceOptions.dataFolder = Engine::Paths::DataFolder().string();
    serviceOptions.deviceId = DeviceId(options);
    serviceOptions.catalog = std::move(*catalog);
    services = std::make_shared<Platform::LocalGamesServices>(std::move(serviceOptions));
    // A startup problem, or a backend that is not ready, is only reported; the game still starts,
    // without sign-in or saving in the latter case.
    if (!services->StartupProblem().empty())
    {
        std::cerr << "varnel: " << services->StartupProblem() << std::endl;
    }
    if (!services->Ready())
    {
        std::cerr << "varnel: the games services cannot be used (see varnel.log in the data folder): "
                     "nobody can sign in and progress is not saved"
                  << std::endl;
    }
    if (!options.player.empty())
    {
        services->SelectPlayer(options.player);
    }
    else
    {
        // Until the window has a name picker, pressing "sign in" signs in the desktop user.
        services->SetPlayerPicker(Platform::LocalGamesServices::FixedPlayer(DefaultPlayerName()));
    }
    if (faults)
    {
        services->SetFaults(*faults);
    }
    // The phone's games services show their own leaderboards screen; here it is the game's.
    services->SetLeaderboardsScreen(
        []
        {
            // The game is looked up when the screen is asked for, not now, so it need not exist
            // yet at this point.
            if (Varnel::GameManager* game = Varnel::GameManager::Instance())
            {
                game->LoadScene(Varnel::SceneNamesExtension::ToValueString(Varnel::SceneNames::Leaderboards));
            }
        });
    // Installed after the setup above, so users of the client find the player choice, faults and
    // leaderboards screen in place.
    Platform::GamesServices::SetClient(services);
    return true;
}

// The stored bytes are printed as they are, without being parsed, so even a damaged save can be
// looked at.
int ShowSave(const Options& options)
{
    std::string error;
    const auto content = Platform::LocalGamesServices::ReadLatestContent(
        Engine::Paths::DataFolder().string(), options.player,
        Varnel::SystemStringsExtension::FileName(Varnel::SystemStrings::MainDataSaveFile), error);
    if (!content)
    {
        std::cerr << "varnel save show: " << (error.empty() ? "no save found" : error) << std::endl;
        return 1;
    }
    std::cout << std::string(content->begin(), content->end()) << std::endl;
    return 0;
}

} // namespace VarnelApp
