/*
 * Sends messages through the static NotificationCenter and watches the notifier show them as
 * cards, one at a time. A message fills a card made from the registered template; the notifier
 * shows it at once when idle and queues it otherwise, and a dismissed card stays current until its
 * slide has ended. BuildScreen makes the sound player, the interface root and the notifier, and
 * the scenes that tests load call it again, so m_Player and m_Notifier refer to the screen built
 * last. Time passes only through frames, counted at 60 a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioClipLibrary.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/audio/AudioFixture.h"
#include "game/audio/AudioSettings.h"
#include "game/core/GameManager.h"
#include "game/core/MessageNotification.h"
#include "game/core/MessageNotificationUI.h"
#include "game/core/NotificationCenter.h"
#include "support/TestNotifier.h"

namespace VarnelTest
{
namespace
{

using Varnel::MessageNotificationUI;
using Varnel::NotificationCenter;
using Varnel::NotificationUI;
using Varnel::Audio::AudioClipName;

// A screen with its interface root, the interface sound player and the notifier, and a
// message notification whose cards stay 4 seconds; the notifier hides in 1 real second.
class NotificationUITest : public AudioFixture
{
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        m_Library.library = {{"notify", AudioClipName::Notification, Clip(5.0f, "notify")}};
        m_Settings.library = &m_Library;
        MessageNotificationUI& card = CardTemplate<MessageNotificationUI>("Message Card");
        card.title = TextChild(card.GetGameObject(), "Title");
        card.message = TextChild(card.GetGameObject(), "Message");
        m_Card = &card;
        // The card is the template for the pop-ups, so changes a test makes to m_Card reach the
        // cards made after that.
        m_Messages.popUp = &card.GetGameObject();
        // Registered once and by address, outside BuildScreen, so each screen a test loads
        // afterwards works with this same notification.
        NotificationCenter::RegisterMessage(&m_Messages);
        BuildScreen();
    }
    void TearDown() override
    {
        Varnel::GameManager::SetGamePaused(false);
        AudioFixture::TearDown();
    }

    // What every screen that shows cards builds.
    void BuildScreen()
    {
        // The order matters: the interface root is configured with the player, and the notifier is
        // added to that root. Both fixture pointers are overwritten, which keeps the helpers below
        // valid after a scene load has removed the previous screen.
        Engine::GameObject* sounds = Engine::GameObject::Create("Interface Sounds");
        sounds->AddComponent<Engine::AudioSource>();
        m_Player = &sounds->AddConfigured<Varnel::Audio::AudioClipPlayer>(
            [this](Varnel::Audio::AudioClipPlayer& p)
            {
                p.settings = &m_Settings;
                p.playOnAwake = false;
            });
        auto& ui = Engine::GameObject::Create("UI")->AddConfigured<Varnel::UIManager>(
            [this](Varnel::UIManager& u) { u.uIClipPlayer = m_Player; });
        m_Notifier = &AddNotifier(ui);
        Frame();
    }

    static std::string TextOf(const Varnel::NotificationUIElement* card)
    {
        // The cast gives null for a null card as well as for a card of another kind, so both read
        // as "(none)", and so does a card without a message text.
        const auto* message = dynamic_cast<const MessageNotificationUI*>(card);
        return message && message->message ? message->message->GetText() : std::string("(none)");
    }
    std::string Shown() const { return TextOf(m_Notifier->Current()); }
    // Checks the clip too, so that another sound on the same player does not count as the
    // notification.
    bool Playing() const { return m_Player->IsPlaying() && m_Player->Clip() == m_Library.library[0].clip; }
    // Adding a half rounds to the nearest frame instead of cutting down, so 3.9 seconds is 234
    // frames even if the product comes out a hair below that.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    Varnel::Audio::AudioClipLibrary m_Library;
    Varnel::Audio::AudioSettings m_Settings;
    Varnel::MessageNotification m_Messages;
    MessageNotificationUI* m_Card = nullptr;
    Varnel::Audio::AudioClipPlayer* m_Player = nullptr;
    NotificationUI* m_Notifier = nullptr;
};

TEST_F(NotificationUITest, ThreeCardsShowOneAtATimeInArrivalOrderEachAfterTheLastHasSlidAway)
{
    for (const char* text : {"booster bought", "gems deposited", "rank up"})
    {
        // True also for a card that has to wait: the result says that a notifier took it, not that
        // it is on screen.
        EXPECT_TRUE(NotificationCenter::ShowMessage("NEWS", text));
    }
    Varnel::NotificationUIElement* first = m_Notifier->Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Shown(), "booster bought");
    EXPECT_TRUE(first->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(first->GetTransform().Parent(), m_Notifier->parent);
    // The card on screen is not part of the queue, so three messages leave a count of two.
    EXPECT_EQ(m_Notifier->QueuedCount(), 2u) << "the others wait, each on a card of its own";

    const std::vector<std::string> order = {"gems deposited", "rank up"};
    for (const std::string& next : order)
    {
        Varnel::NotificationUIElement* leaving = m_Notifier->Current();
        // The slide takes one second. The check at 0.5 seconds falls inside it and the one at 1.1
        // seconds just after it, when the next card must already be current.
        leaving->Dismiss(); // the player taps the card
        Seconds(0.5);
        EXPECT_EQ(m_Notifier->Current(), leaving) << "still sliding away";
        Seconds(0.6);
        EXPECT_EQ(Shown(), next);
        EXPECT_FALSE(leaving->GetGameObject().ActiveSelf());
        EXPECT_EQ(leaving->GetTransform().Parent(), nullptr) << "taken out of the notifier";
    }
    m_Notifier->Current()->Dismiss();
    Seconds(1.1);
    EXPECT_EQ(m_Notifier->Current(), nullptr);
    EXPECT_FALSE(m_Notifier->animatedUI->GetGameObject().ActiveSelf()) << "nothing left: the notifier is off";

    // The notifier switched itself off when the queue ran dry, so this message has to switch it on
    // again; no frame runs before the check.
    NotificationCenter::ShowMessage("NEWS", "later");
    EXPECT_EQ(Shown(), "later") << "an idle notifier shows a card at once";
}

TEST_F(NotificationUITest, EveryCardShownPlaysTheNotificationSoundOnce)
{
    NotificationCenter::ShowMessage("NEWS", "one");
    EXPECT_TRUE(Playing());
    EXPECT_EQ(m_Player->channel, Varnel::Audio::AudioChannel::Sfx);
    // Silenced by hand, so that any later playing must come from a new start and not from the
    // first card's sound.
    m_Player->Stop(false);
    NotificationCenter::ShowMessage("NEWS", "two");
    Seconds(0.5);
    EXPECT_FALSE(Playing()) << "a waiting card makes no sound of its own";
    // Dismissing through the notifier closes its current card. The sound is due when the second
    // card appears after the slide, not when it was queued.
    m_Notifier->Dismiss();
    Seconds(0.5);
    EXPECT_FALSE(Playing()) << "nor does a card sliding away";
    Seconds(0.6);
    EXPECT_EQ(Shown(), "two");
    EXPECT_TRUE(Playing());
}

TEST_F(NotificationUITest, ACardClosesWhenItsTimeIsUpUnlessItStaysOrCannotBeDismissed)
{
    struct Case
    {
        float showSeconds;
        bool dismissable;
        bool closes;
        // The text on screen once the card current at 5.1 seconds has been tapped and had time to
        // slide away.
        const char* afterTap;
    };
    // Traced through: the first card closes at 4 seconds and is gone by 5, so the tap removes the
    // second and leaves none. Zero seconds means no time limit, so the first stays until the tap
    // and the second follows. The third case cannot be dismissed, so neither the time nor the tap
    // moves it.
    for (const Case c : {Case{4.0f, true, true, "(none)"}, Case{0.0f, true, false, "second"},
                         Case{4.0f, false, false, "first"}})
    {
        // Set on the template before the messages are sent, since the cards take their values from
        // it.
        m_Card->showSeconds = c.showSeconds;
        m_Card->Dismissable = c.dismissable;
        Engine::SceneManager::Register("Scenes/Screen", [this] { BuildScreen(); });
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/Screen")); // a fresh notifier per case
        NotificationCenter::ShowMessage("NEWS", "first");
        NotificationCenter::ShowMessage("NEWS", "second");
        // 3.9 seconds stop just short of the 4 second limit; the 1.2 that follow reach 5.1, past
        // both the limit and the one second slide.
        Seconds(3.9);
        EXPECT_EQ(Shown(), "first");
        Seconds(1.2); // the time, then the slide
        EXPECT_EQ(Shown(), c.closes ? "second" : "first") << c.showSeconds << " " << c.dismissable;
        m_Notifier->Current()->Dismiss();
        Seconds(1.1);
        EXPECT_EQ(Shown(), c.afterTap) << "a tap closes what may be closed";
    }
}

TEST_F(NotificationUITest, ASceneChangeDropsTheQueueAndTheNextSceneMakesItsOwnCards)
{
    Engine::SceneManager::Register("Scenes/A", [this] { BuildScreen(); });
    Engine::SceneManager::Register("Scenes/B", [this] { BuildScreen(); });
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/A"));
    Frame();
    for (const char* text : {"one", "two", "three"})
    {
        NotificationCenter::ShowMessage("NEWS", text);
    }
    // A handle turns false once its object is destroyed, where a plain pointer would be left
    // dangling after the scene load.
    const Engine::Handle<Varnel::NotificationUIElement> old = m_Notifier->Current();
    ASSERT_TRUE(old);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/B"));
    Frame();
    EXPECT_FALSE(old) << "the cards went with their scene";
    EXPECT_EQ(m_Notifier->Current(), nullptr);
    EXPECT_EQ(m_Notifier->QueuedCount(), 0u) << "nothing carried over";
    // Longer than a card's 4 seconds, so a leftover queue would have had time to come up.
    Seconds(5.0);
    EXPECT_EQ(m_Notifier->Current(), nullptr);

    NotificationCenter::ShowMessage("NEWS", "four");
    ASSERT_NE(m_Notifier->Current(), nullptr);
    EXPECT_EQ(Shown(), "four");
    EXPECT_TRUE(m_Notifier->Current()->GetGameObject().ActiveInHierarchy());
}

TEST_F(NotificationUITest, WithoutAnInterfaceRootOrANotifierCardsAreFilledButNotShown)
{
    Engine::SceneManager::Register("Scenes/Empty", [] {});
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/Empty"));
    Frame();
    // False because no notifier took the card, yet the card is still made and filled, and it stays
    // reachable through the notification's instance.
    EXPECT_FALSE(NotificationCenter::ShowMessage("NEWS", "nobody sees this"));
    ASSERT_TRUE(m_Messages.instance);
    EXPECT_EQ(TextOf(m_Messages.instance.Get()), "nobody sees this");
    EXPECT_FALSE(m_Messages.instance->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_Messages.instance->InUse()) << "nothing queued it";

    // The second half adds an interface root but no notifier, so the message gets one step further
    // and must still end without a card in use.
    auto& ui = Engine::GameObject::Create("UI")->AddComponent<Varnel::UIManager>();
    Frame();
    NotificationCenter::ShowMessage("NEWS", "still nobody");
    EXPECT_EQ(ui.notifier, nullptr);
    EXPECT_FALSE(m_Messages.instance->InUse());
}

} // namespace
} // namespace VarnelTest
