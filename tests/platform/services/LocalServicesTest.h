/*
 * Provides a fixture that builds games-services clients on the test's data folder and turns their
 * callback requests into plain return values. Await does the central work: it hands the request a
 * callback that stores the result, pumps the dispatcher once and returns what was stored. The
 * other request helpers wrap it, and Save and Load chain two of them, passing the metadata from an
 * open on to the commit or read. Clients are passed in as arguments, so one test can work with
 * several on the same folder.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/services/LocalGamesServices.h"
#include "platform/services/ServicesTestFolder.h"

namespace VarnelTest
{

// A small games-services configuration: a 10-step and a 3-step achievement (the
// latter's id holds quotes), a standard one and two boards.
inline constexpr std::string_view kTestCatalog = R"json({
  "achievements": [
    {"name": "achievement_rookie_explorer", "id": "ach.rookie.explorer", "title": "Rookie Explorer",
     "description": "Fly through 10 sections.", "steps": 10},
    {"name": "achievement_three", "id": "ach.it's \"three\"", "title": "Three", "description": "Three steps.",
     "steps": 3},
    {"name": "achievement_first_touch", "id": "ach.first_touch", "title": "First Touch",
     "description": "Take off.", "steps": 0}
  ],
  "leaderboards": [
    {"name": "leaderboard_great_explorers", "id": "lb.great_explorers", "title": "Great Explorers"},
    {"name": "leaderboard_mighty_mercenaries", "id": "lb.mighty_mercenaries", "title": "Mighty Mercenaries"}
  ]
})json";

inline constexpr const char* kSave = "cstrsv0.dat";
inline constexpr const char* kTenSteps = "ach.rookie.explorer";
// Must equal the id in the catalogue once both are unescaped: the backslashes there are JSON
// escapes inside a raw string, here they are C++ escapes.
inline constexpr const char* kThreeSteps = "ach.it's \"three\"";
// The catalogue gives this one 0 steps, so it is completed by percentage and not by counting.
inline constexpr const char* kStandard = "ach.first_touch";

// Copies exactly the bytes of the view and adds no terminator, so ToText gives back the same text.
inline Platform::Bytes ToBytes(std::string_view text)
{
    return Platform::Bytes(text.begin(), text.end());
}
inline std::string ToText(const Platform::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Starts out as a failure, so a request whose completion never came cannot be mistaken for a
// success.
struct SavedGameResult
{
    Platform::RequestStatus status = Platform::RequestStatus::InternalError;
    Platform::SavedGameMetadata game;
};

struct ContentResult
{
    Platform::RequestStatus status = Platform::RequestStatus::InternalError;
    Platform::Bytes content;
};

// Each helper issues one request, checks that the completion is not delivered inside
// the call, pumps the dispatcher once and returns what the completion received.
class LocalServicesTest : public ServicesTestFolder
{
protected:
    // Each call makes a new client on the same data folder; a second call therefore acts as a
    // later run, or as another device when given a different deviceId.
    std::unique_ptr<Platform::LocalGamesServices> Make(const std::string& deviceId = "phone")
    {
        std::string error;
        auto catalog = Platform::AchievementCatalog::Parse(kTestCatalog, "test catalog", error);
        // A catalogue that does not parse fails the test but does not stop this function, so
        // value_or below falls back to an empty catalogue instead of reading an empty optional.
        EXPECT_TRUE(catalog) << error;
        return std::make_unique<Platform::LocalGamesServices>(Platform::LocalGamesServices::Options{
            DataFolder(), deviceId, catalog.value_or(Platform::AchievementCatalog{})});
    }

    // Result is named by the caller and must be default-constructible; Request is deduced and
    // receives the callback to pass on. A completion with several arguments needs a small lambda
    // that packs them into one Result.
    template <typename Result, typename Request> static Result Await(Request request)
    {
        std::optional<Result> result;
        // The callback refers to the local result, so the request has to complete in the pump
        // below, before this function returns.
        request([&result](Result value) { result = std::move(value); });
        EXPECT_FALSE(result.has_value()) << "completion delivered inside the call";
        Pump();
        EXPECT_TRUE(result.has_value()) << "no completion after one pump";
        // Without a completion the test has already failed; the default Result lets it run on and
        // report its other checks.
        return result.value_or(Result{});
    }

    static bool SignInAs(Platform::LocalGamesServices& services, const std::string& name)
    {
        // Replaces the client's picker with one that answers with this name, so the helper can
        // also switch players without signing out first.
        services.SetPlayerPicker(Platform::LocalGamesServices::FixedPlayer(name));
        return Await<bool>([&](auto done) { services.Authenticate(false, done); });
    }

    static bool SignInSilently(Platform::LocalGamesServices& services)
    {
        return Await<bool>([&](auto done) { services.Authenticate(true, done); });
    }

    static bool Increment(Platform::LocalGamesServices& services, const std::string& id, int steps)
    {
        return Await<bool>([&](auto done) { services.IncrementAchievement(id, steps, done); });
    }

    static bool Progress(Platform::LocalGamesServices& services, const std::string& id, double percent)
    {
        return Await<bool>([&](auto done) { services.ReportProgress(id, percent, done); });
    }

    static bool Score(Platform::LocalGamesServices& services, const std::string& board, std::int64_t score)
    {
        // The service takes the score before the board, the reverse of this helper's order.
        return Await<bool>([&](auto done) { services.ReportScore(score, board, done); });
    }

    // Keeps the list and drops the success flag: a refused load and an empty one look the same to
    // the caller.
    static std::vector<Platform::AchievementProgress> LoadProgress(Platform::LocalGamesServices& services)
    {
        using Loaded = std::vector<Platform::AchievementProgress>;
        return Await<Loaded>(
            [&](auto done)
            { services.LoadAchievements([done](bool, const Loaded& progress) { done(progress); }); });
    }

    // Loads all the records and returns a copy of the matching one. An untouched achievement still
    // has a record, with 0 steps, so a missing one means an id the catalogue does not know or a
    // load that was refused.
    static Platform::AchievementProgress ProgressOf(Platform::LocalGamesServices& services,
                                                    const std::string& id)
    {
        for (const auto& progress : LoadProgress(services))
        {
            if (progress.id == id)
            {
                return progress;
            }
        }
        ADD_FAILURE() << "no progress record for " << id;
        return {};
    }

    // The returned metadata is what Read and Commit take to identify the save, so an open normally
    // comes first.
    static SavedGameResult Open(Platform::LocalGamesServices& services, const std::string& filename = kSave)
    {
        return Await<SavedGameResult>(
            [&](auto done)
            {
                services.OpenWithAutomaticConflictResolution(
                    filename, Platform::DataSource::ReadCacheOrNetwork,
                    Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                    [done](Platform::RequestStatus status, const Platform::SavedGameMetadata& game) {
                        done(SavedGameResult{status, game});
                    });
            });
    }

    static ContentResult Read(Platform::LocalGamesServices& services, const Platform::SavedGameMetadata& game)
    {
        return Await<ContentResult>(
            [&](auto done)
            {
                services.ReadBinaryData(game,
                                        [done](Platform::RequestStatus status, const Platform::Bytes& content)
                                        {
                                            done(ContentResult{status, content});
                                        });
            });
    }

    static SavedGameResult Commit(Platform::LocalGamesServices& services,
                                  const Platform::SavedGameMetadata& game, std::string_view content,
                                  double playedSeconds, const std::string& description = "Saved")
    {
        // Filled by position: played time first, then description.
        Platform::SavedGameMetadataUpdate update{playedSeconds, description};
        return Await<SavedGameResult>(
            [&](auto done)
            {
                services.CommitUpdate(
                    game, update, ToBytes(content),
                    [done](Platform::RequestStatus status, const Platform::SavedGameMetadata& saved) {
                        done(SavedGameResult{status, saved});
                    });
            });
    }

    // Opens, commits and returns the committed metadata.
    static Platform::SavedGameMetadata Save(Platform::LocalGamesServices& services, std::string_view content,
                                            double playedSeconds)
    {
        // EXPECT is used because ASSERT needs a function returning void. After a failed open the
        // commit is still tried, and both failures are reported.
        const SavedGameResult opened = Open(services);
        EXPECT_EQ(opened.status, Platform::RequestStatus::Success);
        const SavedGameResult committed = Commit(services, opened.game, content, playedSeconds);
        EXPECT_EQ(committed.status, Platform::RequestStatus::Success);
        return committed.game;
    }

    // Opens and reads the whole content.
    static std::string Load(Platform::LocalGamesServices& services)
    {
        // Opens again on each call, so the content belongs to the save as it is stored now and not
        // to metadata the test kept from earlier.
        const SavedGameResult opened = Open(services);
        EXPECT_EQ(opened.status, Platform::RequestStatus::Success);
        const ContentResult read = Read(services, opened.game);
        EXPECT_EQ(read.status, Platform::RequestStatus::Success);
        return ToText(read.content);
    }
};

// Services with the player "ace" signed in.
class SignedInServicesTest : public LocalServicesTest
{
protected:
    // The base set-up comes before the first client is made. A failed ASSERT here makes GoogleTest
    // skip the test body, so tests may rely on "ace" being signed in.
    void SetUp() override
    {
        LocalServicesTest::SetUp();
        m_Services = Make();
        ASSERT_TRUE(SignInAs(*m_Services, "ace"));
    }
    // Unless a test resets it, the client lives until the fixture object is destroyed, which
    // happens after TearDown.
    std::unique_ptr<Platform::LocalGamesServices> m_Services;
};

} // namespace VarnelTest
