/*
 * Follows a revive offer paid by a rewarded video from the lost mission to its outcome, moving
 * time on with Seconds. SetUp wires the run controller, two hidden panels and the offer, then
 * builds the ads and waits so that a video can load. LoseAndWatch brings a test to the middle of a
 * showing, from where the video is watched out, closed early or left without a mission. The count
 * of the run controller's revive events tells a granted reward from a refused one.
 */
#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ads/ReviveRewardedVideoAdRewardable.h"
#include "game/core/GameManager.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/PlayerDeathRecoverPanel.h"

namespace VarnelTest
{
namespace
{

using Varnel::PlayerDeathRecoverPanel;

// A lost mission whose revive offer is paid by watching the local SDK's rewarded video.
class AdvertReviveTest : public AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        m_Gameplay = &Engine::GameObject::Create("Gameplay")->AddComponent<Varnel::GameplayManager>();
        m_Gameplay->OnGameRevive.Add([this] { ++m_Revives; });
        m_Revive = Engine::GameObject::Create("Revive Panel");
        m_Revive->SetActive(false);
        m_EndLevel = Engine::GameObject::Create("End Level Panel");
        m_EndLevel->SetActive(false);
        Engine::GameObject* holder = Engine::GameObject::Create("Death Panels");
        m_Meter = &holder->AddComponent<Engine::Image>();
        // The callback copies the pointers, so both panels and the meter must exist before this
        // call.
        m_Panel = &holder->AddConfigured<PlayerDeathRecoverPanel>(
            [this](PlayerDeathRecoverPanel& p)
            {
                p.revivePanel = m_Revive;
                p.endLevelPanel = m_EndLevel;
                p.reviveMeter = m_Meter;
            });
        BuildAds();
        Seconds(1.0);
    }
    void TearDown() override
    {
        // The pause flag is static: a pause left by a lost mission would carry over into the next
        // test.
        Varnel::GameManager::SetGamePaused(false);
        AdsFixture::TearDown();
    }
    void LoseAndWatch()
    {
        m_Gameplay->Lose();
        Seconds(1.0);
        m_Panel->ReviveWithAds();
        // Stops with the video on screen, before the time at which it may be closed.
        Seconds(MayClose * 0.5);
    }

    Varnel::GameplayManager* m_Gameplay = nullptr;
    PlayerDeathRecoverPanel* m_Panel = nullptr;
    Engine::GameObject* m_Revive = nullptr;
    Engine::GameObject* m_EndLevel = nullptr;
    Engine::Image* m_Meter = nullptr;
    int m_Revives = 0;
};

TEST_F(AdvertReviveTest, AVideoWatchedToTheEndRevivesOnceAndTheCountdownWaitsForIt)
{
    LoseAndWatch();
    ASSERT_NE(m_Ads.Showing(), nullptr);
    EXPECT_TRUE(Varnel::GameManager::GamePaused());
    Seconds(Watch + 0.5); // together longer than the offer's countdown
    EXPECT_EQ(m_Revives, 1);
    EXPECT_FALSE(Varnel::GameManager::GamePaused());
    EXPECT_FALSE(m_Revive->ActiveSelf());
    EXPECT_FALSE(m_EndLevel->ActiveSelf()) << "the countdown did not run out under the video";
    Seconds(Watch * 2);
    EXPECT_EQ(m_Revives, 1);
}

TEST_F(AdvertReviveTest, AVideoClosedEarlyOrFailingLeavesTheOfferWithoutACountdown)
{
    struct Case
    {
        const char* name;
        bool fails;
    };
    for (const Case& c : {Case{"closed early", false}, Case{"failed to play", true}})
    {
        m_Ads.Faults().showFails = c.fails;
        LoseAndWatch();
        if (!c.fails)
        {
            // With the half already waited this makes 1.5 times MayClose, so the skip is accepted.
            // A video that failed to play leaves nothing to skip.
            Seconds(MayClose);
            ASSERT_TRUE(m_Ads.Skip()) << c.name;
        }
        // Well past the five-second countdown: one still running would have opened the end panel
        // by now.
        Seconds(10.0);
        EXPECT_EQ(m_Revives, 0) << c.name;
        EXPECT_TRUE(m_Revive->ActiveSelf()) << c.name;
        EXPECT_FALSE(m_EndLevel->ActiveSelf()) << c.name << ": the player must choose";
        m_Panel->GiveUp();
        m_EndLevel->SetActive(false); // as a replay of the mission would start
        m_Ads.Faults().showFails = false;
        Seconds(1.0); // the next video loads
    }
}

TEST_F(AdvertReviveTest, WithNoVideoLoadedTheButtonDoesNothingAndTheCountdownRunsOut)
{
    Engine::GameObject::Destroy(Engine::GameObject::Find("Ads Manager"));
    // The manager from SetUp has had time to load a video, so it is replaced. The fault has to be
    // set before BuildAds for the new manager's load to fail.
    m_Ads.Faults().loadFailure = "No fill";
    Frame();
    BuildAds();
    Seconds(1.0);
    m_Gameplay->Lose();
    Seconds(1.0);
    m_Panel->ReviveWithAds();
    EXPECT_EQ(m_Ads.Showing(), nullptr);
    // One second passed before the button was pressed, so this makes six and outlasts the
    // countdown.
    Seconds(5.0);
    EXPECT_TRUE(m_EndLevel->ActiveSelf());
    EXPECT_EQ(m_Revives, 0);
}

TEST_F(AdvertReviveTest, AVideoEndingAfterTheMissionHasGoneRevivesNothing)
{
    LoseAndWatch();
    // Both objects go while the video plays, so its end has to cope with neither panel nor run
    // controller. From here on m_Panel, m_Gameplay and the meter on the panel's object must not be
    // used.
    Engine::GameObject::Destroy(&m_Panel->GetGameObject());
    Engine::GameObject::Destroy(&m_Gameplay->GetGameObject());
    Seconds(Watch * 2);
    EXPECT_EQ(m_Revives, 0);

    Varnel::Ads::ReviveRewardedVideoAdRewardable reward;
    reward.ShowAd();
    Seconds(Watch + 0.5);
    EXPECT_EQ(m_Ads.Showing(), nullptr) << "watched, with no mission left to revive";
}

TEST_F(AdvertReviveTest, TheReviveRewardRevivesTheRunningMission)
{
    m_Gameplay->Lose();
    Frame();
    // The reward is shown directly, without the panel's button, and is not told which mission to
    // revive.
    Varnel::Ads::ReviveRewardedVideoAdRewardable reward;
    reward.ShowAd();
    Seconds(Watch + 0.5);
    EXPECT_EQ(m_Revives, 1);
    EXPECT_FALSE(Varnel::GameManager::GamePaused());
}

} // namespace
} // namespace VarnelTest
