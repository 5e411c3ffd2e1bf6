// The shop's shared pieces: the analytics of its two shops, the rotating tips panel and the
// purchase sparkles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BoosterShopAnalyticsReporter.h"
#include "game/ui/PlayingTips.h"
#include "game/ui/ShopAnalyticsReporter.h"
#include "game/ui/ShowPlayingTips.h"
#include "game/ui/UIParticles.h"
#include "platform/analytics/Analytics.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

// Treats the activation of an object as the opening of a shop and compares what the analytics
// recorded as plain text lines.
class ShopDisplaysTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The analytics instance is shared by the whole process, so events recorded by earlier
        // tests would otherwise be counted here.
        Platform::Analytics::Instance().ClearRecorded();
    }
    void TearDown() override
    {
        Platform::Analytics::Instance().ClearRecorded();
        EngineFixture::TearDown();
    }
    // "kind key=value ..." of every event recorded, string parameters only.
    static std::vector<std::string> Events()
    {
        // Lines follow the order of recording and, within an event, the order in which its
        // parameters iterate. A store_opened event with store_type soft becomes "store_opened
        // store_type=soft"; a parameter holding another type is left out, as get_if returns null
        // for it.
        std::vector<std::string> lines;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::Instance().Recorded())
        {
            std::string line = event.kind;
            for (const auto& [key, value] : event.parameters)
            {
                if (const auto* text = std::get_if<std::string>(&value))
                {
                    line += " " + key + "=" + *text;
                }
            }
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(ShopDisplaysTest, EachOpeningOfAShopReportsItsStoreAndTheAdvertItOffers)
{
    struct Case
    {
        const char* shop;
        std::vector<std::string> events;
    };
    // The whole line is compared, so parameter order matters: ad_network, then ad_type, then
    // incentive. The two shops differ only in the store type and the incentive.
    const Case cases[] = {
        {"Boosters",
         {"store_opened store_type=soft",
          "ad_offer ad_network=admob ad_type=rewarded_video incentive=Booster"}},
        {"Currency",
         {"store_opened store_type=premium",
          "ad_offer ad_network=admob ad_type=rewarded_video incentive=Currency pack"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shop);
        Platform::Analytics::Instance().ClearRecorded();
        Engine::GameObject* tab = Engine::GameObject::Create(c.shop);
        // Switched off before the reporter is added; on an active object, adding it could already
        // count as an opening.
        tab->SetActive(false);
        // Wrapped in a string to compare the characters; comparing the two pointers would not do
        // that reliably.
        if (std::string(c.shop) == "Boosters")
        {
            tab->AddComponent<Varnel::BoosterShopAnalyticsReporter>();
        }
        else
        {
            tab->AddComponent<Varnel::ShopAnalyticsReporter>();
        }
        Frame();
        EXPECT_TRUE(Events().empty()) << "a shop not open reports nothing";
        tab->SetActive(true);
        // No frame runs after the activation, so the events must be recorded while the object is
        // being switched on.
        EXPECT_EQ(Events(), c.events);
        tab->SetActive(false);
        tab->SetActive(true);
        // The record is not cleared between the openings: two events each time make four in all.
        EXPECT_EQ(Events().size(), 2 * c.events.size()) << "every opening counts";
    }
}

// A tips panel with its icon, title and message.
class PlayingTipsPanelTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::GameObject* panel = Engine::GameObject::Create("Tips");
        m_Icon = &Engine::GameObject::Create("Icon", panel)->AddComponent<Engine::Image>();
        m_Title = &Engine::GameObject::Create("Title", panel)->AddComponent<Engine::Text>();
        m_Message = &Engine::GameObject::Create("Message", panel)->AddComponent<Engine::Text>();
        m_Panel = &panel->AddConfigured<Varnel::ShowPlayingTips>(
            [this](Varnel::ShowPlayingTips& tips)
            {
                // The panel gets the address of the fixture's tips, so a test can fill the list
                // after the panel has been built.
                tips.tips = &m_Tips;
                tips.icon = m_Icon;
                tips.title = m_Title;
                tips.message = m_Message;
            });
        Frame();
    }
    Varnel::PlayingTips m_Tips;
    Varnel::ShowPlayingTips* m_Panel = nullptr;
    Engine::Image* m_Icon = nullptr;
    Engine::Text* m_Title = nullptr;
    Engine::Text* m_Message = nullptr;
};

TEST_F(PlayingTipsPanelTest, WithoutTipsNothingIsShown)
{
    m_Panel->SetShow(true);
    // Ten seconds, enough for a rotation to come round, must pass over an empty list without
    // picking a tip from it.
    Frames(600);
    EXPECT_EQ(m_Title->GetText(), "");
    EXPECT_EQ(m_Message->GetText(), "");
}

TEST_F(PlayingTipsPanelTest, ATipIsShownAtOnceAndAnotherEveryFewSecondsUntilTheRotationStops)
{
    // With a single tip each turn picks the same one again, which makes the texts below
    // predictable.
    m_Tips.tips = {{"Steer", nullptr, "arrow_right", "Drag to steer."}};
    // Despite its name this is the number of seconds between tips, not a rate.
    m_Panel->frequency = 2.0f;
    m_Panel->SetShow(true);
    EXPECT_EQ(m_Title->GetText(), "Steer");
    EXPECT_EQ(m_Message->GetText(), "Drag to steer.");
    EXPECT_EQ(m_Icon->sprite, "arrow_right");

    // Blanking the title works as a probe: the text returns only when the panel writes a tip
    // again, even if it is the same tip.
    m_Title->SetText("");
    Frames(60); // 1 s: the tip stays
    EXPECT_EQ(m_Title->GetText(), "");
    // 60 and 70 frames add up to about 2.17 seconds, just past the 2 second interval.
    Frames(70); // past 2 s: the next tip
    EXPECT_EQ(m_Title->GetText(), "Steer");

    m_Panel->SetShow(false);
    m_Title->SetText("");
    // Five seconds would hold two more turns if the rotation were still running.
    Frames(300);
    EXPECT_EQ(m_Title->GetText(), "") << "stopped";
    EXPECT_FALSE(m_Panel->Show());
}

TEST_F(PlayingTipsPanelTest, TheParticleTriggerPlaysItsSystemAndIgnoresAMissingOne)
{
    Engine::GameObject* sparks = Engine::GameObject::Create("Sparks");
    // Kept from playing by itself, so that playing later can only come from the trigger.
    auto& system = sparks->AddConfigured<Engine::ParticleSystem>([](Engine::ParticleSystem& p)
                                                                 { p.main.playOnAwake = false; });
    auto& trigger =
        sparks->AddConfigured<Varnel::UIParticles>([&](Varnel::UIParticles& u) { u.system = &system; });
    Frame();
    EXPECT_FALSE(system.IsPlaying());
    trigger.Play();
    EXPECT_TRUE(system.IsPlaying());
    // Made without a game object and with no system set, so Play has to check for one before using
    // it.
    Varnel::UIParticles bare;
    bare.Play();
}

} // namespace
} // namespace VarnelTest
