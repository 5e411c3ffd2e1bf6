// The boosters that call help into a mission: the support jet from the briefing, the
// airstrike from the pause panel in flight, each used twice to see the second use lengthen
// the first.
#include <string>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "content/ItemCatalogue.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/combat/AIManager.h"
#include "game/combat/HelperJet.h"
#include "game/combat/SupportJet.h"
#include "game/core/LocalPlayer.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/economy/BomberBooster.h"
#include "game/economy/SupportShipBooster.h"
#include "game/player/Airstrike.h"

namespace VarnelTest
{
namespace
{

// Lets the autopilot fly a whole mission and steps in once, at a fitting moment, to tap a
// booster's USE button twice. The bot then flies on, so the effect is seen in a running mission.
class BoosterScenarioTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // Two of each, one for each tap: the count goes from 2 to 1 to 0.
        Inventory().Add("airstrike", 2);
        Inventory().Add("support_jet", 2);
    }
    static Varnel::Data::PlayerInventoryDataController& Inventory()
    {
        return Varnel::Data::PlayerInventoryDataController::Instance();
    }
    // Gives the first booster of type B in the catalogue, or null when there is none. The
    // catalogue keeps ownership.
    template <typename B> static B* Find()
    {
        for (const auto& booster : Varnel::Content::ItemCatalogue::Instance().boosters)
        {
            if (auto* found = dynamic_cast<B*>(booster.get()))
            {
                return found;
            }
        }
        return nullptr;
    }
    // The USE button of a booster's tile on a panel of the mission ("Briefing", "Pause Panel").
    static Engine::GameObject& UseOn(const char* panel, const std::string& booster)
    {
        // Only direct children are searched: the tile under the panel, then "Use" under the tile.
        // Another layer between them would hide the button from the tests.
        for (Engine::Transform* tile : Named(panel).GetTransform().Children())
        {
            if (tile->Owner().Name() != "Booster " + booster)
            {
                continue;
            }
            for (Engine::Transform* child : tile->Children())
            {
                if (child->Owner().Name() == "Use")
                {
                    return child->Owner();
                }
            }
        }
        // This records a failure but does not stop the test, and a reference must still be
        // returned, so the caller gets an empty object.
        ADD_FAILURE() << panel << " has no USE for " << booster;
        return *Engine::GameObject::Create("missing");
    }
    // Entries that are null, inactive or dead do not count, so true means there is something left
    // to shoot at.
    static bool HasActiveEnemy()
    {
        Varnel::Combat::AIManager* ai = Varnel::Combat::AIManager::Instance();
        if (!ai)
        {
            return false;
        }
        for (const auto& enemy : ai->EnemyAi())
        {
            if (enemy.Get() && enemy->GetGameObject().ActiveInHierarchy() && !enemy->IsDead())
            {
                return true;
            }
        }
        return false;
    }
    // Seconds since the level was loaded, compared below with the start and birth times of the
    // helpers.
    static float LevelTime() { return static_cast<float>(Engine::Time::TimeSinceLevelLoad()); }
};

TEST_F(BoosterScenarioTest,
       ASupportJetCalledFromTheBriefingFliesAheadTakesItsShotsAndASecondCallKeepsItLonger)
{
    auto* booster = Find<Varnel::SupportShipBooster>();
    ASSERT_NE(booster, nullptr);
    // Long enough to outlast one life of the jet.
    Varnel::AutopilotRun bot(0, 0, Varnel::LevelType::Survival);
    bool called = false;
    int shotsTaken = 0;
    float firstLifeEnds = 0.0f;
    Varnel::Combat::SupportJet* jet = nullptr;
    // At most ten minutes of game time, so a bot that never finishes cannot hang the test.
    for (int i = 0; i < 60 * 600 && !bot.Done(); ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
        // The taps happen once, in the first briefing frame; after that the loop only keeps the
        // bot and the engine running.
        if (called || std::string(bot.PhaseName()) != "briefing")
        {
            continue;
        }
        called = true;
        Engine::GameObject& use = UseOn("Briefing", "support_jet");
        Tap(use);
        ASSERT_NE(booster->supportShipInstance.Get(), nullptr);
        Engine::GameObject& support = *booster->supportShipInstance.Get();
        EXPECT_TRUE(support.ActiveInHierarchy());
        EXPECT_NEAR(support.GetTransform().Position().z, Varnel::LocalPlayer::Position().z + 250.0f, 1.0f)
            << "it comes in ahead of the jet";
        jet = support.GetComponent<Varnel::Combat::SupportJet>();
        ASSERT_NE(jet, nullptr);
        bool friendly = false;
        for (const auto& each : Varnel::Combat::AIManager::Instance()->FriendlyAi())
        {
            friendly = friendly || &each->GetGameObject() == &support;
        }
        EXPECT_TRUE(friendly) << "the enemies see it as a target";
        EXPECT_EQ(Inventory().Count("support_jet"), 1);

        // Taken before the second tap, which moves the end of the jet's life.
        firstLifeEnds = jet->startTime + jet->lifeTime;
        Tap(use);
        // With a start of 10 and a life of 30 the first end is 40, and the second call must make
        // it 70. It has to move startTime to 40 and leave lifeTime alone: a lifeTime of 60 would
        // be checked against 100.
        EXPECT_FLOAT_EQ(jet->startTime + jet->lifeTime, firstLifeEnds + jet->lifeTime)
            << "a second call adds one more life";
        EXPECT_EQ(booster->supportShipInstance.Get(), &support) << "and no second jet";
        EXPECT_EQ(Inventory().Count("support_jet"), 0);
        EXPECT_FALSE(use.GetComponent<Engine::Button>()->interactable);
        // A shot is counted whenever the jet reports that it is no longer ready to fire.
        support.GetComponent<Varnel::Combat::HelperJet>()->OnReadyToFire.Add(
            [&](bool ready) { shotsTaken += ready ? 0 : 1; });
    }
    ASSERT_TRUE(called) << "the bot reached the briefing";
    ASSERT_NE(jet, nullptr);
    EXPECT_TRUE(bot.GetResult().won);
    EXPECT_GE(shotsTaken, 3) << "it fights on its firing schedule";
    // Without this the next check would prove nothing, as a jet in its first life is active
    // anyway.
    ASSERT_GT(LevelTime(), firstLifeEnds) << "the mission outlasted one life";
    EXPECT_TRUE(jet->GetGameObject().ActiveSelf()) << "still flying on its second life";
}

TEST_F(BoosterScenarioTest, AnAirstrikeCalledInFlightFiresAtTheEnemiesAndASecondCallLengthensIt)
{
    auto* booster = Find<Varnel::BomberBooster>();
    ASSERT_NE(booster, nullptr);
    Varnel::AutopilotRun bot(0, 0, Varnel::LevelType::Combat);
    Varnel::Airstrike* strike = nullptr;
    int shots = 0;
    float calledAt = 0.0f;
    float endedAt = -1.0f;
    for (int i = 0; i < 60 * 600 && !bot.Done(); ++i)
    {
        bot.Tick(1.0f / 60.0f, true);
        Frame();
        if (strike)
        {
            // Notes the first frame in which the strike is switched off. The value stays at -1 if
            // the mission ends before that.
            if (endedAt < 0.0f && !strike->GetGameObject().ActiveSelf())
            {
                endedAt = LevelTime();
            }
            continue;
        }
        // Waits for an active enemy, so that the strike has a target when it is called.
        if (std::string(bot.PhaseName()) != "flying" || !HasActiveEnemy())
        {
            continue;
        }
        Tap(Named("Pause Button"));
        ASSERT_TRUE(Shown("Pause Panel"));
        Engine::GameObject& use = UseOn("Pause Panel", "airstrike");
        Tap(use);
        ASSERT_NE(booster->bomberInstance.Get(), nullptr);
        strike = booster->bomberInstance->GetComponent<Varnel::Airstrike>();
        ASSERT_NE(strike, nullptr);
        // Keeps the birth time from before the second tap, which pushes it forward by one life:
        // with a birth at 20 and a life of 15 it becomes 35.
        calledAt = strike->birthTime;
        Tap(use);
        EXPECT_FLOAT_EQ(strike->birthTime, calledAt + strike->lifeTime) << "a second call adds one more life";
        EXPECT_EQ(Inventory().Count("airstrike"), 0);
        // Counts missile shots from here on, while the game is still paused.
        Varnel::Combat::AIManager::Instance()->OnMissileShot.Add([&] { ++shots; });
        Tap(Named("Resume"));
        ASSERT_FALSE(Shown("Pause Panel"));
    }
    ASSERT_NE(strike, nullptr) << "enemies came while the bot flew";
    EXPECT_GT(shots, 0) << "the strike fired at the enemies";
    // The mission may be over while the strike still flies, and then there is no end to measure.
    if (endedAt >= 0.0f)
    {
        // Measured from the first call, so a life of 15 must give at least 29.9 seconds.
        EXPECT_GE(endedAt - calledAt, 2.0f * strike->lifeTime - 0.1f) << "two lives, not one";
    }
}

} // namespace
} // namespace VarnelTest
