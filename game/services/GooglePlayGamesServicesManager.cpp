/*
 * Puts sign-in, achievements, leaderboards and saved games behind one manager that forwards to the
 * current platform client. Requests obtain the client through Client(), which sets it up on first
 * use or after it was replaced. Without a client, requests that take a callback, as well as
 * sign-in and achievement or score updates, still report failure, posted through the main-thread
 * dispatcher so callers see a result after the call has returned. Sign-in results reach listeners
 * through OnSignIn, whereas achievement and score results are only logged when they fail.
 */
#include "game/services/GooglePlayGamesServicesManager.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/WallClock.h"
#include "game/core/GameManager.h"
#include "game/services/GPGSIds.h"
#include "platform/services/GamesServices.h"

namespace Varnel::GooglePlayGamesServices
{
namespace
{

using Platform::RequestStatus;

constexpr double kOneMinuteSeconds = 60.0;

// With no client a request still completes later, as a failure.
void PostLater(std::function<void()> work)
{
    Engine::MainThreadDispatcher::Instance().Post(std::move(work));
}

} // namespace

GooglePlayGamesServicesManager* GooglePlayGamesServicesManager::OfRoot()
{
    // The root knows its services only as its sign-in; the saved games, the standings and
    // the score sources are this manager's own.
    const GameManager* root = GameManager::Instance();
    // The cast gives null when the root holds another kind of sign-in service, so callers have to
    // check the result even when a root exists.
    return root ? dynamic_cast<GooglePlayGamesServicesManager*>(root->GooglePlayServices()) : nullptr;
}

GooglePlayGamesServicesManager::GooglePlayGamesServicesManager()
{
    OnSignIn.Add([](bool) {});
    Initialize();
}

GooglePlayGamesServicesManager::~GooglePlayGamesServicesManager() = default;

void GooglePlayGamesServicesManager::SceneAwake()
{
}

void GooglePlayGamesServicesManager::SceneStart()
{
    Initialize();
    SignIn(true);
}

void GooglePlayGamesServicesManager::SceneStop()
{
    // Drops all listeners at once, whoever added them; those that need sign-in results must
    // subscribe again for the next scene.
    OnSignIn.Clear();
    OnSignIn.Add([](bool) {});
}

bool GooglePlayGamesServicesManager::Initialize()
{
    Platform::GamesServicesClient* client = Platform::GamesServices::Client();
    if (!client)
    {
        return false;
    }
    // Set up once per client object, so repeated calls are cheap. A different pointer means the
    // client was replaced and needs its own configuration, which must be passed before Activate.
    if (client != m_InitializedClient)
    {
        Platform::GamesServicesConfiguration configuration;
        configuration.enableSavedGames = true;
        configuration.debugLogging = true;
        client->Initialize(configuration);
        client->Activate();
        m_InitializedClient = client;
        m_initialized = true;
    }
    return true;
}

Platform::GamesServicesClient* GooglePlayGamesServicesManager::Client()
{
    return Initialize() ? m_InitializedClient : nullptr;
}

bool GooglePlayGamesServicesManager::IsSignedIn() const
{
    const Platform::GamesServicesClient* client = Platform::GamesServices::Client();
    // Being const, this does not set up a client. A client that was swapped in but not yet
    // initialized therefore counts as signed out, even if it is authenticated itself.
    return m_initialized && client && client == m_InitializedClient && client->IsAuthenticated();
}

Platform::LocalUser GooglePlayGamesServicesManager::LocalUser() const
{
    return IsSignedIn() ? m_InitializedClient->GetLocalUser() : Platform::LocalUser{};
}

void GooglePlayGamesServicesManager::SignIn(bool isSilent)
{
    Platform::GamesServicesClient* client = Client();
    // Already signed in means no request and no OnSignIn, so a listener added late should ask
    // IsSignedIn rather than wait for the event.
    if (IsSignedIn())
    {
        return;
    }
    // The answer may come after this manager is destroyed. The weak pointer does not keep it
    // alive; it only lets the completion see that m_Alive is gone and leave this untouched.
    std::weak_ptr<bool> alive = m_Alive;
    auto completion = [this, alive](bool status)
    {
        if (!alive.expired())
        {
            CallOnSignIn(status);
        }
    };
    if (!client)
    {
        PostLater([completion] { completion(false); });
        return;
    }
    client->Authenticate(isSilent, completion);
}

// The flag is ignored, and OnSignIn is not raised here.
void GooglePlayGamesServicesManager::SignOut(bool)
{
    Platform::GamesServicesClient* client = Client();
    if (client && IsSignedIn())
    {
        client->SignOut();
    }
}

void GooglePlayGamesServicesManager::CallOnSignIn(bool status)
{
    OnSignIn.Raise(status);
}

Platform::GamesServicesClient::StatusCallback GooglePlayGamesServicesManager::AchievementCompletion()
{
    std::weak_ptr<bool> alive = m_Alive;
    return [this, alive](bool status)
    {
        if (!alive.expired())
        {
            UpdateAchievementCallback(status);
        }
    };
}

void GooglePlayGamesServicesManager::UpdateAchievement(const std::string& id, int amount, bool incremental)
{
    Platform::GamesServicesClient* client = Client();
    auto completion = AchievementCompletion();
    if (!client)
    {
        PostLater([completion] { completion(false); });
        return;
    }
    // An incremental achievement is advanced by amount; otherwise amount is handed over as the
    // progress value itself.
    if (incremental)
    {
        client->IncrementAchievement(id, amount, completion);
        return;
    }
    client->ReportProgress(id, static_cast<double>(amount), completion);
}

void GooglePlayGamesServicesManager::UpdateAchievementCallback(bool status)
{
    if (!status)
    {
        Engine::Log::Info(
            "Failed to update player achievements / leaderboards. Check connection and authentication "
            "status");
    }
}

void GooglePlayGamesServicesManager::ReportLeaderboardScore()
{
    Platform::GamesServicesClient* client = Client();
    if (!m_ScoresSource)
    {
        Engine::Log::Warning("Leaderboard scores are not reported: nothing provides them yet");
        return;
    }
    // Read once, so all boards in this round get figures from the same snapshot.
    const LeaderboardScores scores = m_ScoresSource();
    std::vector<std::pair<std::int64_t, const char*>> reports;
    if (scores.missionScore)
    {
        reports.emplace_back(*scores.missionScore, GPGSIds::leaderboard_mission_high_scores);
    }
    reports.emplace_back(scores.totalScore, GPGSIds::leaderboard_overall_top_ranks);
    reports.emplace_back(scores.distanceTravelled, GPGSIds::leaderboard_great_explorers);
    reports.emplace_back(scores.enemiesDefeated, GPGSIds::leaderboard_mighty_mercenaries);
    reports.emplace_back(scores.marksmanHitMissions, GPGSIds::leaderboard_mortal_marksmen);
    reports.emplace_back(scores.levelsWellSurvived, GPGSIds::leaderboard_gallant_survivors);
    for (const auto& [score, board] : reports)
    {
        // Each board has its own completion, so one failure does not stop the others; with no
        // client and a mission score present, six failures are logged.
        auto completion = AchievementCompletion();
        if (!client)
        {
            PostLater([completion] { completion(false); });
            continue;
        }
        client->ReportScore(score, board, completion);
    }
}

void GooglePlayGamesServicesManager::ShowLeaderboards()
{
    if (Platform::GamesServicesClient* client = Client())
    {
        client->ShowLeaderboards();
    }
}

// The callback goes straight to the client without the m_Alive check, so whatever it captures must
// still be valid when the answer arrives. The loads and saved-game calls below work the same way.
void GooglePlayGamesServicesManager::LoadAchievementDescriptions(DescriptionsCallback callback)
{
    Platform::GamesServicesClient* client = Client();
    if (!client)
    {
        PostLater([callback] { callback(false, {}); });
        return;
    }
    client->LoadAchievementDescriptions(std::move(callback));
}

void GooglePlayGamesServicesManager::LoadAchievements(ProgressCallback callback)
{
    Platform::GamesServicesClient* client = Client();
    if (!client)
    {
        PostLater([callback] { callback(false, {}); });
        return;
    }
    client->LoadAchievements(std::move(callback));
}

void GooglePlayGamesServicesManager::LoadLeaderboardStandings(int topCount, StandingsCallback callback)
{
    Platform::GamesServicesClient* client = Client();
    if (!client)
    {
        PostLater([callback] { callback(false, {}); });
        return;
    }
    client->LoadLeaderboardStandings(topCount, std::move(callback));
}

void GooglePlayGamesServicesManager::ReadSavedGame(const std::string& filename, SavedGameCallback callback)
{
    Platform::GamesServicesClient* client = Client();
    if (!client)
    {
        PostLater([callback] { callback(RequestStatus::InternalError, {}); });
        return;
    }
    // Conflicting versions are settled by the longest played time, which is why WriteSavedGame
    // raises that figure on each commit.
    client->OpenWithAutomaticConflictResolution(filename, Platform::DataSource::ReadCacheOrNetwork,
                                                Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                                                std::move(callback));
}

void GooglePlayGamesServicesManager::WriteSavedGame(const Platform::SavedGameMetadata& game,
                                                    const Platform::Bytes& savedData,
                                                    SavedGameCallback callback)
{
    Platform::GamesServicesClient* client = Client();
    if (!client)
    {
        PostLater([callback] { callback(RequestStatus::InternalError, {}); });
        return;
    }
    Platform::SavedGameMetadataUpdate update;
    // Adds a flat minute to the opened version's time, whatever was really played: 300 seconds
    // become 360. The new version thus outranks the one it was based on when ReadSavedGame settles
    // a conflict.
    update.playedTimeSeconds = game.totalTimePlayedSeconds + kOneMinuteSeconds;
    update.description = "Saved at: " + LocalDateTimeText();
    // Never over a version committed since this one was opened (another device or process):
    // the caller reads that one and merges instead.
    update.requireLatest = true;
    client->CommitUpdate(game, update, savedData, std::move(callback));
}

void GooglePlayGamesServicesManager::ReadBinaryData(const Platform::SavedGameMetadata& game,
                                                    BinaryCallback callback)
{
    Platform::GamesServicesClient* client = Client();
    if (!client)
    {
        PostLater([callback] { callback(RequestStatus::InternalError, {}); });
        return;
    }
    client->ReadBinaryData(game, std::move(callback));
}

void GooglePlayGamesServicesManager::DeleteSavedGame(const Platform::SavedGameMetadata& game)
{
    if (Platform::GamesServicesClient* client = Client())
    {
        // No completion is passed, so the caller does not learn whether the deletion worked.
        client->Delete(game, {});
    }
}

std::string GooglePlayGamesServicesManager::FormatDateTime(const std::tm& local)
{
    // Converts to a 12-hour clock, where 0 and 12 both read 12: hour 0 is 12 AM, 12 is 12 PM and
    // 13 is 1 PM.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[64];
    // std::tm counts months from 0 and years from 1900, hence the two additions.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

std::string GooglePlayGamesServicesManager::LocalDateTimeText()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::WallClock::Now());
    std::tm local{};
    // Fills the caller's own struct, unlike localtime, whose shared buffer another thread could
    // overwrite.
    localtime_r(&now, &local);
    return FormatDateTime(local);
}

} // namespace Varnel::GooglePlayGamesServices
