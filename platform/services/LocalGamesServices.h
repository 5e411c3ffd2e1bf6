#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AchievementCatalog.h"
#include "platform/services/GamesServicesClient.h"
#include "platform/services/LocalServicesStore.h"
#include "platform/services/ServicesFaults.h"

namespace Platform
{

// The games services of this machine: local accounts, achievements, leaderboards and
// saved games in services.db of the data folder. Devices share an account by sharing
// the data folder and differ by deviceId, so their saved-game versions can conflict.
// Work is done at the call (sign-in at delivery) and the completion is posted to the
// main-thread dispatcher, after the injected delay and in the injected order.
class LocalGamesServices : public GamesServicesClient
{
public:
    struct Options
    {
        std::string dataFolder;
        std::string deviceId = "default";
        AchievementCatalog catalog;
    };

    // Receives the chosen player name, or nothing when the player cancelled.
    using PlayerChosen = std::function<void(std::optional<std::string> name)>;
    // Asks for a local player during an interactive sign-in; may answer at once or later.
    using PlayerPicker = std::function<void(PlayerChosen chosen)>;

    explicit LocalGamesServices(Options options);
    ~LocalGamesServices() override;
    LocalGamesServices(const LocalGamesServices&) = delete;
    LocalGamesServices& operator=(const LocalGamesServices&) = delete;

    // False when services.db could not be opened; every request then fails.
    bool Ready() const { return m_Store.IsOpen(); }
    // What was wrong with services.db at start and what was done about it (empty if nothing).
    const std::string& StartupProblem() const { return m_Store.Problem(); }

    // A picker that always answers name (headless runs: --player NAME).
    static PlayerPicker FixedPlayer(std::string name);
    void SetPlayerPicker(PlayerPicker picker) { m_Picker = std::move(picker); }
    // For --player NAME: interactive sign-ins pick name, and a last signed-in player
    // other than name is forgotten, so the next silent sign-in cannot pick someone else.
    void SelectPlayer(const std::string& name);

    // What ShowLeaderboards opens: the game's own leaderboards screen. Without one the
    // standings go to the log.
    void SetLeaderboardsScreen(std::function<void()> open) { m_LeaderboardsScreen = std::move(open); }

    void SetFaults(const ServicesFaults& faults) { m_Faults = faults; }
    ServicesFaults& Faults() { return m_Faults; }

    // The signed-in player's best on a board (tests and tools).
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId);

    // The content of a player's saved game as the automatic strategy would open it,
    // read straight from the data folder without signing anyone in. An empty player
    // means the last signed-in player. Nothing (and error set) when there is none.
    static std::optional<Bytes> ReadLatestContent(const std::string& dataFolder, const std::string& player,
                                                  const std::string& filename, std::string& error);

    // Saved-game names: 1-100 characters of letters, digits and "-._~".
    static bool IsValidFilename(const std::string& filename);
    // Player names: 1-64 bytes, no control characters.
    static bool IsValidPlayerName(const std::string& name);

    void Initialize(const GamesServicesConfiguration& configuration) override;
    void Activate() override {}

    void Authenticate(bool silent, AuthenticateCallback done) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return m_Player.has_value(); }
    LocalUser GetLocalUser() const override;

    void IncrementAchievement(const std::string& id, int steps, StatusCallback done) override;
    void ReportProgress(const std::string& id, double percent, StatusCallback done) override;
    void LoadAchievementDescriptions(DescriptionsCallback done) override;
    void LoadAchievements(ProgressCallback done) override;

    void ReportScore(std::int64_t score, const std::string& leaderboardId, StatusCallback done) override;
    void ShowLeaderboards() override;
    void LoadLeaderboardStandings(int topCount, StandingsCallback done) override;
    // The standings as LoadLeaderboardStandings gives them, for player (none: no own rows).
    static std::vector<LeaderboardStanding> Standings(LocalServicesStore& store,
                                                      const AchievementCatalog& catalog,
                                                      const std::optional<LocalPlayer>& player, int topCount);

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy,
                                             SavedGameCallback done) override;
    void ReadBinaryData(const SavedGameMetadata& game, ContentCallback done) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                      const Bytes& content, SavedGameCallback done) override;
    void Delete(const SavedGameMetadata& game, StatusCallback done) override;

private:
    using Work = std::function<void()>;
    struct Held
    {
        std::uint64_t id = 0;
        double due = 0.0; // dispatcher time
        Work work;
    };

    // The forced failure and the delay of the next request of this kind.
    std::optional<RequestStatus> TakeFault(ServiceCall call, double& delay);
    void Deliver(Work work, double delaySeconds);
    void ReleaseHeld(std::uint64_t id);
    bool SignInAs(const std::string& name);
    bool SignInSilently();
    RequestStatus CheckSignedIn() const;
    bool ChangeAchievement(const std::string& id, int steps, bool raise);

    Options m_Options;
    LocalServicesStore m_Store;
    std::optional<LocalPlayer> m_Player;
    PlayerPicker m_Picker;
    std::function<void()> m_LeaderboardsScreen;
    ServicesFaults m_Faults;
    std::optional<Held> m_Held;
    std::uint64_t m_NextHeldId = 0;
    bool m_DebugLogging = false;
    // Completions posted by this client check it first: the client may go before them.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Platform
