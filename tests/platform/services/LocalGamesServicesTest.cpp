/*
 * Runs the local games services client through sign-in, achievements, leaderboards and completion
 * delivery. A test makes a client, signs a player in, issues a request through a fixture helper
 * that pumps the dispatcher once, then reads the result back. Dropping one client and making
 * another on the same data folder stands for the next run of the game, so whatever the second one
 * knows was stored on disk. The completion tests issue requests and pump by hand, because they
 * count when and how often a callback runs.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/services/LocalServicesTest.h"

namespace VarnelTest
{
namespace
{

using Platform::LocalGamesServices;
using Platform::RequestStatus;

// Starts with no client and nobody signed in, so a test decides itself when a client is made and
// destroyed.
class AccountsTest : public LocalServicesTest
{
};

TEST_F(AccountsTest, InteractiveSignInCreatesThePlayerAndTheNextRunSignsInSilently)
{
    {
        // The inner block destroys this client before the next one is made, so the second sign-in
        // cannot lean on anything held in memory.
        auto services = Make();
        EXPECT_FALSE(SignInSilently(*services)) << "nobody has signed in on this data folder yet";
        ASSERT_TRUE(SignInAs(*services, "ace"));
        EXPECT_TRUE(services->IsAuthenticated());
        EXPECT_EQ(services->GetLocalUser().userName, "ace");
        EXPECT_TRUE(services->GetLocalUser().authenticated);
    }
    auto nextRun = Make();
    // Making a client restores nobody by itself; the remembered player comes back only through a
    // silent request.
    EXPECT_FALSE(nextRun->IsAuthenticated());
    ASSERT_TRUE(SignInSilently(*nextRun));
    EXPECT_EQ(nextRun->GetLocalUser().userName, "ace");
}

TEST_F(AccountsTest, SignOutIsForgottenByTheNextRun)
{
    auto services = Make();
    ASSERT_TRUE(SignInAs(*services, "ace"));
    // Signing out has no completion: the user is cleared by the time the call returns, so no pump
    // is needed before the checks.
    services->SignOut();
    EXPECT_FALSE(services->IsAuthenticated());
    EXPECT_TRUE(services->GetLocalUser().userName.empty());
    EXPECT_FALSE(SignInSilently(*Make()));
}

TEST_F(AccountsTest, SelectingAnotherPlayerStopsTheSilentSignInOfTheLastOne)
{
    // The temporary client lives until the end of this statement, which covers the pump inside the
    // helper. Destroyed any earlier, it would drop its pending completion and the sign-in would
    // count as failed.
    ASSERT_TRUE(SignInAs(*Make(), "ace"));
    {
        auto sameName = Make();
        // Selecting the remembered name changes nothing; it takes a different name, as with "bo"
        // below, to block the silent sign-in.
        sameName->SelectPlayer("ace");
        EXPECT_TRUE(SignInSilently(*sameName));
    }
    auto services = Make();
    services->SelectPlayer("bo");
    EXPECT_FALSE(SignInSilently(*services));
    // Authenticate is called directly because SignInAs would install its own picker. The name "bo"
    // has to come from the SelectPlayer call above.
    ASSERT_TRUE(Await<bool>([&](auto done) { services->Authenticate(false, done); }));
    EXPECT_EQ(services->GetLocalUser().userName, "bo");
}

TEST_F(AccountsTest, SigningInAgainKeepsThePlayersProgress)
{
    auto services = Make();
    ASSERT_TRUE(SignInAs(*services, "ace"));
    // "ace" gets 4 of 10 steps, "bo" then reads 0, and "ace" reads 4 again. The last sign-in must
    // therefore find the existing player instead of starting a new one.
    ASSERT_TRUE(Increment(*services, kTenSteps, 4));
    ASSERT_TRUE(SignInAs(*services, "bo"));
    EXPECT_EQ(ProgressOf(*services, kTenSteps).currentSteps, 0) << "progress belongs to its player";
    ASSERT_TRUE(SignInAs(*services, "ace"));
    EXPECT_EQ(ProgressOf(*services, kTenSteps).currentSteps, 4);
}

TEST_F(AccountsTest, InteractiveSignInFailsWithoutAUsablePlayerName)
{
    auto services = Make();
    struct Case
    {
        const char* what;
        LocalGamesServices::PlayerPicker picker;
    };
    // No case yields a usable name, each for its own reason. The long name is made of plain
    // letters, so its length is all there is to refuse. The null picker must fail the request, not
    // be called.
    const Case cases[] = {
        {"no picker", nullptr},
        {"cancelled", [](LocalGamesServices::PlayerChosen chosen) { chosen(std::nullopt); }},
        {"empty name", LocalGamesServices::FixedPlayer("")},
        {"control character", LocalGamesServices::FixedPlayer("a\nb")},
        {"65 bytes", LocalGamesServices::FixedPlayer(std::string(65, 'x'))},
    };
    for (const Case& c : cases)
    {
        // One client serves all the cases, so a failed attempt must also leave it able to take the
        // next request.
        services->SetPlayerPicker(c.picker);
        EXPECT_FALSE(Await<bool>([&](auto done) { services->Authenticate(false, done); })) << c.what;
        EXPECT_FALSE(services->IsAuthenticated()) << c.what;
    }
}

TEST_F(AccountsTest, APickerThatAnswersLaterCompletesAfterItsAnswer)
{
    auto services = Make();
    // Keeps the picker's callback outside the picker, so the test chooses the moment at which the
    // player answers.
    LocalGamesServices::PlayerChosen answer;
    services->SetPlayerPicker([&answer](LocalGamesServices::PlayerChosen chosen)
                              { answer = std::move(chosen); });
    std::optional<bool> result;
    services->Authenticate(false, [&result](bool ok) { result = ok; });
    // Pumping alone completes nothing here: the request waits for the picker's answer, however far
    // the pump goes.
    Pump(5.0);
    EXPECT_FALSE(result.has_value()) << "the window is still asking";
    answer("window player");
    // The answer merely makes the completion due. It is delivered by the next pump, so a picker's
    // caller is never re-entered from inside its own answer.
    EXPECT_FALSE(result.has_value());
    Pump();
    // An empty optional is unequal to true, so this fails for a missing completion as well as for
    // a refused sign-in.
    EXPECT_EQ(result, true);
    EXPECT_EQ(services->GetLocalUser().userName, "window player");
}

TEST_F(AccountsTest, NamesWithQuotesAndSqlAreStoredAsGiven)
{
    // If the name were pasted into a statement, its single quote would end the text literal early
    // and the rest would run as SQL. Reading back the same name, score and progress in a second
    // client shows that it was stored purely as data.
    const std::string name = "Robert'); DROP TABLE players;-- \"Bobby\"";
    {
        auto services = Make();
        ASSERT_TRUE(SignInAs(*services, name));
        ASSERT_TRUE(Score(*services, "lb.great_explorers", 77));
        ASSERT_TRUE(Increment(*services, kThreeSteps, 1)) << "achievement id with quotes";
    }
    auto services = Make();
    ASSERT_TRUE(SignInSilently(*services));
    EXPECT_EQ(services->GetLocalUser().userName, name);
    EXPECT_EQ(services->BestScore("lb.great_explorers"), 77);
    EXPECT_EQ(ProgressOf(*services, kThreeSteps).currentSteps, 1);
}

// Uses the inherited m_Services, which already has "ace" signed in with no progress and no scores.
class AchievementsTest : public SignedInServicesTest
{
};

TEST_F(AchievementsTest, IncrementsAddUpToCompletionAndStopThere)
{
    ASSERT_TRUE(Increment(*m_Services, kTenSteps, 4));
    auto progress = ProgressOf(*m_Services, kTenSteps);
    EXPECT_EQ(progress.currentSteps, 4);
    EXPECT_DOUBLE_EQ(progress.percentCompleted, 40.0);
    EXPECT_FALSE(progress.completed);

    // 4 + 7 would be 11, but the count stops at the achievement's 10 steps, which keeps the
    // percentage at 100. The update still reports success.
    ASSERT_TRUE(Increment(*m_Services, kTenSteps, 7));
    progress = ProgressOf(*m_Services, kTenSteps);
    EXPECT_EQ(progress.currentSteps, 10);
    EXPECT_DOUBLE_EQ(progress.percentCompleted, 100.0);
    EXPECT_TRUE(progress.completed);
}

TEST_F(AchievementsTest, ReportedProgressNeverLowersAndHundredCompletes)
{
    // Half of 3 steps is 1.5, stored as 1, so a percentage is rounded down to whole steps. The
    // later report of 10 % comes to 0.3 of a step, below what is stored, and is accepted without
    // lowering it.
    ASSERT_TRUE(Progress(*m_Services, kThreeSteps, 50.0));
    EXPECT_EQ(ProgressOf(*m_Services, kThreeSteps).currentSteps, 1) << "50 % of 3 steps";
    ASSERT_TRUE(Progress(*m_Services, kThreeSteps, 10.0));
    EXPECT_EQ(ProgressOf(*m_Services, kThreeSteps).currentSteps, 1);

    // This achievement has 0 steps in the catalogue, so there is no step count to reach: 99 %
    // leaves it open and 100 % completes it.
    ASSERT_TRUE(Progress(*m_Services, kStandard, 99.0));
    EXPECT_FALSE(ProgressOf(*m_Services, kStandard).completed);
    ASSERT_TRUE(Progress(*m_Services, kStandard, 100.0));
    const auto standard = ProgressOf(*m_Services, kStandard);
    EXPECT_TRUE(standard.completed);
    EXPECT_DOUBLE_EQ(standard.percentCompleted, 100.0);
}

TEST_F(AchievementsTest, RejectedUpdatesChangeNothing)
{
    EXPECT_FALSE(Increment(*m_Services, "ach.unknown", 1));
    EXPECT_FALSE(Increment(*m_Services, kTenSteps, -1));
    EXPECT_FALSE(Progress(*m_Services, kTenSteps, -5.0));
    // NaN compares false with everything, so a plain test for a negative percentage would let it
    // through; it has to be refused separately.
    EXPECT_FALSE(Progress(*m_Services, kTenSteps, std::nan("")));
    EXPECT_TRUE(Increment(*m_Services, kTenSteps, 0)) << "zero steps is a valid no-op";
    m_Services->SignOut();
    EXPECT_FALSE(Increment(*m_Services, kTenSteps, 3)) << "signed out";
    // Progress can be read only while a player is signed in, so "ace" returns to show that neither
    // the refused updates nor the 3 steps sent while signed out were kept.
    ASSERT_TRUE(SignInAs(*m_Services, "ace"));
    EXPECT_EQ(ProgressOf(*m_Services, kTenSteps).currentSteps, 0);
}

TEST_F(AchievementsTest, DescriptionsComeFromTheCatalogueAndNeedASignedInPlayer)
{
    using Loaded = std::vector<Platform::AchievementDescription>;
    // Await hands back a single value, so the two arguments of the completion are packed together.
    // The defaults describe a failed load.
    struct Reply
    {
        bool ok = false;
        Loaded descriptions;
    };
    const auto load = [this]
    {
        return Await<Reply>(
            [&](auto done) {
                m_Services->LoadAchievementDescriptions(
                    [done](bool ok, const Loaded& d) {
                        done(Reply{ok, d});
                    });
            });
    };
    const Reply loaded = load();
    ASSERT_TRUE(loaded.ok);
    // The three entries of the test catalogue, in its order, which is why index 0 is the 10-step
    // achievement.
    ASSERT_EQ(loaded.descriptions.size(), 3u);
    EXPECT_EQ(loaded.descriptions[0].title, "Rookie Explorer");
    EXPECT_EQ(loaded.descriptions[0].unachievedDescription, "Fly through 10 sections.");
    EXPECT_EQ(loaded.descriptions[0].totalSteps, 10);
    m_Services->SignOut();
    EXPECT_FALSE(load().ok);
    // LoadProgress discards the success flag, so a refused load shows up here as an empty list.
    EXPECT_TRUE(LoadProgress(*m_Services).empty());
}

TEST_F(AchievementsTest, LeaderboardsKeepEachPlayersBest)
{
    // A score below the best is still a successful report. The stored best goes 100, 100, 300,
    // 300.
    for (std::int64_t score : {100, 50, 300, 299})
    {
        ASSERT_TRUE(Score(*m_Services, "lb.great_explorers", score));
    }
    EXPECT_EQ(m_Services->BestScore("lb.great_explorers"), 300);
    // A known board without a score gives an empty optional, which differs from a score of 0; an
    // unknown board refuses the report.
    EXPECT_EQ(m_Services->BestScore("lb.mighty_mercenaries"), std::nullopt);
    EXPECT_FALSE(Score(*m_Services, "lb.unknown", 5));

    ASSERT_TRUE(SignInAs(*m_Services, "bo"));
    ASSERT_TRUE(Score(*m_Services, "lb.great_explorers", 120));
    // The best score is that of the signed-in player: 120 for "bo", although "ace" holds 300 on
    // the same board.
    EXPECT_EQ(m_Services->BestScore("lb.great_explorers"), 120);

    Engine::LogCapture log;
    m_Services->ShowLeaderboards();
    ASSERT_GE(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0], "Leaderboard: Great Explorers");
    EXPECT_NE(log.Lines()[1].find("1. ace"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("300"), std::string::npos);
    EXPECT_NE(log.Lines()[2].find("2. bo"), std::string::npos);
    EXPECT_TRUE(log.Contains("Leaderboard: Mighty Mercenaries"));
    EXPECT_TRUE(log.Contains("no scores yet"));
}

TEST_F(AchievementsTest, StandingsShareTheRankOfEqualScoresAndShowThePlayersOwnRowBelowTheTop)
{
    // With the 100 added for "ace" below, the scores 500, 300, 300, 200, 100 rank as 1, 2, 2, 4,
    // 5: equal scores share a rank and the next rank is skipped.
    const std::pair<const char*, std::int64_t> scores[] = {
        {"bo", 500}, {"cy", 300}, {"di", 300}, {"ed", 200}};
    for (const auto& [name, score] : scores)
    {
        ASSERT_TRUE(SignInAs(*m_Services, name));
        ASSERT_TRUE(Score(*m_Services, "lb.great_explorers", score));
    }
    // "ace" signs in last because the separate player row belongs to whoever is signed in when the
    // standings load.
    ASSERT_TRUE(SignInAs(*m_Services, "ace"));
    ASSERT_TRUE(Score(*m_Services, "lb.great_explorers", 100));
    using Standings = std::vector<Platform::LeaderboardStanding>;
    struct Loaded
    {
        bool ok = false;
        Standings standings;
    };
    const Loaded loaded = Await<Loaded>(
        [&](auto done) {
            m_Services->LoadLeaderboardStandings(3,
                                                 [done](bool ok, const Standings& s) {
                                                     done(Loaded{ok, s});
                                                 });
        });
    ASSERT_TRUE(loaded.ok);
    ASSERT_EQ(loaded.standings.size(), 2u) << "every board of the configuration, in its order";
    const Platform::LeaderboardStanding& explorers = loaded.standings[0];
    EXPECT_EQ(explorers.title, "Great Explorers");
    // Reduced to rank and name so that the order, the shared rank and the limit of three rows are
    // compared in one step.
    std::vector<std::pair<int, std::string>> top;
    for (const Platform::LeaderboardScore& row : explorers.top)
    {
        top.emplace_back(row.rank, row.playerName);
    }
    EXPECT_EQ(top, (std::vector<std::pair<int, std::string>>{{1, "bo"}, {2, "cy"}, {2, "di"}}));
    ASSERT_TRUE(explorers.player.has_value());
    EXPECT_EQ(explorers.player->rank, 5) << "below the three rows asked for";
    EXPECT_EQ(explorers.player->score, 100);
    EXPECT_FALSE(loaded.standings[1].player.has_value()) << "no score on that board yet";

    m_Services->SignOut();
    const Loaded signedOut = Await<Loaded>(
        [&](auto done) {
            m_Services->LoadLeaderboardStandings(3,
                                                 [done](bool ok, const Standings& s) {
                                                     done(Loaded{ok, s});
                                                 });
        });
    EXPECT_FALSE(signedOut.ok);
    EXPECT_TRUE(signedOut.standings.empty());
}

// Every kind of request, issued with a completion that counts.
struct RequestKind
{
    const char* name;
    // Wraps requests with different completion signatures in one shape. The callback's arguments
    // are dropped, so success and failure count alike.
    std::function<void(LocalGamesServices&, std::function<void()>)> issue;
};

std::vector<RequestKind> AllRequests()
{
    using Platform::AchievementDescription;
    using Platform::AchievementProgress;
    using Platform::Bytes;
    using Platform::SavedGameMetadata;
    // Filled in by hand instead of coming from an open, which is enough because the callers count
    // completions and do not look at the outcome. The lambdas copy it, since they outlive this
    // function.
    const SavedGameMetadata game{kSave, 0.0, "", "phone", 0};
    return {
        {"silent sign-in", [](auto& s, auto done) { s.Authenticate(true, [done](bool) { done(); }); }},
        {"interactive sign-in", [](auto& s, auto done) { s.Authenticate(false, [done](bool) { done(); }); }},
        {"increment",
         [](auto& s, auto done) { s.IncrementAchievement(kTenSteps, 1, [done](bool) { done(); }); }},
        {"progress", [](auto& s, auto done) { s.ReportProgress(kTenSteps, 10.0, [done](bool) { done(); }); }},
        {"descriptions",
         [](auto& s, auto done) {
             s.LoadAchievementDescriptions([done](bool, const std::vector<AchievementDescription>&)
                                           { done(); });
         }},
        {"achievements", [](auto& s, auto done)
         { s.LoadAchievements([done](bool, const std::vector<AchievementProgress>&) { done(); }); }},
        {"score",
         [](auto& s, auto done) { s.ReportScore(1, "lb.great_explorers", [done](bool) { done(); }); }},
        {"standings",
         [](auto& s, auto done)
         {
             s.LoadLeaderboardStandings(5, [done](bool, const std::vector<Platform::LeaderboardStanding>&)
                                        { done(); });
         }},
        {"open",
         [](auto& s, auto done)
         {
             s.OpenWithAutomaticConflictResolution(kSave, Platform::DataSource::ReadCacheOrNetwork,
                                                   Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                                                   [done](RequestStatus, const SavedGameMetadata&)
                                                   { done(); });
         }},
        {"read", [game](auto& s, auto done)
         { s.ReadBinaryData(game, [done](RequestStatus, const Bytes&) { done(); }); }},
        {"commit",
         [game](auto& s, auto done) {
             s.CommitUpdate(game, {}, Bytes{1, 2},
                            [done](RequestStatus, const SavedGameMetadata&) { done(); });
         }},
        {"delete", [game](auto& s, auto done) { s.Delete(game, [done](bool) { done(); }); }},
    };
}

class CompletionTest : public LocalServicesTest
{
};

TEST_F(CompletionTest, EveryRequestCompletesOnceAndNeverInsideTheCall)
{
    auto services = Make();
    ASSERT_TRUE(SignInAs(*services, "ace"));
    for (const RequestKind& kind : AllRequests())
    {
        int calls = 0;
        // Issued without Await, which would pump by itself and hide the count before the pump. The
        // count must go 0, 1 and stay 1 after a further, longer pump.
        kind.issue(*services, [&calls] { ++calls; });
        EXPECT_EQ(calls, 0) << kind.name;
        Pump();
        EXPECT_EQ(calls, 1) << kind.name;
        Pump(10.0);
        EXPECT_EQ(calls, 1) << kind.name;
    }
}

TEST_F(CompletionTest, CompletionsPendingWhenTheClientGoesAreDropped)
{
    auto services = Make();
    ASSERT_TRUE(SignInAs(*services, "ace"));
    int calls = 0;
    for (const RequestKind& kind : AllRequests())
    {
        kind.issue(*services, [&calls] { ++calls; });
    }
    // Nothing has been pumped yet, so every request is still pending when the client is destroyed.
    // The pump that follows must find nothing left to call.
    services.reset();
    Pump(10.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(CompletionTest, AnUnusableDatabaseFailsEveryRequestLater)
{
    std::filesystem::create_directories(DataFolder());
    // SQLite cannot open a directory as a database file. The data folder is created first because
    // no client has done so yet.
    std::filesystem::create_directory(DatabasePath()); // a folder where the file should be
    Engine::LogCapture log;
    // The failure is logged while the client is being constructed, so the capture has to exist
    // before this line.
    auto services = Make();
    EXPECT_FALSE(services->Ready());
    EXPECT_TRUE(log.Contains("Games services unavailable"));
    // The helpers go through Await, so these checks also show that a failure arrives with the pump
    // and not inside the call.
    EXPECT_FALSE(SignInAs(*services, "ace"));
    EXPECT_EQ(Open(*services).status, RequestStatus::InternalError);
    EXPECT_FALSE(Score(*services, "lb.great_explorers", 3));
}

} // namespace
} // namespace VarnelTest
