/*
 * Plays adverts through the local SDK in simulated time and checks what the player gets from them.
 * A reward or a priced item asks the scene's ads manager for a video, the SDK runs it as frames
 * pass, and the grant shows up in the coins or the inventory. The interstitial tests instead count
 * scene starts against a remote setting. Tests call BuildAds and then let a second pass, since a
 * load takes half a second and nothing can be shown before it ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/ads/AdvertCard.h"
#include "game/ads/BoosterRewardedVideoAdRewardable.h"
#include "game/ads/CurrencyRewardedVideoAdRewardable.h"
#include "game/ads/IntersitialAdsManager.h"
#include "game/core/LocalPlayer.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/economy/Booster.h"
#include "game/economy/CurrencyPurchasePack.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/player/IBackKeyPressedListeners.h"
#include "game/player/InputController.h"

namespace VarnelTest
{
namespace
{

using Varnel::PurchaseUnit;

// Holds a pack of 300 coins and a repair booster, both priced in adverts, and a reward for each.
// They are plain members rather than scene objects, so they stay valid when a test resets the
// engine or destroys the ads object.
class AdvertsTest : public AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        m_Coins.type = PurchaseUnit::Type::Coins;
        m_Advert.type = PurchaseUnit::Type::Ad;
        m_Pack.m_Unit = &m_Advert;
        m_Pack.m_DesiredCurrencyUnit = &m_Coins;
        m_Pack.m_Amount = 300;
        m_CoinReward.pack = &m_Pack;
        m_Booster.m_ID = "repair";
        m_Booster.m_Unit = &m_Advert;
        m_BoosterReward.booster = &m_Booster;
    }
    void TearDown() override
    {
        // The remote settings are static, so a frequency set by one test would otherwise reach the
        // next.
        Varnel::RemoteSettingsManager::ResetToDefaults();
        // Covers a test that stops at a failed assertion while its jet is still registered. In
        // tests without a jet the pointer is null.
        Varnel::LocalPlayer::Unregister(m_Jet);
        AdsFixture::TearDown();
    }
    static int Repairs() { return Varnel::Data::PlayerInventoryDataController::Instance().Count("repair"); }

    PurchaseUnit m_Coins;
    PurchaseUnit m_Advert;
    Varnel::CurrencyPurchasePack m_Pack;
    Varnel::Ads::CurrencyRewardedVideoAdRewardable m_CoinReward;
    Varnel::Booster m_Booster;
    Varnel::Ads::BoosterRewardedVideoAdRewardable m_BoosterReward;
    Engine::Transform* m_Jet = nullptr;
};

TEST_F(AdvertsTest, AFailedOrTimedOutLoadIsReportedOnceNotRetriedAndNothingCanBeWatched)
{
    struct Case
    {
        const char* name;
        bool timeout;
        const char* message;
    };
    for (const Case& c : {Case{"no fill", false, "No fill"}, Case{"time-out", true, "Timeout"}})
    {
        // Each case starts from an empty engine, so the money manager made in SetUp has to be
        // added again.
        Engine::Runtime::Reset();
        Engine::GameObject::Create("Services")->AddComponent<Varnel::MoneyManager>();
        m_Ads.Faults() = {};
        // Set again because the line above has put every fault setting back to its default.
        m_Ads.Faults().loadSeconds = 0.5;
        if (c.timeout)
        {
            m_Ads.Faults().loadTimesOut = true;
        }
        else
        {
            m_Ads.Faults().loadFailure = c.message;
        }
        Varnel::Ads::GoogleAdmobAdsManager& ads = BuildAds();
        std::vector<std::string> failures;
        // Added after loading has begun, but still in time: the result comes half a second later
        // at the earliest.
        m_Rewarded->OnAdFailedToLoad.Add([&failures](const std::string& why) { failures.push_back(why); });
        // Sixty times the length of a load, so a retry would have room to add a second entry to
        // the list.
        Seconds(30.0);
        EXPECT_EQ(failures, std::vector<std::string>{c.message})
            << c.name << ": reported once, never retried";
        EXPECT_FALSE(ads.RewardedVideoAdLoaded()) << c.name;

        Engine::LogCapture log;
        bool rewarded = false;
        bool failed = false;
        ads.ShowRewardedVideoAd([&rewarded] { rewarded = true; }, [&failed] { failed = true; });
        // The failure callback has run before the call returns; no frame has passed since.
        EXPECT_TRUE(failed) << c.name;
        EXPECT_FALSE(rewarded) << c.name;
        EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "Failed to show ad"), log.Lines().end());
        const float before = Coins();
        m_CoinReward.ShowAd();
        // Longer than a whole advert, so one that had started after all would have paid out by
        // now.
        Seconds(Watch + 1.0);
        EXPECT_FLOAT_EQ(Coins(), before) << c.name << ": a reward without a video does nothing";
        EXPECT_EQ(m_Ads.Showing(), nullptr) << c.name;
    }
}

TEST_F(AdvertsTest, AWatchedVideoGrantsOnceAClosedOneNothingAndTheNextVideoLoads)
{
    Varnel::Ads::GoogleAdmobAdsManager& ads = BuildAds();
    Seconds(1.0);
    ASSERT_TRUE(ads.RewardedVideoAdLoaded());
    m_CoinReward.ShowAd();
    // At 0.5 s the close control, which works from 1.0 s, must still refuse.
    Seconds(MayClose * 0.5);
    EXPECT_FALSE(m_Ads.Skip()) << "the close control does not work yet";
    ASSERT_NE(m_Ads.Showing(), nullptr);
    // Brings the total to 3.5 s, past the advert's 3 s, so 300 coins join the starting 1,000.
    Seconds(Watch);
    EXPECT_FLOAT_EQ(Coins(), 1300.0f);
    // Nine more seconds; a second grant would make it 1,600.
    Seconds(Watch * 3);
    EXPECT_FLOAT_EQ(Coins(), 1300.0f) << "exactly once";
    const auto& events = Platform::Analytics::Instance().Recorded();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "ad_start");
    EXPECT_TRUE(std::get<bool>(events[0].parameters.at("rewarded")));
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("placement")), "rewarded-unit");
    EXPECT_EQ(std::get<std::string>(events[0].parameters.at("ad_network")), "admob");

    ASSERT_TRUE(ads.RewardedVideoAdLoaded()) << "a closed video makes room for the next";
    m_CoinReward.ShowAd();
    // 1.2 s is past the 1.0 s limit, so this skip is accepted. The wait after it would reveal a
    // reward that came late.
    Seconds(MayClose + 0.2);
    EXPECT_TRUE(m_Ads.Skip());
    Seconds(Watch * 2);
    EXPECT_FLOAT_EQ(Coins(), 1300.0f) << "closed early: no reward";
}

// The screen behind a full-screen advert (a mission's pause, a menu's way back) must not act
// on the back key: on the advert it is the advert's close control.
TEST_F(AdvertsTest, TheBackKeyOnAnAdvertClosesItOnlyOnceItMayAndNeverReachesTheScreenBehind)
{
    struct Listener : Varnel::IBackKeyPressedListeners
    {
        int presses = 0;
        void HandleOnBackKeyPressed() override { ++presses; }
    } screen;
    Varnel::InputController& input =
        Engine::GameObject::Create("Input")->AddComponent<Varnel::InputController>();
    input.backKeyPressedListeners.push_back(&screen);
    Engine::GameObject::Create("Advert Card")
        ->AddConfigured<Varnel::Ads::AdvertCard>([this](Varnel::Ads::AdvertCard& card)
                                                 { card.ads = &m_Ads; });
    // One full key press. Input is updated before each engine frame, so components see the key go
    // down in one frame and up in the next. The whole press takes two frames of advert time.
    const auto back = []
    {
        Engine::Input::KeyDown(Engine::Key::Escape);
        Engine::Input::Update(1.0f / 60.0f);
        Frame();
        Engine::Input::KeyUp(Engine::Key::Escape);
        Engine::Input::Update(1.0f / 60.0f);
        Frame();
    };
    Varnel::Ads::GoogleAdmobAdsManager& ads = BuildAds();
    Seconds(1.0);
    back();
    EXPECT_EQ(screen.presses, 1) << "with no advert the screen hears it";

    ASSERT_TRUE(ads.RewardedVideoAdLoaded());
    m_CoinReward.ShowAd();
    Frame();
    ASSERT_NE(m_Ads.Showing(), nullptr);
    // The advert has run for one frame here and two more pass during the press, about 0.05 s in
    // all, far below MayClose.
    back();
    EXPECT_NE(m_Ads.Showing(), nullptr) << "too early to close";
    Seconds(MayClose);
    back();
    EXPECT_EQ(m_Ads.Showing(), nullptr) << "closed, as by its close control";
    // Runs past the moment the advert would have ended by itself, so a reward not cancelled by the
    // close would show in the coins.
    Seconds(Watch);
    EXPECT_FLOAT_EQ(Coins(), 1000.0f) << "closed early: no reward";
    EXPECT_EQ(screen.presses, 1) << "nothing reached the screen behind";
}

// A second request replaces the callback of the first. The replaced one is dropped: it runs
// neither before nor along with the new one.
TEST_F(AdvertsTest, OnlyTheLastShowsCallbackIsRewarded)
{
    Varnel::Ads::GoogleAdmobAdsManager& ads = BuildAds();
    Seconds(1.0);
    std::vector<std::string> rewarded;
    ads.ShowRewardedVideoAd([&rewarded] { rewarded.push_back("first"); });
    ads.ShowRewardedVideoAd([&rewarded] { rewarded.push_back("second"); });
    Seconds(Watch + 0.5);
    EXPECT_EQ(rewarded, std::vector<std::string>{"second"});
}

TEST_F(AdvertsTest, AVideoThatEndsAfterItsSceneHasGoneStillGrantsItsBoosterExactlyOnce)
{
    Varnel::Data::PlayerSaveDataController::Instance();
    BuildAds();
    Seconds(1.0);
    // Read before the advert, so that the check below depends on the increase and not on the value
    // in the save.
    const int multiplier =
        Varnel::Data::PlayerInventoryDataController::Instance().BoosterPurchaseMultiplier();
    m_BoosterReward.ShowAd();
    Seconds(0.5);
    // The scene changes under the advert: its ads object goes, the next scene brings its own.
    Engine::GameObject::Destroy(Engine::GameObject::Find("Ads Manager"));
    // A frame passes between the old ads object and the new one. The advert plays on meanwhile,
    // because it lives in m_Ads, which belongs to the fixture and not to the scene.
    Frame();
    BuildAds();
    Seconds(Watch * 2);
    EXPECT_EQ(Repairs(), 1) << "the player watched it to the end";
    EXPECT_EQ(Varnel::Data::PlayerInventoryDataController::Instance().BoosterPurchaseMultiplier(),
              multiplier + 1)
        << "granted as a bought booster is";
    // The new scene's manager is running too, so this second wait would expose a grant made by
    // both.
    Seconds(Watch * 2);
    EXPECT_EQ(Repairs(), 1);
}

TEST_F(AdvertsTest, AnItemPricedInAdvertsIsBoughtByWatchingAndOnlyWhenAVideoIsLoaded)
{
    Varnel::Data::PlayerSaveDataController::Instance();
    m_Booster.Purchase();
    Seconds(Watch + 1.0);
    EXPECT_EQ(Repairs(), 0) << "no ads manager in the scene";
    BuildAds();
    m_Booster.Purchase();
    EXPECT_EQ(m_Ads.Showing(), nullptr) << "the video is still loading";
    Seconds(1.0);
    m_Booster.Purchase();
    ASSERT_NE(m_Ads.Showing(), nullptr);
    EXPECT_EQ(Repairs(), 0) << "not before the end";
    Seconds(Watch + 0.5);
    // Exactly one also shows that the two earlier purchases were refused outright and not kept
    // until a video was ready.
    EXPECT_EQ(Repairs(), 1);
    EXPECT_FLOAT_EQ(Coins(), 1000.0f) << "no money is taken";
}

// An advert is due when the count of scene starts is greater than the frequency, not equal to it:
// with 5, the fifth start gives nothing and the sixth gives an advert. With 0 or -3 a single start
// is enough.
TEST_F(AdvertsTest, TheInterstitialComesAfterMoreSceneStartsThanTheRemoteFrequency)
{
    struct Case
    {
        int frequency;
        int count;
        bool offered;
    };
    const Case cases[] = {{5, 5, false}, {5, 6, true},  {0, 1, true},
                          {0, 0, false}, {-3, 1, true}, {2, 9, true}};
    BuildAds();
    Seconds(1.0);
    for (const Case& c : cases)
    {
        Varnel::RemoteSettingsManager::adsShowFrequencyAdditional = c.frequency;
        // A new manager for each case, so its count starts at zero.
        Varnel::Ads::IntersitialAdsManager manager;
        for (int i = 0; i < c.count; ++i)
        {
            manager.SceneStart();
        }
        const std::string name = std::to_string(c.frequency) + " / " + std::to_string(c.count);
        // Holds from the second case on because the 4 s at the end of the loop cover the 3 s
        // advert and the 0.5 s load that follows. Without it, a missing advert could be mistaken
        // for a refused offer.
        ASSERT_TRUE(m_Interstitial->IsLoaded()) << name;
        EXPECT_EQ(manager.ShowInterstitialAd(), c.offered) << name;
        // An offer starts the count afresh; a refusal leaves it as it was.
        EXPECT_EQ(manager.noAdsCount, c.offered ? 0 : c.count) << name;
        EXPECT_EQ(m_Ads.Showing() != nullptr, c.offered) << name;
        Seconds(Watch + 1.0); // watched; the next one loads
    }
}

TEST_F(AdvertsTest, InterstitialsAreCappedPerRunNeverShownInAMissionAndResetEvenWhenNoneLoaded)
{
    // With a frequency of zero one scene start makes an advert due, so the refusals below have
    // other causes.
    Varnel::RemoteSettingsManager::adsShowFrequencyAdditional = 0;
    BuildAds();
    Seconds(1.0);
    Varnel::Ads::IntersitialAdsManager manager;
    manager.maxPerRun = 2;

    Engine::GameObject* jet = Engine::GameObject::Create("Jet");
    m_Jet = &jet->GetTransform();
    // A registered local player is what marks a mission as flying.
    Varnel::LocalPlayer::Register(m_Jet);
    manager.SceneStart();
    EXPECT_FALSE(manager.ShowInterstitialAd()) << "a mission is flying";
    EXPECT_EQ(manager.noAdsCount, 1) << "the chance is kept for later";
    // Goes round the counting manager, which shows that the ads manager refuses during a mission
    // by itself.
    Varnel::Ads::GoogleAdmobAdsManager::Instance()->ShowInterstitialAd();
    EXPECT_EQ(m_Ads.Showing(), nullptr) << "not even when asked directly";
    Varnel::LocalPlayer::Unregister(m_Jet);

    EXPECT_TRUE(manager.ShowInterstitialAd());
    Seconds(Watch + 1.0);
    m_Ads.Faults().loadFailure = "No fill";
    // Requests again with the fault set, so that the loader ends up with nothing to show.
    m_Interstitial->RequestAd();
    Seconds(1.0);
    int failedToShow = 0;
    m_Interstitial->OnAdFailedToShow.Add([&failedToShow] { ++failedToShow; });
    manager.SceneStart();
    // The result tells whether an advert was offered, not whether one appeared. This offer resets
    // the count and uses up the second of the two allowed.
    EXPECT_TRUE(manager.ShowInterstitialAd()) << "offered, though none was loaded";
    EXPECT_EQ(failedToShow, 1);
    EXPECT_EQ(manager.noAdsCount, 0);
    // Loading works again and the scene start below makes an advert due, which leaves the cap as
    // the only reason to refuse.
    m_Ads.Faults().loadFailure.reset();
    m_Interstitial->RequestAd();
    Seconds(1.0);
    manager.SceneStart();
    EXPECT_FALSE(manager.ShowInterstitialAd()) << "two offers are this run's cap";
    EXPECT_EQ(m_Ads.Showing(), nullptr);
}

} // namespace
} // namespace VarnelTest
