/*
 * Checks which scene and level LevelManager selects from the catalogue and the player's record,
 * and how long the manager lives. LevelManagerTest sets up one manager directly and covers the
 * first selection, the step after a win and the lookup of the scene file to load.
 * LevelManagerLifeTest loads registered scenes through SceneManager and follows the manager across
 * them, with GameManager's ready signal as the trigger for a new selection. Progress is written
 * with Played, and its order relative to the calls on the manager matters.
 */
#include <gtest/gtest.h>

#include "LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSceneLibrary.h"

namespace VarnelTest
{
namespace
{

using Varnel::LevelManager;
using Varnel::LevelScene;

// Three scenes of 3, 4 and 2 levels needing 0, 5 and 9 stars.
class LevelManagerTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        first = &AddScene("first", 3, 0);
        second = &AddScene("second", 4, 5);
        third = &AddScene("third", 2, 9);
        // Only one entry: the levels and scenes AddScene makes keep their default types, which
        // resolve to it. Another mission type or world finds nothing.
        sceneNames.entries = {{"Scenes/Aqua Scenes/Exploration", Varnel::LevelType::Exploration,
                               Varnel::LevelSceneType::Aquatic}};
        manager = &Engine::GameObject::Create("Level Manager")
                       ->AddConfigured<LevelManager>(
                           [&](LevelManager& m)
                           {
                               m.levelLibrary = &library;
                               m.levelSceneLibrary = &sceneNames;
                           });
        manager->OnSelectedLevelChanged.Add([this] { ++changes; });
    }

    // The caller passes its own line, since a failure would otherwise be reported only at the
    // lines of this helper. The fatal assertion leaves just the helper, so the level of a wrong
    // scene is not compared.
    void Expect(const LevelScene* scene, int level, int line)
    {
        SCOPED_TRACE(line);
        ASSERT_EQ(manager->ActiveScene(), scene);
        EXPECT_EQ(scene->CurrentLevelIndex(), level);
    }

    LevelScene* first = nullptr;
    LevelScene* second = nullptr;
    LevelScene* third = nullptr;
    Varnel::LevelSceneLibrary sceneNames;
    LevelManager* manager = nullptr;
    int changes = 0;
};

TEST_F(LevelManagerTest, AFreshSaveSelectsTheFirstSceneAtItsFirstLevelWhateverItsThreshold)
{
    first->starsToUnlock = 50;
    // The stale index must go back to 0. The manager exists already, but the selection is made
    // only when the active scene is first asked for, so changes up to then still count.
    first->SetCurrentLevelIndex(2);
    Expect(first, 0, __LINE__);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->ActiveLevel(), &first->levels[0]);
    EXPECT_EQ(manager->SceneToLoad(), "Scenes/Aqua Scenes/Exploration");
}

TEST_F(LevelManagerTest, TheFirstUnfinishedSceneIsChosenWithoutLookingAtStars)
{
    struct Case
    {
        int firstHighest;  // -1: never played
        int secondHighest; // -1: never played
        int scene;         // catalogue position
        int level;
    };
    // The level is the highest finished index plus one: in the first row 1 + 1 = 2. In the last
    // row index 3 finishes the four levels of the second scene, so the third comes up at 0. The
    // player has at most 2 stars, below both thresholds.
    const Case cases[] = {
        {1, -1, 0, 2}, // first scene unfinished: its next level
        {2, -1, 1, 0}, // first finished, second never played (needs 5 stars)
        {2, 1, 1, 2},
        {2, 3, 2, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.firstHighest * 10 + c.secondHighest);
        // Played appends, so the records of the previous case have to go first.
        Varnel::Data::PlayerSceneStatDataController::Instance().SetPlayedScenes({});
        Played(*first, c.firstHighest, {1});
        // A scene never played has no record, which differs from one with a record and low
        // progress.
        if (c.secondHighest >= 0)
        {
            Played(*second, c.secondHighest, {1});
        }
        manager->SetLowestUnlockedScene();
        Expect(library.scenes[static_cast<std::size_t>(c.scene)], c.level, __LINE__);
    }
}

TEST_F(LevelManagerTest, WhenEverySceneIsFinishedTheSelectionStays)
{
    Played(*first, 2, {3});
    Played(*second, 3, {3});
    Played(*third, 1, {3});
    // The records were written before this first query, so there is nothing left to select, and
    // the calls that build on the active scene must cope with null.
    EXPECT_EQ(manager->ActiveScene(), nullptr);
    EXPECT_EQ(manager->ActiveLevel(), nullptr);
    EXPECT_EQ(manager->SceneToLoad(), "");
    manager->SetScene(second, 1);
    // Finding no unfinished scene, this must leave the choice made just before untouched.
    manager->SetLowestUnlockedScene();
    Expect(second, 1, __LINE__);
}

TEST_F(LevelManagerTest, AWinMovesToTheNextLevelThenTheNextUnlockedScene)
{
    manager->SetScene(first, 1);
    // Selecting the scene may already have been announced; only the change made by SetNextLevel is
    // to be counted.
    changes = 0;
    manager->SetNextLevel();
    Expect(first, 2, __LINE__);
    EXPECT_EQ(changes, 1);

    // 3 + 2 meets the threshold of 5 exactly, so equality is enough to unlock.
    Played(*first, 2, {3, 2}); // 5 stars: the second scene opens
    manager->SetNextLevel();
    Expect(second, 0, __LINE__);
}

// No progress is recorded here, so the first scene is also the first unfinished one.
TEST_F(LevelManagerTest, AWinOnTheLastLevelOfTheLastSceneStartsOverAtTheFirst)
{
    manager->SetScene(third, 1);
    manager->SetNextLevel();
    Expect(first, 0, __LINE__);
}

TEST_F(LevelManagerTest, ALockedSuccessorFallsBackToTheFirstUnfinishedScene)
{
    // Only 4 stars: the second scene stays locked, yet it is the first unfinished one.
    Played(*first, 2, {2, 2});
    manager->SetScene(first, 2);
    manager->SetNextLevel();
    Expect(second, 0, __LINE__);

    // With an earlier scene unfinished, that one is chosen instead of the locked successor.
    Varnel::Data::PlayerSceneStatDataController::Instance().SetPlayedScenes({});
    // The record has to agree with the result: the first scene's highest index is 0, so it resumes
    // at level 1. The total of 3 stars keeps the third scene, which needs 9, locked.
    Played(*first, 0, {1});
    Played(*second, 3, {1, 1});
    manager->SetScene(second, 3);
    manager->SetNextLevel();
    Expect(first, 1, __LINE__);
}

TEST_F(LevelManagerTest, AMissingSceneFileEntryLoadsNothingAndSaysWhy)
{
    // Level 0 is the one a fresh save selects, and its new type has no entry in sceneNames.
    first->levels[0].type = Varnel::LevelType::Boss;
    Engine::LogCapture log;
    EXPECT_EQ(manager->SceneToLoad(), "");
    EXPECT_TRUE(log.Contains("No scene for Boss missions in the Aquatic world"));
}

TEST_F(LevelManagerTest, TheSecondManagerRemovesItselfAndTheFirstOutlivesSceneLoads)
{
    // Lets the first manager start and become the instance before a rival appears.
    Frame();
    Engine::GameObject* second = Engine::GameObject::Create("Another Level Manager");
    // Added without libraries, which it does not need because it has to give way to the first.
    second->AddComponent<LevelManager>();
    Frame();
    EXPECT_EQ(LevelManager::Instance(), manager);
    EXPECT_EQ(Engine::GameObject::Find("Another Level Manager"), nullptr);
    EXPECT_TRUE(manager->GetGameObject().IsPersistent());
}

// The manager comes with the menu scene; each scene has its own root announcing the save.
class LevelManagerLifeTest : public LevelCatalogueFixture
{
protected:
    // Only the menu builder creates a manager; the mission builder creates just a root. A manager
    // found after loading the mission has therefore survived the load.
    void SetUp() override
    {
        LevelCatalogueFixture::SetUp();
        first = &AddScene("first", 3);
        second = &AddScene("second", 3);
        Engine::SceneManager::Register(
            "Menu",
            [this]
            {
                Engine::GameObject::Create("Root")->AddComponent<Varnel::GameManager>();
                Engine::GameObject::Create("Level Manager")
                    ->AddConfigured<LevelManager>([&](LevelManager& m) { m.levelLibrary = &library; });
            });
        Engine::SceneManager::Register(
            "Mission", [] { Engine::GameObject::Create("Root")->AddComponent<Varnel::GameManager>(); });
    }
    // The frame after the load lets the new scene's objects start before the test looks at them.
    static void Load(const char* scene)
    {
        Engine::SceneManager::LoadScene(scene);
        Frame();
    }

    LevelScene* first = nullptr;
    LevelScene* second = nullptr;
};

TEST_F(LevelManagerLifeTest, OnlyTheFirstScenesReadySignalsReselect)
{
    Load("Menu");
    LevelManager* manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->ActiveScene(), first) << "the save was ready: selected at start";

    // Index 2 is the last of three levels, so a new selection has to move on to the second scene.
    Played(*first, 2, {3});
    Varnel::GameManager::Instance()->DataReady();
    EXPECT_EQ(manager->ActiveScene(), second);

    Load("Mission");
    // Deliberately not what a new selection would give: with the first scene finished, that would
    // be the second. An unwanted reselection therefore shows up.
    manager->SetScene(first, 1);
    // Fetched anew after each load, because each scene brings its own root.
    Varnel::GameManager::Instance()->DataReady();
    EXPECT_EQ(manager->ActiveScene(), first) << "a later scene's ready signal leaves the choice alone";

    Load("Menu"); // brings a second manager, which removes itself
    // A further frame, so the removal of the second manager has taken effect before the managers
    // are counted.
    Frame();
    EXPECT_EQ(LevelManager::Instance(), manager);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<LevelManager>().size(), 1u);
    Varnel::GameManager::Instance()->DataReady();
    EXPECT_EQ(manager->ActiveScene(), first);
    // The level is checked as well, since reselecting the same scene could still have reset it.
    EXPECT_EQ(first->CurrentLevelIndex(), 1);
}

} // namespace
} // namespace VarnelTest
