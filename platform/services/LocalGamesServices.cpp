/*
 * Answers the game's account, achievement and leaderboard requests from a local store. A request
 * first takes its injected fault and delay, then checks for an open store and a signed-in player,
 * works on the store, and hands its result to Deliver, which posts the callback to the main-thread
 * dispatcher. Sign-in differs: it changes m_Player when the posted work runs, so a request made
 * before that still sees the old player. Completions hold a weak reference to m_Alive and do
 * nothing once the client is gone.
 */
#include "platform/services/LocalGamesServices.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

namespace Platform
{
namespace
{

constexpr int kLeaderboardListingLength = 10;

} // namespace

LocalGamesServices::LocalGamesServices(Options options) : m_Options(std::move(options))
{
    // A failed open does not throw: the object stays usable, Ready() is false and CheckSignedIn
    // answers InternalError. The path comes from m_Options because the parameter has been moved
    // from.
    if (!m_Store.Open(m_Options.dataFolder, SqliteDatabase::Mode::CreateIfMissing))
    {
        Engine::Log::Error("Games services unavailable: services.db in {} cannot be used",
                           m_Options.dataFolder);
    }
}

LocalGamesServices::~LocalGamesServices() = default;

// The returned picker answers before it returns, so Authenticate posts the sign-in within its own
// call.
LocalGamesServices::PlayerPicker LocalGamesServices::FixedPlayer(std::string name)
{
    return [name = std::move(name)](PlayerChosen chosen) { chosen(name); };
}

bool LocalGamesServices::IsValidFilename(const std::string& filename)
{
    const auto allowed = [](char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.' || c == '_' || c == '~';
    };
    return !filename.empty() && filename.size() <= 100 &&
           std::all_of(filename.begin(), filename.end(), allowed);
}

bool LocalGamesServices::IsValidPlayerName(const std::string& name)
{
    // The cast matters where char is signed: the bytes of a UTF-8 letter outside ASCII would be
    // negative there and count as below 0x20.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    return !name.empty() && name.size() <= 64 && std::none_of(name.begin(), name.end(), control);
}

void LocalGamesServices::Initialize(const GamesServicesConfiguration& configuration)
{
    m_DebugLogging = configuration.debugLogging;
}

// Returns a status only for a forced failure, never Success; a fault without a failing status just
// slows the request through delay. Requests call this before their other checks, so even one that
// is refused later uses up a fault and gets its delay.
std::optional<RequestStatus> LocalGamesServices::TakeFault(ServiceCall call, double& delay)
{
    ServiceFault& fault = m_Faults[call];
    delay = 0.0;
    if (!fault.Active())
    {
        return std::nullopt;
    }
    delay = fault.delaySeconds;
    // A positive count goes down by one per request, delay-only faults included; other values stay
    // as they are.
    if (fault.remaining > 0)
    {
        --fault.remaining;
    }
    if (!fault.status || *fault.status == RequestStatus::Success)
    {
        return std::nullopt;
    }
    if (m_DebugLogging)
    {
        Engine::Log::Info("Games services: {} fails with {} (injected)", ToString(call),
                          ToString(*fault.status));
    }
    return fault.status;
}

// Posts work so that it runs after the current call. With swapOrder on, completions go out in
// reversed pairs: the first is held in m_Held, and the next one takes it along and is posted ahead
// of it.
void LocalGamesServices::Deliver(Work work, double delaySeconds)
{
    auto& dispatcher = Engine::MainThreadDispatcher::Instance();
    std::weak_ptr<bool> alive = m_Alive;
    Work guarded = [alive, work = std::move(work)]
    {
        if (!alive.expired())
        {
            work();
        }
    };
    if (!m_Faults.swapOrder)
    {
        dispatcher.Post(std::move(guarded), delaySeconds);
        return;
    }
    const double now = dispatcher.Now();
    if (!m_Held)
    {
        const std::uint64_t id = ++m_NextHeldId;
        m_Held = Held{id, now + delaySeconds, std::move(guarded)};
        // If no second request comes within the swap window, this timer sends the held completion
        // alone, so a lone request is still answered. The id tells the timer which completion it
        // was set for.
        dispatcher.Post(
            [this, alive, id]
            {
                if (!alive.expired())
                {
                    ReleaseHeld(id);
                }
            },
            delaySeconds + m_Faults.swapWindowSeconds);
        return;
    }
    // The later request's completion goes first; both arrive when the later of the two is due.
    Held held = std::move(*m_Held);
    m_Held.reset();
    // Example: a completion held at time 10 with delay 2 is due at 12. Another arrives at 11 with
    // delay 0.5, due at 11.5. Both are posted with max(12, 11.5) - 11 = 1 second, and the order of
    // the two Post calls puts the later request first.
    const double delay = std::max(held.due, now + delaySeconds) - now;
    dispatcher.Post(std::move(guarded), delay);
    dispatcher.Post(std::move(held.work), delay);
}

void LocalGamesServices::ReleaseHeld(std::uint64_t id)
{
    // The timer of a completion that already left in a pair finds m_Held empty or holding a newer
    // one with another id, and must not release that one early.
    if (!m_Held || m_Held->id != id)
    {
        return;
    }
    // Emptied before the work runs, because a callback may make a new request, and Deliver would
    // otherwise pair that with the completion now running.
    Work work = std::move(m_Held->work);
    m_Held.reset();
    work();
}

// Success guarantees that m_Player has a value; the other methods rely on this before they use
// m_Player->id.
RequestStatus LocalGamesServices::CheckSignedIn() const
{
    if (!Ready())
    {
        return RequestStatus::InternalError;
    }
    return m_Player ? RequestStatus::Success : RequestStatus::AuthenticationError;
}

void LocalGamesServices::Authenticate(bool silent, AuthenticateCallback done)
{
    double delay = 0.0;
    if (TakeFault(ServiceCall::Authenticate, delay))
    {
        Deliver([done] { done(false); }, delay);
        return;
    }
    if (silent)
    {
        Deliver([this, done] { done(SignInSilently()); }, delay);
        return;
    }
    if (!m_Picker)
    {
        Engine::Log::Info("Games services: interactive sign-in has no way to ask for a player");
        Deliver([done] { done(false); }, delay);
        return;
    }
    // The picker may answer long after this call, perhaps when the client is gone, so the answer
    // checks alive before it touches this.
    std::weak_ptr<bool> alive = m_Alive;
    m_Picker(
        [this, alive, done, delay](std::optional<std::string> name)
        {
            if (alive.expired())
            {
                return;
            }
            Deliver([this, done, name] { done(name && SignInAs(*name)); }, delay);
        });
}

bool LocalGamesServices::SignInSilently()
{
    if (!Ready())
    {
        return false;
    }
    auto player = m_Store.LastPlayer();
    if (!player)
    {
        return false;
    }
    m_Player = std::move(player);
    return true;
}

// Runs at delivery. m_Player changes only after the account exists and is stored as the last
// player, so a failure leaves the earlier sign-in as it was.
bool LocalGamesServices::SignInAs(const std::string& name)
{
    if (!IsValidPlayerName(name))
    {
        Engine::Log::Info("Games services: a player name needs 1 to 64 characters and no control characters");
        return false;
    }
    if (!Ready())
    {
        return false;
    }
    auto player = m_Store.FindOrCreatePlayer(name);
    if (!player || !m_Store.SetLastPlayer(player->id))
    {
        return false;
    }
    m_Player = std::move(player);
    return true;
}

// Leaves the current m_Player alone; only later sign-ins are affected.
void LocalGamesServices::SelectPlayer(const std::string& name)
{
    SetPlayerPicker(FixedPlayer(name));
    if (!Ready())
    {
        return;
    }
    const auto last = m_Store.LastPlayer();
    if (last && last->name != name)
    {
        m_Store.ClearLastPlayer();
    }
}

// Forgetting the last player as well makes the next silent sign-in fail until someone signs in
// interactively.
void LocalGamesServices::SignOut()
{
    m_Player.reset();
    if (Ready())
    {
        m_Store.ClearLastPlayer();
    }
}

LocalUser LocalGamesServices::GetLocalUser() const
{
    if (!m_Player)
    {
        return {};
    }
    // Named after the account, not its row: the id stays the same if services.db is lost and
    // the player signs in again, so the copies the game keeps on this machine still match.
    return LocalUser{"local:" + m_Player->name, m_Player->name, true};
}

// With raise, steps is the level to reach; without it, steps is added to what is stored. An
// unknown id, a negative count or a missing player gives false.
bool LocalGamesServices::ChangeAchievement(const std::string& id, int steps, bool raise)
{
    const AchievementDescription* achievement = m_Options.catalog.FindAchievement(id);
    if (CheckSignedIn() != RequestStatus::Success || !achievement || steps < 0)
    {
        return false;
    }
    // Nothing to record, so the request succeeds without creating a row.
    if (steps == 0)
    {
        return true;
    }
    // A standard achievement is one step long.
    const int total = std::max(1, achievement->totalSteps);
    return raise ? m_Store.RaiseAchievementSteps(m_Player->id, id, steps, total)
                 : m_Store.AddAchievementSteps(m_Player->id, id, std::min(steps, total), total);
}

void LocalGamesServices::IncrementAchievement(const std::string& id, int steps, StatusCallback done)
{
    double delay = 0.0;
    const bool ok =
        !TakeFault(ServiceCall::IncrementAchievement, delay) && ChangeAchievement(id, steps, false);
    Deliver([done, ok] { done(ok); }, delay);
}

// Turns the percentage into whole steps and raises the stored count to that, so a lower report
// later takes nothing away. A standard achievement has one step: 60 % gives floor(0.6) = 0 steps,
// which succeeds but records nothing.
void LocalGamesServices::ReportProgress(const std::string& id, double percent, StatusCallback done)
{
    double delay = 0.0;
    // Also keeps NaN and infinity away from the conversion to int below.
    bool ok = !TakeFault(ServiceCall::ReportProgress, delay) && std::isfinite(percent) && percent >= 0.0;
    if (ok)
    {
        const AchievementDescription* achievement = m_Options.catalog.FindAchievement(id);
        // An unknown id gets a total of 1 just to have a value; ChangeAchievement then refuses it.
        const int total = achievement ? std::max(1, achievement->totalSteps) : 1;
        // Small slack so that 50 % of 3 steps is 1 step and 100 % always completes.
        const int steps =
            percent >= 100.0 ? total : static_cast<int>(std::floor(percent / 100.0 * total + 1e-9));
        ok = ChangeAchievement(id, steps, true);
    }
    Deliver([done, ok] { done(ok); }, delay);
}

void LocalGamesServices::LoadAchievementDescriptions(DescriptionsCallback done)
{
    double delay = 0.0;
    std::vector<AchievementDescription> descriptions;
    const bool ok =
        !TakeFault(ServiceCall::LoadDescriptions, delay) && CheckSignedIn() == RequestStatus::Success;
    if (ok)
    {
        for (const AchievementCatalog::Entry& entry : m_Options.catalog.Achievements())
        {
            descriptions.push_back(entry.description);
        }
    }
    Deliver([done, ok, descriptions = std::move(descriptions)] { done(ok, descriptions); }, delay);
}

void LocalGamesServices::LoadAchievements(ProgressCallback done)
{
    double delay = 0.0;
    std::vector<AchievementProgress> progress;
    // Stays empty after a fault, without a player or when the query fails; the loop then stops at
    // once and the callback gets false with an empty list. An empty map is a success: the player
    // has no progress yet.
    std::optional<std::map<std::string, int>> steps;
    if (!TakeFault(ServiceCall::LoadAchievements, delay) && CheckSignedIn() == RequestStatus::Success)
    {
        steps = m_Store.AchievementSteps(m_Player->id);
    }
    for (const AchievementCatalog::Entry& entry : m_Options.catalog.Achievements())
    {
        if (!steps)
        {
            break;
        }
        // Completion comes from the stored steps and the catalog's total, so 1 of 3 steps gives
        // 33.3 % and not completed, and an achievement without a row gives 0 %.
        const int total = std::max(1, entry.description.totalSteps);
        const auto found = steps->find(entry.description.id);
        const int current = found == steps->end() ? 0 : found->second;
        progress.push_back(
            AchievementProgress{entry.description.id, current >= total, 100.0 * current / total, current});
    }
    const bool ok = steps.has_value();
    Deliver([done, ok, progress = std::move(progress)] { done(ok, progress); }, delay);
}

void LocalGamesServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                     StatusCallback done)
{
    double delay = 0.0;
    // The order counts: the fault is taken first, and the player is known before its id is used. A
    // score below the player's best also succeeds, though the store keeps the best.
    const bool ok = !TakeFault(ServiceCall::ReportScore, delay) &&
                    CheckSignedIn() == RequestStatus::Success &&
                    m_Options.catalog.FindLeaderboard(leaderboardId) &&
                    m_Store.ReportScore(m_Player->id, leaderboardId, score);
    Deliver([done, ok] { done(ok); }, delay);
}

std::optional<std::int64_t> LocalGamesServices::BestScore(const std::string& leaderboardId)
{
    if (CheckSignedIn() != RequestStatus::Success)
    {
        return std::nullopt;
    }
    return m_Store.BestScore(m_Player->id, leaderboardId);
}

std::vector<LeaderboardStanding> LocalGamesServices::Standings(LocalServicesStore& store,
                                                               const AchievementCatalog& catalog,
                                                               const std::optional<LocalPlayer>& player,
                                                               int topCount)
{
    std::vector<LeaderboardStanding> standings;
    for (const LeaderboardDescription& board : catalog.Leaderboards())
    {
        LeaderboardStanding standing{board.id, board.title, {}, std::nullopt};
        // SQLite reads a negative LIMIT as no limit, so a negative topCount is raised to 0 and
        // gives no rows.
        const auto entries = store.TopScores(board.id, std::max(0, topCount));
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            // Equal scores share the rank of the first of them.
            const bool tie = i > 0 && entries[i].score == entries[i - 1].score;
            // Scores 900, 700, 700, 500 get ranks 1, 2, 2, 4, the same ranks that the store's Rank
            // works out for the player's own row.
            const int rank = tie ? standing.top.back().rank : static_cast<int>(i) + 1;
            standing.top.push_back(LeaderboardScore{rank, entries[i].playerName, entries[i].score});
        }
        if (player)
        {
            const auto best = store.BestScore(player->id, board.id);
            const auto rank = store.Rank(player->id, board.id);
            if (best && rank)
            {
                standing.player = LeaderboardScore{*rank, player->name, *best};
            }
        }
        standings.push_back(std::move(standing));
    }
    return standings;
}

void LocalGamesServices::LoadLeaderboardStandings(int topCount, StandingsCallback done)
{
    double delay = 0.0;
    std::vector<LeaderboardStanding> standings;
    const bool ok = !TakeFault(ServiceCall::LoadScores, delay) && CheckSignedIn() == RequestStatus::Success;
    if (ok)
    {
        standings = Standings(m_Store, m_Options.catalog, m_Player, topCount);
    }
    Deliver([done, ok, standings = std::move(standings)] { done(ok, standings); }, delay);
}

// Needs an open store but no signed-in player.
void LocalGamesServices::ShowLeaderboards()
{
    if (!Ready())
    {
        return;
    }
    if (m_LeaderboardsScreen)
    {
        m_LeaderboardsScreen();
        return;
    }
    for (const LeaderboardDescription& board : m_Options.catalog.Leaderboards())
    {
        Engine::Log::Info("Leaderboard: {}", board.title);
        const auto entries = m_Store.TopScores(board.id, kLeaderboardListingLength);
        if (entries.empty())
        {
            Engine::Log::Info("  no scores yet");
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            Engine::Log::Info("  {:>2}. {:<24} {:>14}", i + 1, entries[i].playerName, entries[i].score);
        }
    }
}

} // namespace Platform
