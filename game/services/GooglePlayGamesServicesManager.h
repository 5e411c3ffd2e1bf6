#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/ISignInService.h"
#include "game/core/ScriptableManager.h"
#include "platform/services/GamesServicesClient.h"
#include "platform/services/SavedGameTypes.h"

namespace Varnel::GooglePlayGamesServices
{

// The game's only gateway to the games-services client: sign-in, achievements,
// leaderboards and the saved games of the cloud adapter. Every completion arrives
// later, on the main thread. The client comes from Platform::GamesServices.
class GooglePlayGamesServicesManager : public ScriptableManager, public ISignInService
{
public:
    using SavedGameCallback =
        std::function<void(Platform::RequestStatus, const Platform::SavedGameMetadata&)>;
    using BinaryCallback = std::function<void(Platform::RequestStatus, const Platform::Bytes&)>;
    using DescriptionsCallback = Platform::GamesServicesClient::DescriptionsCallback;
    using ProgressCallback = Platform::GamesServicesClient::ProgressCallback;
    using StandingsCallback = Platform::GamesServicesClient::StandingsCallback;

    // What the six leaderboards are fed; missionScore is empty outside a mission scene.
    struct LeaderboardScores
    {
        std::optional<std::int64_t> missionScore;
        std::int64_t totalScore = 0;
        std::int64_t distanceTravelled = 0;
        std::int64_t enemiesDefeated = 0;
        std::int64_t marksmanHitMissions = 0;
        std::int64_t levelsWellSurvived = 0;
    };
    using LeaderboardScoresSource = std::function<LeaderboardScores()>;

    // The current scene root's services manager; none between scenes or when the root has
    // other sign-in services (tests).
    static GooglePlayGamesServicesManager* OfRoot();

    GooglePlayGamesServicesManager();
    ~GooglePlayGamesServicesManager() override;

    void SceneAwake() override;
    void SceneStart() override;
    void SceneStop() override;

    bool Initialized() const { return m_initialized; }
    bool IsSignedIn() const override;
    Platform::LocalUser LocalUser() const override;

    void SignIn(bool isSilent) override;
    void SignOut(bool isSilent) override;
    void CallOnSignIn(bool status);

    void UpdateAchievement(const std::string& id, int amount, bool incremental) override;
    void UpdateAchievementCallback(bool status);
    void ReportLeaderboardScore() override;
    void ShowLeaderboards();

    // For the profile: every description / every progress record of the player.
    void LoadAchievementDescriptions(DescriptionsCallback callback);
    void LoadAchievements(ProgressCallback callback);
    // For the leaderboards screen: every board's best topCount rows and the player's own.
    void LoadLeaderboardStandings(int topCount, StandingsCallback callback);

    void ReadSavedGame(const std::string& filename, SavedGameCallback callback);
    // Refused with BadInputError (nothing written) when any device committed the saved game
    // after game was opened.
    void WriteSavedGame(const Platform::SavedGameMetadata& game, const Platform::Bytes& savedData,
                        SavedGameCallback callback);
    void ReadBinaryData(const Platform::SavedGameMetadata& game, BinaryCallback callback);
    void DeleteSavedGame(const Platform::SavedGameMetadata& game);

    // The mission score and lifetime counters live with the gameplay manager and the
    // profile subcontroller; whoever owns them plugs them in here.
    void SetLeaderboardScoresSource(LeaderboardScoresSource source) { m_ScoresSource = std::move(source); }

    // The device's default date-and-time text, "M/d/yyyy h:mm:ss AM".
    static std::string FormatDateTime(const std::tm& local);
    // FormatDateTime of Engine::WallClock::Now() in local time.
    static std::string LocalDateTimeText();

    Engine::Event<bool> OnSignIn;
    Engine::Event<bool>& SignInEvent() override { return OnSignIn; }

private:
    // Configures and activates the current client once; false when there is none.
    bool Initialize();
    Platform::GamesServicesClient* Client();
    Platform::GamesServicesClient::StatusCallback AchievementCompletion();

    bool m_initialized = false;
    Platform::GamesServicesClient* m_InitializedClient = nullptr;
    LeaderboardScoresSource m_ScoresSource;
    // Client completions check it first: a manager may be gone before they arrive.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Varnel::GooglePlayGamesServices
