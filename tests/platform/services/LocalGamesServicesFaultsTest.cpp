/*
 * Injects faults into the local games services and checks what callers see of them. Each test
 * starts signed in with one committed save, "before" at 60 seconds, which is the state a failed
 * request must leave behind. Faults are set either directly for one ServiceCall through Inject or
 * from their text form through InjectFaults. Requests answer through callbacks, so tests of delay
 * and order pump the clock and look at what has arrived by then.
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
using Platform::ServiceCall;
using Platform::ServiceFault;
using Platform::ServicesFaults;

class FaultsTest : public SignedInServicesTest
{
protected:
    void SetUp() override
    {
        SignedInServicesTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // fixture would go on to save through a service that is not signed in.
        ASSERT_FALSE(HasFatalFailure());
        m_Saved = Save(*m_Services, "before", 60.0);
    }

    void Inject(ServiceCall call, ServiceFault fault) { m_Services->Faults()[call] = fault; }

    // The function returns void because ASSERT_TRUE needs that. A failed assertion leaves this
    // helper, not the test that called it.
    void InjectFaults(const std::string& faultText)
    {
        std::string error;
        const auto faults = Platform::ParseServicesFaults(faultText, error);
        ASSERT_TRUE(faults) << error;
        m_Services->SetFaults(*faults);
    }

public: // the case table's checks reach them
    using SignedInServicesTest::m_Services;
    SavedGameMetadata m_Saved;
};

TEST_F(FaultsTest, AForcedStatusFailsTheRequestAndChangesNothing)
{
    struct Case
    {
        ServiceCall call;
        RequestStatus status;
        // Takes the fixture as an argument because the table's lambdas capture nothing; that is
        // why the members they use are public.
        std::function<void(FaultsTest&)> check;
    };
    const Case cases[] = {
        {ServiceCall::Commit, RequestStatus::TimeoutError,
         [](FaultsTest& t) {
             EXPECT_EQ(Commit(*t.m_Services, t.m_Saved, "after", 120.0).status, RequestStatus::TimeoutError);
         }},
        {ServiceCall::Open, RequestStatus::InternalError,
         [](FaultsTest& t) { EXPECT_EQ(Open(*t.m_Services).status, RequestStatus::InternalError); }},
        {ServiceCall::Read, RequestStatus::AuthenticationError,
         [](FaultsTest& t)
         {
             const auto read = Read(*t.m_Services, t.m_Saved);
             EXPECT_EQ(read.status, RequestStatus::AuthenticationError);
             EXPECT_TRUE(read.content.empty());
         }},
        {ServiceCall::IncrementAchievement, RequestStatus::TimeoutError,
         [](FaultsTest& t) { EXPECT_FALSE(Increment(*t.m_Services, kTenSteps, 5)); }},
        {ServiceCall::ReportScore, RequestStatus::InternalError,
         [](FaultsTest& t) { EXPECT_FALSE(Score(*t.m_Services, "lb.great_explorers", 5)); }},
        {ServiceCall::LoadScores, RequestStatus::TimeoutError,
         [](FaultsTest& t)
         {
             // The standings call reports through a callback with two arguments; the inner lambda
             // passes on just the success flag so that Await can return it.
             EXPECT_FALSE(Await<bool>(
                 [&](auto done)
                 {
                     t.m_Services->LoadLeaderboardStandings(
                         5, [done](bool ok, const std::vector<Platform::LeaderboardStanding>&) { done(ok); });
                 }));
         }},
        {ServiceCall::Delete, RequestStatus::TimeoutError,
         [](FaultsTest& t)
         { EXPECT_FALSE(Await<bool>([&](auto done) { t.m_Services->Delete(t.m_Saved, done); })); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Platform::ToString(c.call));
        // Each fault has to be used up by its own check: Open and Read are faulted here, yet the
        // checks after the loop need both to work again.
        Inject(c.call, ServiceFault{c.status, 0.0, 1});
        c.check(*this);
    }
    // Any effect of a failed request would show here: the commit would have left "after" at 120
    // seconds, the increment 5 steps, the report a best score of 5 and the delete no save at all.
    EXPECT_EQ(Load(*m_Services), "before");
    EXPECT_EQ(Open(*m_Services).game.totalTimePlayedSeconds, 60.0);
    EXPECT_EQ(ProgressOf(*m_Services, kTenSteps).currentSteps, 0);
    EXPECT_EQ(m_Services->BestScore("lb.great_explorers"), std::nullopt);
}

TEST_F(FaultsTest, AFailedSignInLeavesThePlayerAsBefore)
{
    // Signing out first makes "as before" mean not authenticated, so an attempt that failed but
    // still let the player in would be noticed.
    m_Services->SignOut();
    Inject(ServiceCall::Authenticate, ServiceFault{RequestStatus::AuthenticationError, 0.0, -1});
    EXPECT_FALSE(SignInAs(*m_Services, "ace"));
    EXPECT_FALSE(SignInSilently(*m_Services));
    EXPECT_FALSE(m_Services->IsAuthenticated());
}

TEST_F(FaultsTest, OnceAppliesToTheNextRequestOnly)
{
    InjectFaults("commit=TimeoutError+once");
    // The same commit is sent twice, and only the first meets the fault. "lost" must leave no
    // trace, or m_Saved would no longer be fit for the second commit.
    EXPECT_EQ(Commit(*m_Services, m_Saved, "lost", 120.0).status, RequestStatus::TimeoutError);
    EXPECT_EQ(Commit(*m_Services, m_Saved, "kept", 120.0).status, RequestStatus::Success);
    EXPECT_EQ(Load(*m_Services), "kept");
}

TEST_F(FaultsTest, ADelayHoldsTheCompletionForThatManyRealSeconds)
{
    InjectFaults("open=delay:2");
    // Stays empty until the callback runs, which tells "not answered yet" apart from an answer
    // with a failure status.
    std::optional<RequestStatus> status;
    m_Services->OpenWithAutomaticConflictResolution(kSave, Platform::DataSource::ReadCacheOrNetwork,
                                                    Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                                                    [&status](RequestStatus s, const SavedGameMetadata&)
                                                    { status = s; });
    // The two pumps add up to 1.9 s and 2.1 s, one on each side of the 2 s delay.
    Pump(1.9);
    EXPECT_FALSE(status.has_value());
    Pump(0.2);
    EXPECT_EQ(status, RequestStatus::Success);
}

TEST_F(FaultsTest, SwapDeliversTwoCompletionsInReverseOrder)
{
    InjectFaults("swap");
    std::vector<std::string> order;
    m_Services->OpenWithAutomaticConflictResolution(kSave, Platform::DataSource::ReadCacheOrNetwork,
                                                    Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                                                    [&order](RequestStatus, const SavedGameMetadata&)
                                                    { order.push_back("download"); });
    // Sent second but delivered first: the open's completion is held back until this one arrives,
    // and then the two go out in reverse.
    m_Services->CommitUpdate(m_Saved, {}, ToBytes("upload"),
                             [&order](RequestStatus, const SavedGameMetadata&)
                             { order.push_back("upload"); });
    EXPECT_TRUE(order.empty());
    Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"upload", "download"}));
}

TEST_F(FaultsTest, ASwappedCompletionWithoutAPartnerArrivesAfterTheWindow)
{
    InjectFaults("swap,open=delay:0.5");
    std::optional<RequestStatus> status;
    m_Services->OpenWithAutomaticConflictResolution(kSave, Platform::DataSource::ReadCacheOrNetwork,
                                                    Platform::ConflictResolutionStrategy::UseLongestPlaytime,
                                                    [&status](RequestStatus s, const SavedGameMetadata&)
                                                    { status = s; });
    // The open is ready after its 0.5 s delay and then waits for a second completion that never
    // comes. Nothing at 1.4 s and an answer by 1.6 s put that wait at between 0.9 and 1.1 s, so a
    // lone request is late but not lost.
    Pump(1.4);
    EXPECT_FALSE(status.has_value()) << "still waiting for a partner";
    Pump(0.2);
    EXPECT_EQ(status, RequestStatus::Success);
}

TEST_F(FaultsTest, SwapAppliesToEveryPairNotJustTheFirst)
{
    InjectFaults("swap");
    std::vector<int> order;
    // Completions pair up as (0, 1) and (2, 3), and each pair is turned round: 1, 0, 3, 2. A swap
    // that worked only once would give 1, 0, 2, 3.
    for (int i = 0; i < 4; ++i)
    {
        m_Services->ReportScore(i, "lb.great_explorers", [&order, i](bool) { order.push_back(i); });
    }
    Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 0, 3, 2}));
}

} // namespace
} // namespace VarnelTest
