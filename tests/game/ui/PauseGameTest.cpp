#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/mission/GameplayManager.h"
#include "game/ui/PauseGame.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{
namespace
{

// A mission with only its run controller and the pause button, whose panel starts hidden.
class PauseGameTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Gameplay = &Engine::GameObject::Create("Gameplay")->AddComponent<Varnel::GameplayManager>();
        m_Panel = Engine::GameObject::Create("Pause Panel");
        m_Panel->SetActive(false);
        Engine::GameObject* button = Engine::GameObject::Create("Pause Button");
        m_Button = &button->AddComponent<Engine::Button>();
        button->AddConfigured<Varnel::PauseGame>([this](Varnel::PauseGame& p) { p.pausePanel = m_Panel; });
        Frame(); // the run controller starts the clock
    }
    void TearDown() override
    {
        Varnel::GameManager::SetGamePaused(false);
        EngineFixture::TearDown();
    }

    Varnel::GameplayManager* m_Gameplay = nullptr;
    Engine::GameObject* m_Panel = nullptr;
    Engine::Button* m_Button = nullptr;
};

TEST_F(PauseGameTest, InFlightThePauseStopsTheClockAndTheFirstResumeOfAnyKindTakesThePanelDown)
{
    ASSERT_FALSE(m_Gameplay->GamePaused());
    m_Button->Press();
    EXPECT_TRUE(m_Gameplay->GamePaused());
    EXPECT_TRUE(m_Panel->ActiveSelf());
    m_Gameplay->Revive(); // not the panel's own button
    EXPECT_FALSE(m_Gameplay->GamePaused());
    EXPECT_FALSE(m_Panel->ActiveSelf());
}

TEST_F(PauseGameTest, WhileSomethingElseHoldsTheClockThePauseDoesNothing)
{
    m_Gameplay->PauseGame(); // the briefing, the revive offer or the results
    m_Button->Press();
    EXPECT_FALSE(m_Panel->ActiveSelf());
    m_Gameplay->ResumeGame(); // FLY
    EXPECT_FALSE(m_Panel->ActiveSelf()) << "nothing left over to show once the jet flies";
    EXPECT_FALSE(m_Gameplay->GamePaused());
}

TEST_F(PauseGameTest, ThePauseKeyIsATapOfTheButton)
{
    Engine::Input::KeyDown(Engine::Key::Space);
    Engine::Input::Update(1.0f / 60.0f);
    Frame();
    EXPECT_TRUE(m_Gameplay->GamePaused());
    EXPECT_TRUE(m_Panel->ActiveSelf());
}

TEST_F(PauseGameTest, LosingTheWindowsFocusPausesTheFlightAndOnlyThePlayerResumesIt)
{
    Engine::Application::SetFocus(false); // another window, or minimised
    EXPECT_TRUE(m_Gameplay->GamePaused());
    EXPECT_TRUE(m_Panel->ActiveSelf());
    Engine::Application::SetFocus(true);
    Frames(30);
    EXPECT_TRUE(m_Gameplay->GamePaused()) << "the player may not be ready";
    EXPECT_TRUE(m_Panel->ActiveSelf());
    m_Gameplay->ResumeGame(); // the panel's RESUME
    EXPECT_FALSE(m_Panel->ActiveSelf());

    // On the briefing (or anything else that holds the clock) nothing opens over it.
    m_Gameplay->PauseGame();
    Engine::Application::SetFocus(false);
    EXPECT_FALSE(m_Panel->ActiveSelf());
}

TEST_F(PauseGameTest, AFocusLossAfterTheMissionIsGoneReachesNoOne)
{
    Engine::GameObject::Destroy(&m_Button->GetGameObject());
    Frame();
    Engine::Application::SetFocus(false);
    EXPECT_FALSE(m_Panel->ActiveSelf());
}

} // namespace
} // namespace VarnelTest
