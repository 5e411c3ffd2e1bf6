/*
 * Drives the local advert service through load, show and skip, with its faults, on a clock that
 * the test moves by hand. LocalAds answers through the main-thread dispatcher, so a request does
 * nothing visible to its callbacks until Run advances the time. What happens is recorded in two
 * lists: m_Cards holds what the presenter was told to display, m_Moments the callbacks of each
 * show. An ad has to be loaded before each show, and the tests follow that order. The last test
 * covers the text form of the faults on its own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/ads/AdFaultsText.h"
#include "platform/ads/LocalAds.h"

namespace
{

using Platform::AdFormat;
using Platform::AdOutcome;

// The local adverts on a hand-driven dispatcher clock: nothing answers until Run().
class LocalAdsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // The dispatcher is shared by the whole process, so anything still queued from another
        // test is dropped before it can fire here.
        Engine::MainThreadDispatcher::Instance().Clear();
        m_Ads.Initialize("test-app");
        // The presenter gets the ad when one goes on screen and null when it leaves, which is
        // noted as "closed".
        m_Ads.SetPresenter([this](const Platform::AdShowing* showing)
                           { m_Cards.push_back(showing ? showing->advertiser : std::string("closed")); });
    }
    // Queued callbacks may hold a pointer to this fixture, so they must be gone before it is
    // destroyed.
    void TearDown() override { Engine::MainThreadDispatcher::Instance().Clear(); }

    // `seconds` of real time pass, answering what falls due on the way.
    static void Run(double seconds)
    {
        Engine::MainThreadDispatcher& dispatcher = Engine::MainThreadDispatcher::Instance();
        const double end = dispatcher.Now() + seconds;
        // Time moves in steps of at most 0.05 s instead of one jump, so that work queued by one
        // callback can fall due later in the same run. A Run(0.1) passes through about +0.05 and
        // ends at +0.1.
        for (double t = dispatcher.Now(); t < end;)
        {
            t = std::min(end, t + 0.05);
            dispatcher.RunDue(t);
        }
        // For zero seconds the loop does not run at all, and this call still answers what is due
        // now.
        dispatcher.RunDue(end);
    }
    // Loads the unit and lets the answer arrive; the answer's message ("" when loaded).
    std::string Load(AdFormat format, double wait = 1.0)
    {
        // The callback writes to this local by reference, so wait has to be long enough for the
        // answer to arrive before the function returns. "no answer" is what remains if it does
        // not.
        std::string answer = "no answer";
        m_Ads.Load(format, "unit",
                   [&answer](bool loaded, const std::string& message) { answer = loaded ? "" : message; });
        Run(wait);
        return answer;
    }
    // Shows the unit; the moments it reports are appended to m_Moments.
    void Show(AdFormat format)
    {
        Platform::IAdService::ShowCallbacks callbacks;
        callbacks.opened = [this] { m_Moments.push_back("opened"); };
        callbacks.started = [this] { m_Moments.push_back("started"); };
        // Exactly one word is added per call, so a show that ended twice would leave an extra
        // entry in m_Moments.
        callbacks.finished = [this](const Platform::AdResult& result)
        {
            m_Moments.push_back(result.outcome == AdOutcome::Watched   ? "watched"
                                : result.outcome == AdOutcome::Skipped ? "skipped"
                                : result.outcome == AdOutcome::Failed  ? "failed"
                                                                       : "not loaded");
        };
        m_Ads.Show(format, "unit", std::move(callbacks));
    }

    Platform::LocalAds m_Ads;
    std::vector<std::string> m_Cards;
    std::vector<std::string> m_Moments;
};

TEST_F(LocalAdsTest, ALoadAnswersLaterAndAFailureOrATimeOutLeavesNothingLoaded)
{
    bool answered = false;
    m_Ads.Load(AdFormat::Rewarded, "unit", [&answered](bool, const std::string&) { answered = true; });
    EXPECT_FALSE(answered) << "never from inside the call";
    Run(1.0);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(m_Ads.IsLoaded(AdFormat::Rewarded, "unit"));
    EXPECT_FALSE(m_Ads.IsLoaded(AdFormat::Interstitial, "unit")) << "each format keeps its own ad";

    m_Ads.Faults().loadFailure = "No fill";
    // The fault is good for one request: the next load fails with "No fill" and the one after it
    // succeeds.
    m_Ads.Faults().remaining = 1;
    EXPECT_EQ(Load(AdFormat::Interstitial), "No fill");
    EXPECT_FALSE(m_Ads.IsLoaded(AdFormat::Interstitial, "unit"));
    EXPECT_EQ(Load(AdFormat::Interstitial), "") << "the fault was for once";

    m_Ads.Faults().loadTimesOut = true;
    m_Ads.Faults().timeoutSeconds = 8.0;
    std::string late = "no answer";
    m_Ads.Load(AdFormat::Interstitial, "unit", [&late](bool, const std::string& message) { late = message; });
    // With a time-out of 8 s, 7 s is still too early; the 1.5 s further down bring the total to
    // 8.5 s.
    Run(7.0);
    EXPECT_EQ(late, "no answer") << "the network keeps it waiting";
    // An interstitial had been loaded just before, so this also shows that a new request gives up
    // the earlier ad at once, not when the answer comes.
    EXPECT_FALSE(m_Ads.IsLoaded(AdFormat::Interstitial, "unit"));
    Run(1.5);
    EXPECT_EQ(late, "Timeout");
    EXPECT_FALSE(m_Ads.IsLoaded(AdFormat::Interstitial, "unit"));

    // Initialize is left out for this one. The refusal still comes through the callback, and
    // loaded starts as true so that a callback that never ran would fail the check.
    Platform::LocalAds uninitialised;
    bool loaded = true;
    std::string message;
    uninitialised.Load(AdFormat::Rewarded, "unit",
                       [&](bool ok, const std::string& why)
                       {
                           loaded = ok;
                           message = why;
                       });
    Run(1.0);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(message, "Not initialized");
}

TEST_F(LocalAdsTest, AWatchedAdOpensStartsAndEndsOnceAfterItsCountdownAndIsUsedUp)
{
    ASSERT_EQ(Load(AdFormat::Rewarded), "");
    // The ad is on screen and its load is used up as soon as Show returns; only the callbacks wait
    // for the dispatcher.
    Show(AdFormat::Rewarded);
    ASSERT_NE(m_Ads.Showing(), nullptr);
    ASSERT_EQ(m_Cards.size(), 1u) << "the card is put on screen";
    EXPECT_FALSE(m_Cards[0].empty()) << "it names an advertiser";
    EXPECT_TRUE(m_Moments.empty()) << "callbacks come later";
    EXPECT_FALSE(m_Ads.IsLoaded(AdFormat::Rewarded, "unit")) << "one show per load";
    // Stops half a second before the countdown ends, so the ad has started but has no result yet.
    // The next run goes half a second past the end.
    Run(m_Ads.Timing().rewardedSeconds - 0.5);
    EXPECT_EQ(m_Moments, (std::vector<std::string>{"opened", "started"}));
    EXPECT_GT(m_Ads.Remaining(), 0.0);
    Run(1.0);
    EXPECT_EQ(m_Moments, (std::vector<std::string>{"opened", "started", "watched"}));
    EXPECT_EQ(m_Ads.Showing(), nullptr);
    EXPECT_EQ(m_Cards.back(), "closed");

    m_Moments.clear();
    // No load came in between, so the second show has nothing to use: it reports once and puts
    // nothing on screen.
    Show(AdFormat::Rewarded);
    Run(0.1);
    EXPECT_EQ(m_Moments, (std::vector<std::string>{"not loaded"}));
    EXPECT_EQ(m_Ads.Showing(), nullptr);
}

TEST_F(LocalAdsTest, TheCloseControlWorksOnlyOnceTheAdAllowsIt)
{
    struct Case
    {
        AdFormat format;
        double skipAfter;
    };
    const Case cases[] = {{AdFormat::Interstitial, m_Ads.Timing().interstitialSkipAfter},
                          {AdFormat::Rewarded, m_Ads.Timing().rewardedSkipAfter}};
    for (const Case& c : cases)
    {
        m_Moments.clear();
        ASSERT_EQ(Load(c.format), "");
        Show(c.format);
        // Counted from the moment skipping is allowed, the checks fall at -0.2 s, -0.1 s and +0.1
        // s. The refused attempt at -0.2 s must not end the ad or block the later one.
        Run(c.skipAfter - 0.2);
        EXPECT_FALSE(m_Ads.CanSkip());
        EXPECT_FALSE(m_Ads.Skip()) << "too early";
        Run(0.1);
        EXPECT_NE(m_Ads.Showing(), nullptr) << "a refused close leaves the ad on screen";
        Run(0.2);
        EXPECT_TRUE(m_Ads.Skip());
        Run(10.0);
        EXPECT_EQ(m_Moments, (std::vector<std::string>{"opened", "started", "skipped"}))
            << "skipped once, and the countdown's own end does not count it watched";
    }
}

TEST_F(LocalAdsTest, AnAdThatFailsToPlayOrMeetsAnotherOnScreenReportsFailed)
{
    ASSERT_EQ(Load(AdFormat::Interstitial), "");
    ASSERT_EQ(Load(AdFormat::Rewarded), "");
    Show(AdFormat::Interstitial);
    // The second show comes while the first ad is still up. It fails without using up its load,
    // which the last part of this test depends on.
    Show(AdFormat::Rewarded);
    Run(0.1);
    EXPECT_EQ(m_Moments, (std::vector<std::string>{"opened", "started", "failed"}))
        << "one advert on screen at a time";
    EXPECT_TRUE(m_Ads.IsLoaded(AdFormat::Rewarded, "unit")) << "the refused one is still there";
    // Lets the interstitial finish first; otherwise the next show would fail because the screen is
    // taken and not because of the injected fault.
    Run(10.0);
    m_Moments.clear();
    m_Ads.Faults().showFails = true;
    Show(AdFormat::Rewarded);
    Run(0.1);
    EXPECT_EQ(m_Moments, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(m_Ads.Showing(), nullptr);
}

TEST(AdFaultsTextTest, TheCommandLineNamesEachFaultAndRejectsTheRest)
{
    Platform::AdFaults faults;
    std::string error;
    ASSERT_TRUE(Platform::ParseAdFaults("load=No fill,show=fail,delay=2.5", faults, error)) << error;
    EXPECT_EQ(faults.loadFailure.value_or(""), "No fill");
    EXPECT_TRUE(faults.showFails);
    EXPECT_DOUBLE_EQ(faults.loadSeconds, 2.5);
    ASSERT_TRUE(Platform::ParseAdFaults("load=timeout", faults, error));
    EXPECT_TRUE(faults.loadTimesOut);
    // One text each for an unknown value, a negative number, a word in place of a number and an
    // entry without "=". The error has to quote the text so the user can find it.
    for (const char* bad : {"show=maybe", "delay=-1", "delay=soon", "fast"})
    {
        // Fresh for each text, so that a fault set by an earlier parse cannot be mistaken for one
        // set by this text.
        Platform::AdFaults untouched;
        EXPECT_FALSE(Platform::ParseAdFaults(bad, untouched, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
        EXPECT_FALSE(untouched.showFails) << "nothing applied from a bad text";
    }
}

} // namespace
