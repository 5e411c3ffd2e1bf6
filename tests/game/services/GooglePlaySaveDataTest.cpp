/*
 * Checks the adapter that loads, stores and deletes one saved game, over a fake cloud whose
 * failures and delays each test sets. Download, Upload, Delete and Exchange only start work, and
 * Advance lets time pass so that the completions arrive. The fixture records the two events in
 * m_Downloads and m_Uploads. A started request has an id, with 0 standing for none, and handlers
 * can ask which request is completing.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/FakeSaveServices.h"
#include "game/services/GooglePlaySaveData.h"

namespace VarnelTest
{
namespace
{

using Platform::Bytes;
using Platform::RequestStatus;
using Varnel::GooglePlayGamesServices::GooglePlaySaveData;

Bytes B(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

class GooglePlaySaveDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // The dispatcher is one instance for the whole process, so callbacks left by another test
        // must go before this one starts.
        Engine::MainThreadDispatcher::Instance().Clear();
        m_Adapter.OnDownloadData.Add([this](const Bytes& data) { m_Downloads.push_back(data); });
        // Flattens both arguments into one string, such as "ok Success" or "failed TimeoutError",
        // so a test can compare an event in one step.
        m_Adapter.OnUploadData.Add(
            [this](bool success, const std::string& status)
            { m_Uploads.push_back(std::string(success ? "ok " : "failed ") + status); });
    }
    // Runs before the members are destroyed, so no queued callback is left that could reach a fake
    // or an adapter that is gone.
    void TearDown() override { Engine::MainThreadDispatcher::Instance().Clear(); }

    FakeSavedGameService m_Cloud;
    // The service is looked up through a function, not held directly. m_Cloud is declared first
    // and so is destroyed after the adapter that points to it.
    GooglePlaySaveData m_Adapter{"cstrsv0.dat", [this] { return &m_Cloud; }};
    std::vector<Bytes> m_Downloads;
    std::vector<std::string> m_Uploads;
};

// Having no save is a success: the event is raised once, with empty bytes. A listener must take
// empty content as "nothing stored" and not wait for an error.
TEST_F(GooglePlaySaveDataTest, APlayerWhoNeverSavedDownloadsAnEmptyContent)
{
    Engine::LogCapture log;
    m_Adapter.Download();
    EXPECT_TRUE(m_Downloads.empty()) << "completions come later";
    Advance();
    ASSERT_EQ(m_Downloads.size(), 1u);
    EXPECT_TRUE(m_Downloads[0].empty());
    EXPECT_EQ(m_Adapter.CurrentGame().filename, "cstrsv0.dat");
    EXPECT_TRUE(log.Contains("Downloaded data from GDrive successfully: Success"));
}

// Signed out, the three calls stop before the service is touched. No event follows, so a caller
// has to tell this case by LastRequest() being 0.
TEST_F(GooglePlaySaveDataTest, SignedOutNothingIsOpenedCommittedOrRaised)
{
    m_Cloud.signedIn = false;
    m_Adapter.Download();
    m_Adapter.Upload(B("x"));
    m_Adapter.Delete();
    Advance();
    EXPECT_EQ(m_Cloud.opens, 0);
    EXPECT_TRUE(m_Downloads.empty());
    EXPECT_TRUE(m_Uploads.empty());
    EXPECT_EQ(m_Adapter.LastRequest(), 0u);
}

TEST_F(GooglePlaySaveDataTest, FailuresAreLoggedWithTheirStatusName)
{
    struct Case
    {
        FakeSavedGameService::Call call;
        RequestStatus status;
        bool upload;
        const char* line;
        const char* uploadEvent; // "" when none is raised
    };
    // An upload that fails while opening is logged with the download wording and raises no upload
    // event, because the saved game has to be opened and read first. Only the failed commit raises
    // one, "failed TimeoutError".
    const Case cases[] = {
        {FakeSavedGameService::Call::Open, RequestStatus::InternalError, false,
         "Failed to download from GDrive: InternalError", ""},
        {FakeSavedGameService::Call::Read, RequestStatus::BadInputError, false,
         "Failed to download from GDrive: BadInputError", ""},
        {FakeSavedGameService::Call::Open, RequestStatus::AuthenticationError, true,
         "Failed to download from GDrive: AuthenticationError", ""},
        {FakeSavedGameService::Call::Commit, RequestStatus::TimeoutError, true,
         "Uploaded file to GDrive with status: TimeoutError", "failed TimeoutError"},
    };
    for (const Case& c : cases)
    {
        m_Cloud.failure = {{c.call, c.status}};
        m_Downloads.clear();
        m_Uploads.clear();
        Engine::LogCapture log;
        if (c.upload)
        {
            m_Adapter.Upload(B("data"));
        }
        else
        {
            m_Adapter.Download();
        }
        Advance();
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_TRUE(m_Downloads.empty()) << c.line;
        EXPECT_EQ(m_Uploads.empty() ? std::string() : m_Uploads.back(), c.uploadEvent) << c.line;
        // The list of commits is not cleared between cases, so it must stay empty throughout, also
        // when the commit itself is the call that fails.
        EXPECT_TRUE(m_Cloud.commits.empty()) << c.line;
    }
}

// With nothing opened yet an upload opens the saved game twice: once to read (which the
// controller must not hear of, its content being older than the upload) and once to commit.
TEST_F(GooglePlaySaveDataTest, AnUploadCommitsItsOwnBytesAndItsDownloadIsNotRaised)
{
    m_Cloud.SetContent("old progress");
    m_Cloud.openDelays = {0.1, 0.5}; // the read of the upload's download lands before the commit opens
    m_Adapter.Upload(B("new progress"));
    // Taken right after the call, since LastRequest changes with the next one that starts.
    const GooglePlaySaveData::RequestId upload = m_Adapter.LastRequest();
    Advance();

    EXPECT_EQ(m_Cloud.reads, 1);
    EXPECT_TRUE(m_Downloads.empty());
    ASSERT_EQ(m_Cloud.commits.size(), 1u);
    EXPECT_EQ(m_Cloud.ContentText(), "new progress");
    // The upload's own read brought "old progress", and the adapter must end up holding the
    // uploaded bytes instead.
    EXPECT_EQ(m_Adapter.CloudData(), B("new progress"));
    EXPECT_EQ(m_Uploads, std::vector<std::string>{"ok Success"});
    EXPECT_NE(upload, 0u);

    m_Adapter.Upload(B("later"));
    Advance();
    EXPECT_EQ(m_Cloud.reads, 1) << "once opened, an upload only opens to commit";
    EXPECT_EQ(m_Cloud.ContentText(), "later");
}

TEST_F(GooglePlaySaveDataTest, EachCompletionNamesTheRequestItAnswers)
{
    std::vector<GooglePlaySaveData::RequestId> completed;
    m_Adapter.OnDownloadData.Add([&](const Bytes&) { completed.push_back(m_Adapter.CompletingRequest()); });
    m_Adapter.OnUploadData.Add([&](bool, const std::string&)
                               { completed.push_back(m_Adapter.CompletingRequest()); });
    m_Adapter.Download();
    const auto first = m_Adapter.LastRequest();
    Advance();
    m_Adapter.Upload(B("a"));
    const auto second = m_Adapter.LastRequest();
    // The upload is still under way when this download starts. Slowing the read makes the download
    // finish last, so the order of the ids is known.
    m_Cloud.delay[FakeSavedGameService::Call::Read] = 0.5;
    m_Adapter.Download();
    const auto third = m_Adapter.LastRequest();
    Advance();
    EXPECT_EQ(completed, (std::vector<GooglePlaySaveData::RequestId>{first, second, third}));
    // The id is set only while a completion is being raised, so outside a handler it is back to 0.
    EXPECT_EQ(m_Adapter.CompletingRequest(), 0u);
}

// An exchange commits what decide makes of the content it read, on the version it read.
TEST_F(GooglePlaySaveDataTest, AnExchangeReadsDecidesAndCommitsOnTheVersionRead)
{
    // Starts as a failure with no calls, so a Success can only come from the completion itself.
    struct Outcome
    {
        RequestStatus status = RequestStatus::InternalError;
        bool committed = false;
        int calls = 0;
    };
    // Starts one exchange whose decision appends suffix to what was read, or declines to commit
    // when there is no suffix. The decision holds its own copy of suffix because it runs after
    // this function has returned. The outcome is held by reference and must outlive the exchange.
    // With raise set, the content read also goes to the download event.
    const auto exchange = [this](bool raise, std::optional<std::string> suffix, Outcome& outcome)
    {
        return m_Adapter.Exchange(
            raise,
            [suffix](const Bytes& content, const Platform::SavedGameMetadata&) -> std::optional<Bytes>
            {
                if (!suffix)
                {
                    return std::nullopt;
                }
                Bytes next = content;
                next.insert(next.end(), suffix->begin(), suffix->end());
                return next;
            },
            [&outcome](RequestStatus status, bool committed) {
                outcome = {status, committed, outcome.calls + 1};
            });
    };

    m_Cloud.SetContent("v1");
    Outcome merged;
    EXPECT_NE(exchange(true, std::string("+mine"), merged), 0u);
    Advance();
    EXPECT_EQ(m_Downloads, std::vector<Bytes>{B("v1")}) << "a load's content is raised";
    EXPECT_EQ(m_Cloud.ContentText(), "v1+mine");
    EXPECT_EQ(merged.status, RequestStatus::Success);
    EXPECT_TRUE(merged.committed);
    EXPECT_EQ(merged.calls, 1);

    Outcome nothing;
    // Declining to commit counts as Success with committed false. With raise off, the content read
    // is not announced, so m_Downloads stays at one.
    exchange(false, std::nullopt, nothing);
    Advance();
    EXPECT_EQ(m_Downloads.size(), 1u);
    EXPECT_EQ(m_Cloud.commits.size(), 1u);
    EXPECT_EQ(nothing.status, RequestStatus::Success);
    EXPECT_FALSE(nothing.committed);

    // Another device commits after this exchange opened the saved game.
    m_Cloud.delay[FakeSavedGameService::Call::Read] = 0.5;
    Outcome late;
    Engine::LogCapture log;
    exchange(false, std::string("+late"), late);
    // 0.3 is less than the read delay of 0.5, so the other device's write lands after this
    // exchange opened and before its read comes back. The commit is then based on an outdated
    // version and is refused.
    Advance(0.3);
    m_Cloud.SetContent("tablet");
    Advance();
    EXPECT_EQ(m_Cloud.ContentText(), "tablet") << "not overwritten";
    EXPECT_EQ(late.status, RequestStatus::BadInputError);
    EXPECT_FALSE(late.committed);
    EXPECT_TRUE(log.Contains("Uploaded file to GDrive with status: BadInputError"));

    m_Cloud.signedIn = false;
    Outcome signedOut;
    // An exchange that cannot start returns 0 and never calls its completion. A caller waiting for
    // the callback must check the id first.
    EXPECT_EQ(exchange(true, std::string("x"), signedOut), 0u);
    Advance();
    EXPECT_EQ(signedOut.calls, 0);
}

TEST_F(GooglePlaySaveDataTest, DeleteOpensThenDeletesTheSavedGame)
{
    m_Cloud.SetContent("something");
    m_Adapter.Delete();
    Advance();
    EXPECT_EQ(m_Cloud.deletes, 1);
    EXPECT_TRUE(m_Cloud.content.empty());
}

TEST_F(GooglePlaySaveDataTest, ACompletionArrivingAfterTheAdapterIsGoneIsDropped)
{
    int raised = 0;
    {
        // The inner block destroys the adapter with its download still pending. The fake cloud
        // lives on and answers during Advance, and that answer must find nobody.
        GooglePlaySaveData adapter("cstrsv0.dat", [this] { return &m_Cloud; });
        adapter.OnDownloadData.Add([&](const Bytes&) { ++raised; });
        adapter.Download();
    }
    Advance();
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace VarnelTest
