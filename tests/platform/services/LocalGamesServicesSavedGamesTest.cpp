/*
 * Covers saved games in the local games services: opening, reading, committing and deleting, first
 * on one device and then on two that share a data folder. Open yields the metadata that Read,
 * CommitUpdate and Delete work on, so the tests open first and pass that on. When devices hold
 * different versions, the open picks the winner by the strategy it is given. A commit may also
 * demand that its version is still the latest, and is then refused if another came first. The last
 * tests read the stored data without a signed-in service.
 */
#include <gtest/gtest.h>

#include "platform/services/LocalServicesTest.h"

namespace VarnelTest
{
namespace
{

using Platform::LocalGamesServices;
using Platform::RequestStatus;
using Platform::SavedGameMetadata;

// What `save show` would print for player ("" = the last signed-in one).
std::string Latest(const std::string& folder, const std::string& player)
{
    std::string error;
    const auto content = LocalGamesServices::ReadLatestContent(folder, player, kSave, error);
    // An EXPECT, since ASSERT macros cannot be used in a function that returns a value. If there
    // is no content, the next line falls back to empty bytes instead of reading an empty optional.
    EXPECT_TRUE(content) << error;
    return ToText(content.value_or(Platform::Bytes{}));
}

class SavedGamesTest : public SignedInServicesTest
{
};

TEST_F(SavedGamesTest, ANewSavedGameOpensEmptyAndKeepsWhatIsCommitted)
{
    const auto opened = Open(*m_Services);
    ASSERT_EQ(opened.status, RequestStatus::Success);
    EXPECT_EQ(opened.game.filename, kSave);
    EXPECT_EQ(opened.game.totalTimePlayedSeconds, 0.0);
    const auto empty = Read(*m_Services, opened.game);
    EXPECT_EQ(empty.status, RequestStatus::Success);
    EXPECT_TRUE(empty.content.empty()) << "a new saved game has zero bytes";

    const auto committed = Commit(*m_Services, opened.game, "{\"gems\":10.0}", 120.0, "Saved at: 'noon'");
    ASSERT_EQ(committed.status, RequestStatus::Success);
    EXPECT_EQ(committed.game.totalTimePlayedSeconds, 120.0);

    // Opened again so that the values come from the store and not from the metadata the commit
    // handed back.
    const auto reopened = Open(*m_Services);
    EXPECT_EQ(reopened.game.totalTimePlayedSeconds, 120.0);
    EXPECT_EQ(reopened.game.description, "Saved at: 'noon'");
    EXPECT_EQ(ToText(Read(*m_Services, reopened.game).content), "{\"gems\":10.0}");
}

TEST_F(SavedGamesTest, ContentIsStoredByteForByte)
{
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end. It counts 3 bytes before the words, 10 for " not text " with its spaces and 1 zero at
    // the end: 14.
    const std::string content("\0\xff\x01 not text \0", 14);
    Save(*m_Services, content, 60.0);
    EXPECT_EQ(Load(*m_Services), content);
}

TEST_F(SavedGamesTest, DeleteRemovesEveryVersionAndTheNextOpenStartsEmpty)
{
    // A second device on the same account. Its silent sign-in works because the fixture has
    // already signed the player in.
    auto other = Make("tablet");
    ASSERT_TRUE(SignInSilently(*other));
    Save(*m_Services, "phone save", 60.0);
    Save(*other, "tablet save", 600.0);
    const auto opened = Open(*m_Services);
    // The phone asks for the delete, but the tablet has a version too, with the longer played
    // time. If that one stayed, the loads below would give "tablet save" instead of nothing.
    EXPECT_TRUE(Await<bool>([&](auto done) { m_Services->Delete(opened.game, done); }));
    EXPECT_EQ(Load(*m_Services), "");
    EXPECT_EQ(Load(*other), "");
}

TEST_F(SavedGamesTest, BadRequestsAreRefusedWithTheirStatus)
{
    const auto opened = Open(*m_Services);
    // A copy of valid metadata with just the device changed, so the refusal can only be due to the
    // device.
    SavedGameMetadata fromTablet = opened.game;
    fromTablet.deviceId = "tablet";
    // One byte over the limit: 3 * 1024 * 1024 is 3145728, and this holds 3145729.
    const Platform::Bytes tooBig(3 * 1024 * 1024 + 1, 'x');
    struct Case
    {
        const char* what;
        // Wrapped in a function so that each request is sent inside the loop, where a failure can
        // be named, and not while the table is built.
        std::function<RequestStatus()> request;
    };
    const Case cases[] = {
        {"open with a bad name", [&] { return Open(*m_Services, "../escape").status; }},
        {"open with an empty name", [&] { return Open(*m_Services, "").status; }},
        {"read a game never opened", [&] { return Read(*m_Services, SavedGameMetadata{}).status; }},
        {"commit a game never opened",
         [&] { return Commit(*m_Services, SavedGameMetadata{}, "x", 1.0).status; }},
        {"commit another device's game", [&] { return Commit(*m_Services, fromTablet, "x", 1.0).status; }},
        {"commit a negative played time", [&] { return Commit(*m_Services, opened.game, "x", -1.0).status; }},
        {"commit more than 3 MiB",
         [&]
         {
             return Await<RequestStatus>(
                 [&](auto done)
                 {
                     m_Services->CommitUpdate(opened.game, {}, tooBig,
                                              [done](RequestStatus status, const SavedGameMetadata&)
                                              { done(status); });
                 });
         }},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.request(), RequestStatus::BadInputError) << c.what;
    }
    EXPECT_EQ(Load(*m_Services), "") << "nothing was committed";
}

TEST_F(SavedGamesTest, SignedOutRequestsFailWithAuthenticationError)
{
    // Opened while still signed in. The read and commit below then carry valid metadata, and the
    // missing sign-in is the only reason left to refuse them.
    const auto opened = Open(*m_Services);
    m_Services->SignOut();
    EXPECT_EQ(Open(*m_Services).status, RequestStatus::AuthenticationError);
    EXPECT_EQ(Read(*m_Services, opened.game).status, RequestStatus::AuthenticationError);
    EXPECT_EQ(Commit(*m_Services, opened.game, "x", 1.0).status, RequestStatus::AuthenticationError);
}

TEST_F(SavedGamesTest, ACommitWithoutPlayedTimeKeepsTheStoredOne)
{
    const auto saved = Save(*m_Services, "first", 300.0);
    const auto committed = Await<SavedGameResult>(
        [&](auto done)
        {
            // The empty update sets neither played time nor description, so both stay as Save
            // stored them: 300 seconds and "Saved". The content and the revision still move on.
            m_Services->CommitUpdate(saved, {}, ToBytes("second"),
                                     [done](RequestStatus status, const SavedGameMetadata& game) {
                                         done(SavedGameResult{status, game});
                                     });
        });
    ASSERT_EQ(committed.status, RequestStatus::Success);
    EXPECT_EQ(committed.game.totalTimePlayedSeconds, 300.0);
    EXPECT_EQ(committed.game.description, "Saved");
    EXPECT_GT(committed.game.revision, saved.revision);
}

// Two devices signed in to one account, sharing the data folder.
class TwoDevicesTest : public LocalServicesTest
{
protected:
    void SetUp() override
    {
        LocalServicesTest::SetUp();
        m_Phone = Make("phone");
        m_Tablet = Make("tablet");
        // The phone signs in by name first; the tablet's silent sign-in then finds that player in
        // the shared folder. The other order would leave it nobody to sign in.
        ASSERT_TRUE(SignInAs(*m_Phone, "ace"));
        ASSERT_TRUE(SignInSilently(*m_Tablet));
    }
    std::unique_ptr<LocalGamesServices> m_Phone;
    std::unique_ptr<LocalGamesServices> m_Tablet;
};

TEST_F(TwoDevicesTest, TheVersionWithTheLongestPlayedTimeWinsOnBothDevices)
{
    // Both open before either saves, so each commits a version of its own.
    const auto phoneGame = Open(*m_Phone).game;
    const auto tabletGame = Open(*m_Tablet).game;
    ASSERT_EQ(Commit(*m_Phone, phoneGame, "phone: 60 min", 3600.0).status, RequestStatus::Success);
    ASSERT_EQ(Commit(*m_Tablet, tabletGame, "tablet: 2 min", 120.0).status, RequestStatus::Success);

    // 3600 seconds beat 120, although the tablet committed last.
    EXPECT_EQ(Load(*m_Tablet), "phone: 60 min") << "the tablet's newer but shorter version loses";
    EXPECT_EQ(Load(*m_Phone), "phone: 60 min");
    EXPECT_EQ(Open(*m_Tablet).game.totalTimePlayedSeconds, 3600.0);
    // The tablet sees the phone's content and played time under its own device id. A commit is
    // accepted only for the device's own metadata, so without this the tablet could not save on
    // top of the phone's version.
    EXPECT_EQ(Open(*m_Tablet).game.deviceId, "tablet") << "the tablet commits its own version";
}

TEST_F(TwoDevicesTest, AVersionThatOvertakesWinsInTurn)
{
    Save(*m_Phone, "phone", 600.0);
    const auto tabletGame = Open(*m_Tablet).game;
    EXPECT_EQ(tabletGame.totalTimePlayedSeconds, 600.0) << "the tablet picks up the phone's version";
    // The tablet goes on from the phone's 600 seconds. At 660 it has the longer time, so its
    // version now wins on the phone as well.
    ASSERT_EQ(Commit(*m_Tablet, tabletGame, "tablet", 660.0).status, RequestStatus::Success);
    EXPECT_EQ(Load(*m_Phone), "tablet");

    EXPECT_EQ(Latest(DataFolder(), "ace"), "tablet");
}

TEST_F(TwoDevicesTest, MostRecentlySavedStrategyPicksTheLastCommit)
{
    const auto phoneGame = Open(*m_Phone).game;
    const auto tabletGame = Open(*m_Tablet).game;
    Commit(*m_Phone, phoneGame, "long", 3600.0);
    // Later but much shorter: by longest played time "long" would win with 3600 against 60, so
    // getting "recent" shows that the strategy was followed.
    Commit(*m_Tablet, tabletGame, "recent", 60.0);
    const auto opened = Await<SavedGameResult>(
        [&](auto done)
        {
            m_Phone->OpenWithAutomaticConflictResolution(
                kSave, Platform::DataSource::ReadNetworkOnly,
                Platform::ConflictResolutionStrategy::UseMostRecentlySaved,
                [done](RequestStatus status, const SavedGameMetadata& game) {
                    done(SavedGameResult{status, game});
                });
        });
    EXPECT_EQ(ToText(Read(*m_Phone, opened.game).content), "recent");
}

// A commit that requires the latest version, made on what it opened.
SavedGameResult CommitIfLatest(LocalGamesServices& services, const SavedGameMetadata& game,
                               std::string_view content)
{
    // Sixty seconds are added to the opened game's time so that the new version also wins by
    // longest played time when it is loaded afterwards.
    Platform::SavedGameMetadataUpdate update{game.totalTimePlayedSeconds + 60.0, std::string("Saved")};
    update.requireLatest = true;
    std::optional<SavedGameResult> result;
    services.CommitUpdate(game, update, ToBytes(content),
                          [&result](RequestStatus status, const SavedGameMetadata& saved) {
                              result = SavedGameResult{status, saved};
                          });
    auto& dispatcher = Engine::MainThreadDispatcher::Instance();
    // Runs what is due now without moving the clock. The callback writes to the local result, so
    // it has to run before this function returns.
    dispatcher.RunDue(dispatcher.Now());
    return result.value_or(SavedGameResult{});
}

// Two writers that opened the same version: the second commit is refused instead of
// silently replacing the first, whether the writers are two devices or two processes of one.
TEST_F(TwoDevicesTest, ACommitRequiringTheLatestVersionIsRefusedOnceAnotherCameInBetween)
{
    // "tablet" is another device, while "phone" makes a second service with the same device id as
    // m_Phone. The second pass starts from what the first one left, which does no harm because
    // both sides open again.
    for (const char* second : {"tablet", "phone"})
    {
        auto other = Make(second);
        ASSERT_TRUE(SignInSilently(*other));
        const auto first = Open(*m_Phone).game;
        // Both have to open before either commits; only then do they hold the same version and the
        // second commit comes too late.
        const auto late = Open(*other).game;
        ASSERT_EQ(CommitIfLatest(*m_Phone, first, "first").status, RequestStatus::Success);

        EXPECT_EQ(CommitIfLatest(*other, late, "second, overwriting").status, RequestStatus::BadInputError)
            << second;
        EXPECT_EQ(Load(*other), "first") << "nothing was written";

        const auto fresh = Open(*other).game; // read again, merge, commit
        const auto committed = CommitIfLatest(*other, fresh, "first + second");
        ASSERT_EQ(committed.status, RequestStatus::Success) << second;
        EXPECT_GT(committed.game.sequence, fresh.sequence);
        EXPECT_EQ(Load(*m_Phone), "first + second");
    }
}

TEST_F(SavedGamesTest, AnOpenThatCreatesNothingLeavesTheVersionCurrent)
{
    const auto opened = Open(*m_Services).game;
    // Neither this open nor the read may count as a new version. If they did, the commit made on
    // the first metadata would be refused with BadInputError.
    Open(*m_Services);
    Read(*m_Services, opened);
    EXPECT_EQ(CommitIfLatest(*m_Services, opened, "x").status, RequestStatus::Success);
}

class ReadLatestContentTest : public LocalServicesTest
{
};

TEST_F(ReadLatestContentTest, ReadsANamedOrTheLastSignedInPlayersSave)
{
    auto services = Make();
    ASSERT_TRUE(SignInAs(*services, "ace"));
    Save(*services, "ace's record", 60.0);
    // Signing in as another player on the same service makes "bo" the last one signed in, which is
    // whose save an empty player name asks for.
    ASSERT_TRUE(SignInAs(*services, "bo"));
    Save(*services, "bo's record", 60.0);

    EXPECT_EQ(Latest(DataFolder(), "ace"), "ace's record");
    EXPECT_EQ(Latest(DataFolder(), ""), "bo's record");
}

TEST_F(ReadLatestContentTest, SaysWhyThereIsNothingToShow)
{
    struct Case
    {
        const char* what;
        const char* player;
        const char* filename;
        const char* error;
    };
    std::string error;
    // Has to come before Make and the sign-in, while the data folder does not exist yet.
    EXPECT_FALSE(LocalGamesServices::ReadLatestContent(DataFolder(), "ace", kSave, error));
    EXPECT_NE(error.find("no games-services data"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(DataFolder())) << "looking creates nothing";

    auto services = Make();
    ASSERT_TRUE(SignInAs(*services, "ace"));
    // Leaves "ace" known but nobody signed in, which the last two cases need: one asks for the
    // signed-in player, the other for a known player who never saved.
    services->SignOut();
    const Case cases[] = {
        {"unknown player", "zed", kSave, "no player named 'zed'"},
        {"nobody signed in", "", kSave, "nobody is signed in"},
        {"never saved", "ace", kSave, "has no saved game cstrsv0.dat"},
    };
    for (const Case& c : cases)
    {
        // Cleared so that a message left by the previous case cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(LocalGamesServices::ReadLatestContent(DataFolder(), c.player, c.filename, error))
            << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
} // namespace VarnelTest
