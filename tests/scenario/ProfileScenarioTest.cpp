// The profile as a player meets it: missions won by the bot feed the counters, families and
// leaderboards of the local games services; the screens show them and pay the rewards.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerProfileDataController.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/data/PlayerShipDataController.h"
#include "game/profile/AchievementDisplay.h"
#include "game/profile/LeaderboardsDisplay.h"
#include "game/profile/ShowAchievements.h"
#include "game/services/GPGSIds.h"
#include "platform/services/AchievementCatalog.h"
#include "platform/services/GamesServices.h"
#include "platform/services/LocalGamesServices.h"
#include "platform/services/LocalServicesStore.h"

namespace VarnelTest
{
namespace
{

using Varnel::Data::PlayerProfileDataController;
using Varnel::GooglePlayGamesServices::GPGSIds;

// The game with the local games services of a folder of their own, "ace" signed in; the
// save stays in the fixture's in-memory cloud.
class ProfileScenarioTest : public ScreenFixture
{
protected:
    // The order matters here. The base fixture starts the game first, because the lines below go
    // through GameManager::Instance(), and the services client is set before SignIn so that the
    // sign-in is answered by this test's own services.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The process id and the test's name are both part of the folder, so test processes
        // running side by side do not share one services.db.
        m_ServicesFolder = std::filesystem::temp_directory_path() /
                           ("varnel-profile-services-" + std::to_string(::getpid()) + "-" +
                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An aborted run never reaches TearDown, and a later process may get the same id; scores
        // left in such a folder would spoil the exact counts checked below.
        std::filesystem::remove_all(m_ServicesFolder);
        std::string error;
        auto catalog =
            Platform::AchievementCatalog::LoadFile(VARNEL_TEST_CONTENT_DIR "/achievements.json", error);
        // The catalog is dereferenced just below. A fatal failure in SetUp makes the framework
        // skip the test body but still run TearDown, which therefore has to cope with m_Services
        // being null.
        ASSERT_TRUE(catalog) << error;
        m_Services = std::make_shared<Platform::LocalGamesServices>(
            Platform::LocalGamesServices::Options{m_ServicesFolder.string(), "phone", *catalog});
        m_Services->SelectPlayer("ace");
        // The callback captures nothing and looks the manager up when it is called, so it holds no
        // pointer to a manager from before a StartGame().
        m_Services->SetLeaderboardsScreen(
            []
            {
                Varnel::GameManager::Instance()->LoadScene(
                    Varnel::SceneNamesExtension::ToValueString(Varnel::SceneNames::Leaderboards));
            });
        Platform::GamesServices::SetClient(m_Services);
        Varnel::GameManager::Instance()->SignIn(false);
        // Sign-in is not finished when SignIn returns; its answer comes in over the following
        // frames, and the next line checks that it did.
        Step(60);
        ASSERT_TRUE(Varnel::GameManager::Instance()->IsSignedIn());
        // The rating test expects this key to read 1 after its tap on the button. A 1 left by an
        // earlier test would let that check pass without the tap having written anything.
        Engine::Preferences::DeleteKey(Varnel::PreferenceKeys::Rate);
    }
    void TearDown() override
    {
        // The client is taken away and the fixture's own reference dropped before the game shuts
        // down; the folder is deleted last, after its users have been let go.
        Platform::GamesServices::SetClient(nullptr);
        m_Services.reset();
        ScreenFixture::TearDown();
        std::filesystem::remove_all(m_ServicesFolder);
    }

    // Frames until an object of that name exists (a scene load takes a few real seconds).
    static bool WaitFor(const std::string& name)
    {
        // The limit is 60 * 20 = 1200 steps, about 20 seconds of game time at 60 frames a second;
        // the loop ends early once the object is found.
        for (int i = 0; i < 60 * 20 && !Engine::GameObject::Find(name); ++i)
        {
            Step();
        }
        // The extra steps let the new scene settle before a test reads or taps it. The object is
        // then looked up again, since it may have gone in the meantime, and after a timeout this
        // same lookup returns false.
        Step(10);
        return Engine::GameObject::Find(name) != nullptr;
    }
    static std::string TextOf(const std::string& name)
    {
        // An object without a Text component gives an empty string, so the caller's comparison
        // fails with a readable message instead of crashing on a null pointer.
        const Engine::Text* text = Named(name).GetComponent<Engine::Text>();
        return text ? text->GetText() : "";
    }

    // What another run of the game would find in services.db.
    std::optional<std::int64_t> StoredBest(const char* board)
    {
        // A store of its own is opened on each call, so the answer comes from the database on disk
        // and not from the state of m_Services. A database that cannot be opened, an unknown
        // player and a board without a score all give nullopt, which callers turn into -1 to keep
        // it apart from a real score of 0.
        Platform::LocalServicesStore store;
        if (!store.Open(m_ServicesFolder.string(), Platform::SqliteDatabase::Mode::ExistingOnly))
        {
            return std::nullopt;
        }
        const auto ace = store.FindPlayer("ace");
        return ace ? store.BestScore(ace->id, board) : std::nullopt;
    }
    // Returns -1 when the store, the player or the steps cannot be read, and 0 when they can but
    // hold no entry for this id. A check for 0 thus proves that nothing was counted, not that the
    // lookup failed.
    int StoredSteps(const char* id)
    {
        Platform::LocalServicesStore store;
        if (!store.Open(m_ServicesFolder.string(), Platform::SqliteDatabase::Mode::ExistingOnly))
        {
            return -1;
        }
        const auto ace = store.FindPlayer("ace");
        const auto steps = ace ? store.AchievementSteps(ace->id) : std::nullopt;
        if (!steps)
        {
            return -1;
        }
        const auto found = steps->find(id);
        return found == steps->end() ? 0 : found->second;
    }
    static std::string FirstSceneId()
    {
        // Index 0 is also what the tests pass to Fly, so scores recorded under this id and
        // missions flown there belong to the same world.
        return Varnel::Content::LevelCatalogue::Instance().Library()->GetScene(0)->Id();
    }

    std::filesystem::path m_ServicesFolder;
    std::shared_ptr<Platform::LocalGamesServices> m_Services;
};

TEST_F(ProfileScenarioTest, AWonMissionFeedsTheCountersFamiliesAndLeaderboardsAndSurvivesARestart)
{
    // The expected values come from the bot's own result, not from fixed numbers. The equalities
    // hold because the profile starts empty and this is its first mission.
    const Varnel::AutopilotRun::Result result = Fly(0, 0);
    ASSERT_TRUE(result.won);
    Step(60); // the save reaches the cloud
    PlayerProfileDataController& profile = PlayerProfileDataController::Instance();
    EXPECT_EQ(profile.EnemiesDefeated(), result.kills);
    EXPECT_EQ(profile.DistanceTravelled(), result.distance);
    // Without this check, a run that measured no distance would satisfy the distance comparisons
    // as 0 == 0.
    EXPECT_GT(result.distance, 0);
    EXPECT_EQ(StoredSteps(GPGSIds::achievement_legendary_explorer), result.distance);
    EXPECT_EQ(StoredSteps(GPGSIds::achievement_legendary_mercenary), result.kills);
    EXPECT_EQ(StoredBest(GPGSIds::leaderboard_mission_high_scores).value_or(-1), result.score);
    EXPECT_EQ(StoredBest(GPGSIds::leaderboard_overall_top_ranks).value_or(-1),
              Varnel::Data::PlayerSceneStatDataController::Instance().TotalScore());
    EXPECT_EQ(StoredBest(GPGSIds::leaderboard_great_explorers).value_or(-1), result.distance);
    EXPECT_EQ(StoredSteps(GPGSIds::achievement_amateur_expeditionist), 0) << "the world has more levels";

    StartGame();
    ASSERT_TRUE(Varnel::Data::PlayerSaveDataController::Instance().Ready());
    // The controller is fetched again after the restart instead of going through the reference
    // taken before it.
    EXPECT_EQ(PlayerProfileDataController::Instance().DistanceTravelled(), result.distance)
        << "kept in the save";
    EXPECT_EQ(PlayerProfileDataController::Instance().EnemiesDefeated(), result.kills);
}

// The rank-up reward hears the profile through the content: a win that crosses the next
// rank's score hands out that rank's ship, owned and selected, and kept in the save.
TEST_F(ProfileScenarioTest, AWinThatLiftsTheRankHandsOutTheRanksShip)
{
    using Varnel::Data::PlayerSceneStatDataController;
    using Varnel::Data::PlayerShipDataController;
    // The points go to a different world from the one flown, so the mission's score adds to the
    // total instead of competing with a score already held by the same level.
    const std::string otherScene = Varnel::Content::LevelCatalogue::Instance().Library()->GetScene(1)->Id();
    PlayerSceneStatDataController::Instance().Update(otherScene, 0, 1, 1'999'000); // Mercenary at 2,000,000
    const auto owns = [](const char* id)
    {
        for (const Varnel::Data::ShipData& ship : PlayerShipDataController::Instance().OwnedShips())
        {
            if (ship.id == id)
            {
                return true;
            }
        }
        return false;
    };
    // The ship must be missing beforehand, otherwise finding it later would say nothing about the
    // win.
    ASSERT_FALSE(owns("sparrow"));

    const Varnel::AutopilotRun::Result result = Fly(0, 0);
    ASSERT_TRUE(result.won);
    // This makes sure the threshold is crossed: 1,999,000 + 1,000 is exactly 2,000,000, so a lower
    // score would leave the rank unchanged and the checks below would fail for the wrong reason.
    ASSERT_GE(result.score, 1000);
    Step(60);
    EXPECT_TRUE(owns("sparrow"));
    EXPECT_EQ(PlayerShipDataController::Instance().SelectedShipID().value_or(""), "sparrow");

    StartGame();
    EXPECT_TRUE(owns("sparrow")) << "kept in the save";
}

TEST_F(ProfileScenarioTest, TheFirstCompletionOfAWorldStepsTheExpeditionistAndAsksForARatingOnce)
{
    const std::string world = FirstSceneId();
    const int last = Varnel::Content::LevelCatalogue::Instance().Library()->GetScene(0)->LevelCount() - 1;
    // Every level but the last is recorded directly, leaving the flown mission to complete the
    // world. With five levels, last is 4 and the loop fills 0 to 3.
    for (int level = 0; level < last; ++level)
    {
        Varnel::Data::PlayerSceneStatDataController::Instance().Update(world, level, 3, 1000);
    }
    Step(30);
    ASSERT_TRUE(Fly(0, last).won);
    EXPECT_EQ(StoredSteps(GPGSIds::achievement_amateur_expeditionist), 1);
    EXPECT_TRUE(Shown("Rate Us Panel")) << "a first completion asks for a rating";
    Tap(Named("Rate Button"));
    EXPECT_FALSE(Shown("Rate Us Panel"));
    EXPECT_EQ(Engine::Preferences::GetInt(Varnel::PreferenceKeys::Rate, 0), 1);
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "market://details?id=varnel");

    // The same last level is won again; the step count has to stay at 1, which shows that it
    // follows the first completion and not each win.
    ASSERT_TRUE(Fly(0, last).won);
    EXPECT_EQ(StoredSteps(GPGSIds::achievement_amateur_expeditionist), 1)
        << "the world was completed already";
    EXPECT_FALSE(Shown("Rate Us Panel"));
}

TEST_F(ProfileScenarioTest, TheScreensShowRankStandingsAndFamiliesAndPayARewardOnce)
{
    {
        // The standings are written straight into the services' database. The inner scope closes
        // this second connection before the screens are opened.
        Platform::LocalServicesStore store;
        ASSERT_TRUE(store.Open(m_ServicesFolder.string(), Platform::SqliteDatabase::Mode::ExistingOnly));
        const auto ace = store.FindPlayer("ace");
        const auto bob = store.FindOrCreatePlayer("bob");
        ASSERT_TRUE(ace && bob);
        // Two players with scores give exactly two rows, bob's 9000 ahead of ace's 4000, which is
        // why a third standing must not appear later.
        ASSERT_TRUE(store.ReportScore(bob->id, GPGSIds::leaderboard_mission_high_scores, 9000));
        ASSERT_TRUE(store.ReportScore(ace->id, GPGSIds::leaderboard_mission_high_scores, 4000));
        // This completes the achievement without a mission; the 100 % and the enabled collect
        // button further down rest on it.
        ASSERT_TRUE(store.AddAchievementSteps(ace->id, GPGSIds::achievement_amateur_survivor, 1, 1));
    }
    // The total lies between Mercenary's 2,000,000 and the 6,750,000 shown as the next target. It
    // is recorded without a mission being won, so the Overall Top Ranks board is still empty when
    // the test turns to it.
    Varnel::Data::PlayerSceneStatDataController::Instance().Update(FirstSceneId(), 0, 3, 2'500'000);
    Step(30);

    Tap(Named("Profile Button"));
    ASSERT_TRUE(WaitFor("Rank Card"));
    EXPECT_EQ(TextOf("User Name"), "ACE");
    EXPECT_EQ(TextOf("Rank"), "MERCENARY");
    EXPECT_EQ(TextOf("Rank Target"), "TOTAL SCORE: 2,500,000 / 6,750,000");

    Tap(Named("Leaderboards Button"));
    ASSERT_TRUE(WaitFor("Board Title"));
    EXPECT_EQ(TextOf("Board Title"), "Mission High Scores");
    const Engine::GameObject& first = Named("Standing 1");
    EXPECT_EQ(first.GetComponentInChildren<Engine::Text>()->GetText(), "#1");
    EXPECT_TRUE(Shown("Standing 2"));
    EXPECT_FALSE(Shown("Standing 3"));
    EXPECT_FALSE(Shown("Own Standing")) << "ace is among the rows";
    Tap(Named("Next Board"));
    EXPECT_EQ(TextOf("Board Title"), "Overall Top Ranks");
    EXPECT_EQ(TextOf("Leaderboard Message"), "No scores yet. Win a mission to post yours.");

    Press(Engine::Key::Escape);
    ASSERT_TRUE(WaitFor("Survivor Family"));
    Tap(Named("Survivor Family"));
    ASSERT_TRUE(WaitFor("Achievement List"));
    Step(30); // descriptions and progress arrive
    auto* list = Named("Achievements Canvas").GetComponent<Varnel::Profile::ShowAchievements>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextOf("Achievements Title"), "SURVIVOR ACHIEVEMENTS");
    // The size is asserted because the next lines index into the list; entry 0 is the completed
    // achievement and entry 1 one that is still open.
    ASSERT_EQ(list->Entries().size(), 10u);
    Varnel::Profile::AchievementDisplay* amateur = list->Entries()[0];
    Varnel::Profile::AchievementDisplay* rookie = list->Entries()[1];
    EXPECT_EQ(amateur->title->GetText(), "AMATEUR SURVIVOR");
    EXPECT_EQ(amateur->progressText->GetText(), "100 %");
    EXPECT_TRUE(amateur->collectButton->interactable);
    EXPECT_FALSE(rookie->collectButton->interactable) << "not completed yet";
    EXPECT_EQ(rookie->rewardText->GetText(), "1");

    Varnel::Data::PlayerCurrencySaveDataController& money =
        Varnel::Data::PlayerCurrencySaveDataController::Instance();
    // The balance is noted first so that the checks measure just the 500 coins of the reward,
    // whatever the player started with.
    const float coins = money.Coins();
    Tap(amateur->collectButton->GetGameObject());
    EXPECT_FLOAT_EQ(money.Coins(), coins + 500.0f);
    EXPECT_TRUE(amateur->clearOverlay->ActiveSelf());
    EXPECT_FALSE(amateur->collectButton->interactable);
    // A second tap on the now disabled button must change neither the balance nor the collected
    // list, where the id is counted to catch a duplicate.
    Tap(amateur->collectButton->GetGameObject());
    EXPECT_FLOAT_EQ(money.Coins(), coins + 500.0f) << "collected once";
    const auto& collected = PlayerProfileDataController::Instance().CollectedAchievements();
    EXPECT_EQ(
        std::count(collected.begin(), collected.end(), std::string(GPGSIds::achievement_amateur_survivor)),
        1);

    Tap(Named("Next Family"));
    EXPECT_EQ(TextOf("Achievements Title"), "AVIATOR ACHIEVEMENTS") << "round from the last family";
}

} // namespace
} // namespace VarnelTest
