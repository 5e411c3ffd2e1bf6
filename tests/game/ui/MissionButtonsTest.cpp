/*
 * Presses the mission buttons and checks what each sets off elsewhere: the run controller's pause,
 * a scene load or the application's quit request. Each test builds its button through MakeButton,
 * which pairs an engine button with the component under test, and then presses it as a player
 * would. Pause and quit are static state shared with other tests, so TearDown clears both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../levels/LevelCatalogueFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSceneLibrary.h"
#include "game/mission/GameplayManager.h"
#include "game/ui/QuitGame.h"
#include "game/ui/ResumeGame.h"
#include "game/ui/StartGameButton.h"

namespace VarnelTest
{
namespace
{

// The buttons of the briefing and the end panels, each a component on its button that
// hears the press from its Start on, in a scene with its root and a selected world.
class MissionButtonsTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        m_World = &AddScene("reef", 2);
        // The entry ties the mission scene's name to a level type and to the world's own type, so
        // the world has to be added first.
        m_Scenes.entries = {{MissionScene, Varnel::LevelType::Exploration, m_World->type}};
        // The registered scene creates a single object named Mission; finding it later is the
        // proof that the load really ran.
        Engine::SceneManager::Register(MissionScene, [] { Engine::GameObject::Create("Mission"); });
        m_Root = &Engine::GameObject::Create("Root")->AddComponent<Varnel::GameManager>();
        // Every progress value is kept, so an empty list means that no load has begun.
        m_Root->OnSceneLoading.Add([this](float progress) { m_Loading.push_back(progress); });
        m_Levels = &Engine::GameObject::Create("Levels")->AddConfigured<Varnel::LevelManager>(
            [this](Varnel::LevelManager& m)
            {
                m.levelLibrary = &library;
                m.levelSceneLibrary = &m_Scenes;
            });
        Frame();
    }
    void TearDown() override
    {
        // Left set, these would make the next test start paused or with a quit already requested.
        Varnel::GameManager::SetGamePaused(false);
        Engine::Application::ClearQuit();
        LevelCatalogueFixture::TearDown();
    }

    template <typename Action> Engine::Button& MakeButton()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Button");
        Engine::Button& button = object->AddComponent<Engine::Button>();
        object->AddComponent<Action>();
        Frame(); // its Start wires it
        return button;
    }

    static constexpr const char* MissionScene = "Scenes/Reef/Exploration";
    Varnel::LevelScene* m_World = nullptr;
    Varnel::LevelSceneLibrary m_Scenes;
    Varnel::GameManager* m_Root = nullptr;
    Varnel::LevelManager* m_Levels = nullptr;
    std::vector<float> m_Loading;
};

TEST_F(MissionButtonsTest, FlyResumesTheMissionTheBriefingHolds)
{
    auto& gameplay = Engine::GameObject::Create("Gameplay")->AddComponent<Varnel::GameplayManager>();
    Frame();
    // The button is only wired after this, so the resume has to work on a pause that began before
    // the button was there.
    gameplay.PauseGame(); // as the briefing does
    Engine::Button& fly = MakeButton<Varnel::ResumeGame>();
    ASSERT_TRUE(gameplay.GamePaused());
    fly.Press();
    EXPECT_FALSE(gameplay.GamePaused());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(MissionButtonsTest, StartLoadsTheSelectedLevelsSceneAndWithoutALevelDoesNothing)
{
    Engine::Button& start = MakeButton<Varnel::StartGameButton>();
    Varnel::LevelLibrary noWorlds;
    // The library is emptied along with the selection, so there is no world left to fall back on.
    // The manager holds the address of a local here, until the real library is put back below.
    m_Levels->levelLibrary = &noWorlds;
    m_Levels->SetActiveScene(nullptr);
    start.Press();
    Frames(5);
    EXPECT_TRUE(m_Loading.empty()) << "no world to fly";

    m_Levels->levelLibrary = &library;
    m_Levels->SetScene(m_World, 1);
    start.Press();
    // 300 frames are five seconds at 60 frames a second.
    Frames(5 * 60); // the loading screen's wait, then the load
    // An assertion and not an expectation, because front() on an empty vector is undefined.
    ASSERT_FALSE(m_Loading.empty());
    EXPECT_EQ(m_Loading.front(), 0.0f);
    EXPECT_NE(Engine::GameObject::Find("Mission"), nullptr);
}

TEST_F(MissionButtonsTest, QuitEndsTheGameThroughTheRootSoItsExitIsHeard)
{
    int exits = 0;
    // Counting the calls, rather than noting that one came, also catches an exit raised twice.
    m_Root->OnGameExit.Add([&exits] { ++exits; });
    Engine::Button& quit = MakeButton<Varnel::QuitGame>();
    ASSERT_FALSE(Engine::Application::QuitRequested());
    quit.Press();
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_EQ(exits, 1);
}

} // namespace
} // namespace VarnelTest
