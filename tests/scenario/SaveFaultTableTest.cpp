// Every moment a save can be made at, with every fault the games services can show: after
// the next clean start no level, star, score or coin may be missing (nor counted twice).
#include <tuple>

#include <gtest/gtest.h>

#include "CloudSaveFixture.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/data/SaveJson.h"

namespace VarnelTest
{
namespace
{

using Varnel::GameManager;
using Varnel::Data::PlayerSaveData;
using Varnel::Data::PlayerSaveDataController;
using Varnel::Data::SaveJson;

enum class Moment
{
    BeforeFirstDownload, // signed in, the player's record not read yet
    DuringMission,       // a mission ends; the game goes on (a scene change) and quits later
    AtQuit,              // a mission ends and the player quits at once
    AfterCrash           // a mission ends and the process dies a moment later
};

enum class Fault
{
    Timeout,
    InternalError,
    AuthError,
    DelayLongerThanSession,
    SwappedCompletions,
    TwoDevicesAtOnce
};

const char* Name(Moment moment)
{
    switch (moment)
    {
    case Moment::BeforeFirstDownload:
        return "BeforeFirstDownload";
    case Moment::DuringMission:
        return "DuringMission";
    case Moment::AtQuit:
        return "AtQuit";
    case Moment::AfterCrash:
        return "AfterCrash";
    }
    return "?";
}

const char* Name(Fault fault)
{
    switch (fault)
    {
    case Fault::Timeout:
        return "Timeout";
    case Fault::InternalError:
        return "InternalError";
    case Fault::AuthError:
        return "AuthError";
    case Fault::DelayLongerThanSession:
        return "DelayLongerThanSession";
    case Fault::SwappedCompletions:
        return "SwappedCompletions";
    case Fault::TwoDevicesAtOnce:
        return "TwoDevicesAtOnce";
    }
    return "?";
}

// The --services-faults text of each fault, for the rest of the run it is set in. With two
// devices the read is slowed so that the tablet's commit lands between this device's read
// and its commit.
const char* FaultText(Fault fault)
{
    switch (fault)
    {
    case Fault::Timeout:
        return "open=TimeoutError,read=TimeoutError,commit=TimeoutError";
    case Fault::InternalError:
        return "open=InternalError,read=InternalError,commit=InternalError";
    case Fault::AuthError:
        return "open=AuthenticationError,read=AuthenticationError,commit=AuthenticationError";
    case Fault::DelayLongerThanSession:
        return "commit=delay:3600"; // it takes effect, its answer comes after the run
    case Fault::SwappedCompletions:
        return "swap";
    case Fault::TwoDevicesAtOnce:
        return "read=delay:0.5";
    }
    return "";
}

constexpr const char* kWorld = "scenario-aqua";
constexpr const char* kTabletWorld = "scenario-lava";

class SaveFaultTableTest : public CloudSaveFixture,
                           public ::testing::WithParamInterface<std::tuple<Moment, Fault>>
{
protected:
    bool Ready() { return PlayerSaveDataController::Instance().Ready(); }

    void FramesUntilReady(int limit = 600)
    {
        for (int i = 0; i < limit && !Ready(); ++i)
        {
            Frame();
        }
    }

    void SetFaults(const char* faultText)
    {
        std::string error;
        const auto faults = Platform::ParseServicesFaults(faultText, error);
        ASSERT_TRUE(faults) << error;
        m_Services->SetFaults(*faults);
    }

    // A won mission as the game records it: the level's stars and score, then its reward.
    static void WinMission(const std::string& world, int level, int stars, int score, float reward)
    {
        Varnel::Data::PlayerSceneStatDataController::Instance().Update(world, level, stars, score);
        PlayerSaveDataController& controller = PlayerSaveDataController::Instance();
        controller.SetCoins(controller.Coins() + reward);
    }

    // The tablet, signed in to the same account, wins a mission of its own and commits it
    // the way this game does: on the latest version, refused if another came in between.
    void TabletPlays()
    {
        Platform::LocalGamesServices::Options options;
        options.dataFolder = m_Folder.string();
        options.deviceId = "tablet";
        options.catalog = m_Catalog;
        Platform::LocalGamesServices tablet(std::move(options));
        tablet.SetPlayerPicker(Platform::LocalGamesServices::FixedPlayer("ace"));
        const auto await = [](bool& done)
        {
            for (int i = 0; i < 10 && !done; ++i)
            {
                Frame();
            }
            EXPECT_TRUE(done) << "the tablet's request was not answered";
        };
        bool signedIn = false;
        tablet.Authenticate(false, [&](bool) { signedIn = true; });
        await(signedIn);
        Platform::SavedGameMetadata game;
        bool opened = false;
        tablet.OpenWithAutomaticConflictResolution(
            "cstrsv0.dat", Platform::DataSource::ReadCacheOrNetwork,
            Platform::ConflictResolutionStrategy::UseLongestPlaytime,
            [&](Platform::RequestStatus, const Platform::SavedGameMetadata& metadata)
            {
                game = metadata;
                opened = true;
            });
        await(opened);
        Platform::Bytes content;
        bool read = false;
        tablet.ReadBinaryData(game,
                              [&](Platform::RequestStatus, const Platform::Bytes& bytes)
                              {
                                  content = bytes;
                                  read = true;
                              });
        await(read);
        PlayerSaveData record;
        ASSERT_EQ(SaveJson::Read(std::string(content.begin(), content.end()), record),
                  SaveJson::ReadResult::Record);
        record.PlayedScenes.emplace_back(kTabletWorld).AddData(0, 2, 700);
        record.Coins += 40.0f;
        const std::string text = SaveJson::Write(record);
        Platform::SavedGameMetadataUpdate update{game.totalTimePlayedSeconds + 60.0,
                                                 std::string("Saved at: tablet")};
        update.requireLatest = true;
        bool committed = false;
        Platform::RequestStatus status = Platform::RequestStatus::InternalError;
        tablet.CommitUpdate(game, update, Platform::Bytes(text.begin(), text.end()),
                            [&](Platform::RequestStatus result, const Platform::SavedGameMetadata&)
                            {
                                status = result;
                                committed = true;
                            });
        await(committed);
        ASSERT_EQ(status, Platform::RequestStatus::Success);
    }

    static int Stars(const PlayerSaveData& record, const std::string& world, std::size_t level)
    {
        for (const auto& scene : record.PlayedScenes)
        {
            if (scene.sceneId == world)
            {
                return level < scene.m_stars.size() ? scene.m_stars[level] : -1;
            }
        }
        return -1;
    }
    static int Score(const PlayerSaveData& record, const std::string& world, std::size_t level)
    {
        for (const auto& scene : record.PlayedScenes)
        {
            if (scene.sceneId == world)
            {
                return level < scene.m_score.size() ? scene.m_score[level] : -1;
            }
        }
        return -1;
    }
    static int HighestLevel(const PlayerSaveData& record, const std::string& world)
    {
        for (const auto& scene : record.PlayedScenes)
        {
            if (scene.sceneId == world)
            {
                return scene.highestLevelIndex;
            }
        }
        return -1;
    }
};

TEST_P(SaveFaultTableTest, NoLevelStarScoreOrCoinIsLostAfterTheNextCleanStart)
{
    const auto [moment, fault] = GetParam();

    // An earlier run: a new player signs in, wins the first level, quits cleanly.
    StartRun("phone", "ace");
    Frames(5);
    PressSignIn();
    FramesUntilReady();
    ASSERT_TRUE(Ready());
    WinMission(kWorld, 0, 2, 500, 100.0f);
    ASSERT_TRUE(Quit(2.0));

    // The run with the fault: the second level is won at the moment of the row.
    StartRun("phone", "");
    if (moment == Moment::BeforeFirstDownload)
    {
        for (int i = 0; i < 60 && !Varnel::GameManager::Instance()->IsSignedIn(); ++i)
        {
            Frame();
        }
        ASSERT_TRUE(Varnel::GameManager::Instance()->IsSignedIn());
        ASSERT_FALSE(Ready()) << "the download is still on its way";
        SetFaults(FaultText(fault));
        WinMission(kWorld, 1, 3, 2500, 250.0f);
    }
    else
    {
        FramesUntilReady();
        ASSERT_TRUE(Ready());
        SetFaults(FaultText(fault));
        WinMission(kWorld, 1, 3, 2500, 250.0f);
    }
    if (fault == Fault::TwoDevicesAtOnce)
    {
        Frames(2); // this device has read; its commit waits for the slowed read
        TabletPlays();
    }
    switch (moment)
    {
    case Moment::BeforeFirstDownload:
        Frames(300);
        Quit(2.0);
        break;
    case Moment::DuringMission:
        Frames(30);
        Engine::SceneManager::LoadScene("Scenes/Test"); // on to the next screen
        Frames(300);
        Quit(2.0);
        break;
    case Moment::AtQuit:
        Quit(2.0);
        break;
    case Moment::AfterCrash:
        Frames(3);
        ShutDown();
        break;
    }

    // The next clean start.
    StartRun("phone", "");
    FramesUntilReady();
    ASSERT_TRUE(Ready());
    Frames(120); // what the earlier run left is sent
    const PlayerSaveData& record = PlayerSaveDataController::Instance().SaveData();
    PlayerSaveData cloud;
    ASSERT_EQ(SaveJson::Read(CloudText("ace"), cloud), SaveJson::ReadResult::Record);
    const bool tablet = fault == Fault::TwoDevicesAtOnce;
    for (const PlayerSaveData* checked : {&record, static_cast<const PlayerSaveData*>(&cloud)})
    {
        SCOPED_TRACE(checked == &record ? "in the game" : "in the cloud");
        EXPECT_EQ(HighestLevel(*checked, kWorld), 1);
        EXPECT_EQ(Stars(*checked, kWorld, 0), 2);
        EXPECT_EQ(Score(*checked, kWorld, 0), 500);
        EXPECT_EQ(Stars(*checked, kWorld, 1), 3);
        EXPECT_EQ(Score(*checked, kWorld, 1), 2500);
        EXPECT_FLOAT_EQ(checked->Coins, 1000.0f + 100.0f + 250.0f + (tablet ? 40.0f : 0.0f));
        if (tablet)
        {
            EXPECT_EQ(Stars(*checked, kTabletWorld, 0), 2);
            EXPECT_EQ(Score(*checked, kTabletWorld, 0), 700);
        }
    }
    EXPECT_FALSE(PlayerSaveDataController::Instance().HasUnsentChanges());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMomentAndFault, SaveFaultTableTest,
    ::testing::Combine(::testing::Values(Moment::BeforeFirstDownload, Moment::DuringMission, Moment::AtQuit,
                                         Moment::AfterCrash),
                       ::testing::Values(Fault::Timeout, Fault::InternalError, Fault::AuthError,
                                         Fault::DelayLongerThanSession, Fault::SwappedCompletions,
                                         Fault::TwoDevicesAtOnce)),
    [](const auto& info)
    { return std::string(Name(std::get<0>(info.param))) + "_" + Name(std::get<1>(info.param)); });

} // namespace
} // namespace VarnelTest
