/*
 * Drives the level selection from the catalogue to what the player sees. A level manager over the
 * fixture's library holds the active scene and level; list entries change that selection when
 * pressed, while the level button and the themed image listen for the change and refresh
 * themselves. Scenes and played records must be in place before an entry or the list is built,
 * since the texts and the sorting are worked out from them.
 */
#include <string>

#include <gtest/gtest.h>

#include "LevelCatalogueFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"
#include "game/levels/SceneThemedImage.h"
#include "game/levels/SelectScene.h"
#include "game/levels/SelectedLevelDisplayButton.h"
#include "game/levels/ShowScenes.h"

namespace VarnelTest
{
namespace
{

using Engine::GameObject;
using Varnel::LevelScene;
using Varnel::SelectScene;
using Varnel::ShowScenes;

// Entries made from small templates (a button and three labels), a level manager over the
// fixture's catalogue.
class LevelSelectionTest : public LevelCatalogueFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the manager made next is pointed at the library that
        // fixture provides.
        LevelCatalogueFixture::SetUp();
        levels = &GameObject::Create("Levels")->AddConfigured<Varnel::LevelManager>(
            [&](Varnel::LevelManager& m) { m.levelLibrary = &library; });
    }

    static Engine::Text* Label(GameObject& parent, const char* name)
    {
        return &GameObject::Create(name, &parent)->AddComponent<Engine::Text>();
    }
    // Builds the same shape for locked and unlocked entries, so only the object's name tells a
    // test which template an instance came from.
    static SelectScene* EntryTemplate(const std::string& name)
    {
        GameObject* root = GameObject::CreateTemplate(name);
        root->AddComponent<Engine::Button>();
        Engine::Text* stars = Label(*root, "Stars");
        Engine::Text* title = Label(*root, "Name");
        Engine::Text* count = Label(*root, "Count");
        return &root->AddConfigured<SelectScene>(
            [&](SelectScene& s)
            {
                s.starsToUnlock = stars;
                s.nameLabel = title;
                s.missionCount = count;
            });
    }
    // Keeps the two containers and the star label in members, so a test can inspect what the list
    // put there. The list reads the catalogue only when it builds, so scenes are added first.
    ShowScenes& MakeList()
    {
        available = GameObject::Create("Available");
        complete = GameObject::Create("Complete");
        starLabel = &GameObject::Create("Star Count")->AddComponent<Engine::Text>();
        return GameObject::Create("Show Scenes")
            ->AddConfigured<ShowScenes>(
                [&](ShowScenes& s)
                {
                    s.unlockedSceneTemplate = EntryTemplate("Unlocked Entry");
                    s.lockedSceneTemplate = EntryTemplate("Locked Entry");
                    s.availableSceneContainer = available;
                    s.completeSceneContainer = complete;
                    s.starCountLabel = starLabel;
                });
    }

    Varnel::LevelManager* levels = nullptr;
    GameObject* available = nullptr;
    GameObject* complete = nullptr;
    Engine::Text* starLabel = nullptr;
};

TEST_F(LevelSelectionTest, EachEntryShowsItsProgressAndSelectsTheNextUnplayedLevel)
{
    LevelScene& fresh = AddScene("fresh", 6);
    LevelScene& started = AddScene("started", 6);
    LevelScene& finished = AddScene("finished", 6);
    LevelScene& locked = AddScene("locked", 6, 15);
    // Levels 0 to 2 are played for 9 stars in total. The next scene is played to its last index,
    // 5, with no stars, which adds nothing to that total.
    Played(started, 2, {3, 3, 3});
    Played(finished, 5, {0});
    struct Case
    {
        LevelScene* scene;
        const char* progress;
        int level;
        const char* stars;
    };
    // Progress is the highest played index plus one, and the entry offers the level after it,
    // starting over at 0 once all are played: index 2 gives 3 / 6 and level 3, index 5 gives 6 / 6
    // and level 0. The star text has two meanings: the stars earned in that scene when it is
    // unlocked, the stars still missing when it is locked.
    const Case cases[] = {
        {&fresh, "0 / 6", 0, "0"},
        {&started, "3 / 6", 3, "9"},
        {&finished, "6 / 6", 0, "0"},
        {&locked, "0 / 6", 0, "6"}, // 15 needed, 9 earned
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scene->m_Id);
        GameObject* made = GameObject::Instantiate(EntryTemplate("Entry")->GetGameObject());
        SelectScene& entry = *made->GetComponent<SelectScene>();
        entry.SetData(c.scene);
        EXPECT_EQ(entry.missionCount->GetText(), c.progress);
        EXPECT_EQ(entry.levelIndex, c.level);
        EXPECT_EQ(entry.starsToUnlock->GetText(), c.stars);
        EXPECT_EQ(entry.nameLabel->GetText(), c.scene->Name());

        // One press must set both the active scene and that scene's level index. The locked scene
        // is pressed too, and its entry selects it like the others.
        entry.Btn()->Press();
        EXPECT_EQ(levels->ActiveScene(), c.scene);
        EXPECT_EQ(c.scene->CurrentLevelIndex(), c.level);
    }
}

TEST_F(LevelSelectionTest, TheListSortsScenesAndALaterReadySignalRebuildsItWithoutDuplicates)
{
    LevelScene& done = AddScene("done", 2);
    AddScene("open", 3);
    // The requirement is far above the 6 stars earned below, so this scene stays locked.
    AddScene("far", 3, 1500);
    Played(done, 1, {3, 3});
    ShowScenes& list = MakeList();
    list.Build();
    list.Build(); // as after a cloud load
    // The children are counted after a frame, when the entries of the earlier build have left the
    // containers; three scenes must leave three entries, not six.
    Frame();
    EXPECT_EQ(list.instances.size(), 3u);
    EXPECT_EQ(available->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(complete->GetTransform().ChildCount(), 1u);
    // A completed scene uses the unlocked template and differs only in its container. Within a
    // container the entries keep catalogue order, so "open" comes before the locked "far".
    EXPECT_EQ(complete->GetTransform().GetChild(0).Owner().Name(), "Unlocked Entry");
    EXPECT_EQ(available->GetTransform().GetChild(1).Owner().Name(), "Locked Entry");
    EXPECT_EQ(starLabel->GetText(), "6");
    // Separators go in every three digits from the right, and none in front of a number of three
    // digits or fewer.
    EXPECT_EQ(ShowScenes::FormatWhole(1234567), "1,234,567");
    EXPECT_EQ(ShowScenes::FormatWhole(999), "999");
}

TEST_F(LevelSelectionTest, TheSelectedLevelButtonFollowsTheSelection)
{
    AddScene("Coral Reef", 2);
    LevelScene& second = AddScene("Magma Gorge", 6);
    second.levels[2].type = Varnel::LevelType::Combat;
    GameObject* button = GameObject::Create("Selected Level");
    Engine::Text* number = Label(*button, "Number");
    Engine::Text* description = Label(*button, "Description");
    button->AddConfigured<Varnel::SelectedLevelDisplayButton>(
        [&](Varnel::SelectedLevelDisplayButton& b)
        {
            b.number = number;
            b.description = description;
        });
    // The first frame fills the labels without any selection being made: the first scene of the
    // catalogue at level 0 is the default. Titles and types are shown in capitals.
    Frame();
    EXPECT_EQ(number->GetText(), "CORAL REEF");
    EXPECT_EQ(description->GetText(), "1 / 2 - EXPLORATION");
    // The labels change within this call, with no frame in between. Index 2 is shown as 3, since
    // players count from one.
    levels->SetScene(&second, 2);
    EXPECT_EQ(number->GetText(), "MAGMA GORGE");
    EXPECT_EQ(description->GetText(), "3 / 6 - COMBAT");
}

TEST_F(LevelSelectionTest, AThemedImageShowsTheSelectedScenesWallpaperUntilItIsRemoved)
{
    LevelScene& aqua = AddScene("aqua", 2);
    aqua.levelSceneWallpaper = "wallpaper-aqua";
    LevelScene& lava = AddScene("lava", 2);
    lava.levelSceneWallpaper = "wallpaper-lava";
    GameObject* background = GameObject::Create("Background");
    Engine::Image& image = background->AddComponent<Engine::Image>();
    background->AddComponent<Varnel::SceneThemedImage>();
    Frame();
    EXPECT_EQ(image.sprite, "wallpaper-aqua");
    levels->SetScene(&lava, 0);
    EXPECT_EQ(image.sprite, "wallpaper-lava");
    // The count is compared with its earlier value and not with a fixed number, so other listeners
    // of the manager don't disturb the check.
    const std::size_t subscribers = levels->OnSelectedLevelChanged.Count();
    GameObject::Destroy(background);
    // The subscription is gone only once the frame has carried out the destruction.
    Frame();
    EXPECT_EQ(levels->OnSelectedLevelChanged.Count(), subscribers - 1);
    levels->SetScene(&aqua, 0); // nothing left to reach the removed image
}

} // namespace
} // namespace VarnelTest
