/*
 * Drives the prompt that asks a player to rate the game, from the stored preference to the card on
 * screen. Show reads the "Rate" preference and, unless it is 1, sends a card through the
 * notification center to the test's sink, where the test can press its button.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "game/audio/AudioFixture.h"
#include "game/core/INotificationSink.h"
#include "game/core/NotificationCenter.h"
#include "game/core/RateUsNotification.h"
#include "game/core/RateUsNotificationUI.h"
#include "support/TestNotifier.h"

namespace VarnelTest
{
namespace
{

struct CountingSink : Varnel::INotificationSink
{
    // Holds the addresses of the very cards shown, so a test can act on them.
    std::vector<Varnel::NotificationUIElement*> shown;
    void ShowNotification(Varnel::NotificationUIElement& element) override { shown.push_back(&element); }
};

// The rate prompt with preferences of the test's own and a sink counting the cards shown.
class RateUsNotificationTest : public AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        m_Prompt.popUp = &CardTemplate<Varnel::RateUsNotificationUI>("Rate Card").GetGameObject();
        Varnel::NotificationCenter::RegisterSink(&m_Sink);
    }
    void TearDown() override
    {
        // The center was given the address of a fixture member, so it is withdrawn before that
        // member goes away.
        Varnel::NotificationCenter::UnregisterSink(&m_Sink);
        AudioFixture::TearDown();
    }
    Varnel::RateUsNotification m_Prompt;
    CountingSink m_Sink;
};

TEST_F(RateUsNotificationTest, RatingRemembersItOpensTheStorePageAndThePromptNeverComesBack)
{
    m_Prompt.Show();
    ASSERT_EQ(m_Sink.shown.size(), 1u);
    auto* card = dynamic_cast<Varnel::RateUsNotificationUI*>(m_Sink.shown[0]);
    ASSERT_NE(card, nullptr);
    int dismissed = 0;
    card->OnDismiss.Add([&dismissed] { ++dismissed; });
    card->Rate();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "market://details?id=varnel");
    // Reading the preferences back from disk rules out a value that was set in memory but not
    // saved.
    ReloadPreferencesFromDisk();
    EXPECT_EQ(Engine::Preferences::GetInt("Rate"), 1) << "kept on disk";

    m_Prompt.Show();
    EXPECT_EQ(m_Sink.shown.size(), 1u) << "a player who rated is not asked again";
}

TEST_F(RateUsNotificationTest, OnlyARateOfExactlyOneCountsAsRated)
{
    // Any value other than 1, even a nonzero one such as 2, still leads to a card.
    for (const int stored : {0, 2})
    {
        Engine::Preferences::SetInt("Rate", stored);
        m_Sink.shown.clear();
        m_Prompt.Show();
        EXPECT_EQ(m_Sink.shown.size(), 1u) << stored;
    }
}

} // namespace
} // namespace VarnelTest
