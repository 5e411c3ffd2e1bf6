// The main menu as a player uses it: taps through the input layer on the built screens.
#include <cmath>

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelManager.h"

namespace VarnelTest
{
namespace
{

// The helpers find the screen's objects by name and drive them with mouse events, so renaming an
// object in the menu breaks these tests too.
class MainMenuTest : public ScenarioFixture
{
protected:
    // A press and release over the object's centre, a frame each, as a mouse click.
    static void Tap(const Engine::GameObject& object)
    {
        // Read once, before the press: the release goes to the same point even if the object moves
        // during the frame between them.
        const glm::vec2 centre = object.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        Engine::Input::MouseMove(centre);
        Engine::Input::MouseDown(centre);
        // Press and release each get a frame of their own, so the press has been handled by the
        // time the release arrives.
        Step();
        Engine::Input::MouseUp(centre);
        Step();
    }
    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The input moves on by a sixtieth of a second before the frame runs, so 60 steps
            // stand for one second and the usual wait of 30 for half a second.
            Engine::Input::Update(1.0f / 60.0f);
            Frame();
        }
    }
    static Engine::GameObject& Named(const char* name)
    {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        // The caller needs a reference, so a failed lookup is recorded above and a new object
        // named "missing" is handed back in its place.
        return object ? *object : *Engine::GameObject::Create("missing");
    }
    static std::vector<Engine::GameObject*> Entries(const char* list)
    {
        std::vector<Engine::GameObject*> entries;
        for (Engine::Transform* child : Named(list).GetTransform().Children())
        {
            // The entry's own flag is asked, not its parents', so the answer does not hang on the
            // screen around the list being open: the tests read the list before opening it.
            if (child->Owner().ActiveSelf())
            {
                entries.push_back(&child->Owner());
            }
        }
        return entries;
    }
    static std::string TextOf(Engine::GameObject& entry, const char* child)
    {
        for (Engine::Text* text : entry.GetComponentsInChildren<Engine::Text>())
        {
            if (text->GetGameObject().Name() == child)
            {
                return text->GetText();
            }
        }
        return "<none>";
    }
};

TEST_F(MainMenuTest, ANewPlayerSeesEveryWorldWithOnlyTheFirstOpenAndPicksItFromTheList)
{
    Step(30); // the screens settle
    const std::vector<Engine::GameObject*> worlds = Entries("Available Worlds");
    // The expected count comes from the catalogue, so a new world needs no change here. ASSERT,
    // because the entries are indexed below.
    ASSERT_EQ(static_cast<int>(worlds.size()),
              Varnel::Content::LevelCatalogue::Instance().Library()->Count());
    EXPECT_TRUE(Entries("Completed Worlds").empty());
    EXPECT_FALSE(Named("Completed Title").GetComponent<Engine::Text>()->Enabled())
        << "no heading over an empty list";
    EXPECT_TRUE(worlds[0]->GetComponent<Engine::Button>()->interactable);
    EXPECT_EQ(TextOf(*worlds[0], "Mission Count"), "0 / 4");
    // The same "Stars" text has two meanings: stars earned on an open world, stars still missing
    // on a locked one.
    EXPECT_EQ(TextOf(*worlds[0], "Stars"), "0");
    EXPECT_FALSE(worlds[1]->GetComponent<Engine::Button>()->interactable);
    EXPECT_EQ(TextOf(*worlds[1], "Stars"), "4") << "stars still missing to open the second world";

    auto* worldScreen = Named("World Screen").GetComponent<Engine::AnimatedPanel>();
    Tap(Named("Selected Level"));
    Step(30);
    EXPECT_TRUE(worldScreen->IsShown());
    // The locked world has to be tapped first, since the tap on the open one closes the list.
    Tap(*worlds[1]);
    EXPECT_TRUE(worldScreen->IsShown()) << "a locked world takes no taps";
    Tap(*worlds[0]);
    Step(30);
    EXPECT_FALSE(worldScreen->IsShown());
    // This counts the mission selected, from one, not the missions done: the same world's "Mission
    // Count" above reads 0 / 4.
    EXPECT_EQ(TextOf(Named("Selected Level"), "Level Description"), "1 / 4 - EXPLORATION");
}

TEST_F(MainMenuTest, StartShowsTheLoadingPanelAtOnceAndAWonLevelShowsItsStarsBackInTheMenu)
{
    Step(5);
    Tap(Named("Start Button"));
    Step(2);
    Engine::GameObject* loading = Engine::GameObject::Find("Loading Panel");
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->ActiveInHierarchy()) << "the panel covers the fixed wait before the load";
    // With the 2 frames above this makes 120, two seconds at 60 a second. The fill may then lie
    // between 0.37 and 0.43.
    Step(118); // two seconds in: the fixed wait counts towards the bar
    const Engine::Image* meter = Named("Loading Meter").GetComponent<Engine::Image>();
    EXPECT_NEAR(meter->fillAmount, 0.4f, 0.03f);
    // The label is checked against the meter's own fill, rounded to a whole percent: 0.407 must
    // read "41%". So the two agree wherever in the tolerance the bar stands.
    EXPECT_EQ(TextOf(*loading, "Loading Label"),
              std::to_string(std::lround(meter->fillAmount * 100.0f)) + "%");

    const Varnel::AutopilotRun::Result result = Fly(0, 0);
    ASSERT_TRUE(result.won);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Scenes/Main Menu"));
    Step(30);
    // The menu was loaded anew, so its entries are looked up again.
    const std::vector<Engine::GameObject*> worlds = Entries("Available Worlds");
    ASSERT_FALSE(worlds.empty());
    EXPECT_EQ(TextOf(*worlds[0], "Mission Count"), "1 / 4");
    EXPECT_EQ(TextOf(*worlds[0], "Stars"), std::to_string(result.stars));
    // Only one level has been won, so the world's stars and the total over all worlds are the same
    // number.
    EXPECT_EQ(TextOf(Named("Main Screen"), "Star Total"), std::to_string(result.stars));
    EXPECT_EQ(TextOf(Named("Selected Level"), "Level Description"), "1 / 4 - EXPLORATION")
        << "within a run the selection stays where the player left it";
}

TEST_F(MainMenuTest, BackClosesTheSettingsOverTheWorldListFirstThenTheList)
{
    Step(30);
    auto* worldScreen = Named("World Screen").GetComponent<Engine::AnimatedPanel>();
    Tap(Named("Selected Level"));
    Step(30);
    ASSERT_TRUE(worldScreen->IsShown());
    Tap(Named("Settings Button"));
    Step(2);
    ASSERT_NE(Engine::GameObject::Find("Settings Panel"), nullptr);

    // One press of back, held for a frame. It may close one layer only, which is why both panels
    // are checked after it.
    Engine::Input::KeyDown(Engine::Key::Escape);
    Step();
    Engine::Input::KeyUp(Engine::Key::Escape);
    Step(30);
    EXPECT_EQ(Engine::GameObject::Find("Settings Panel"), nullptr) << "the settings were on top";
    EXPECT_TRUE(worldScreen->IsShown()) << "the list under them stays";

    // With the settings gone, the same key now reaches the list.
    Engine::Input::KeyDown(Engine::Key::Escape);
    Step();
    Engine::Input::KeyUp(Engine::Key::Escape);
    Step(30);
    EXPECT_FALSE(worldScreen->IsShown());
}

} // namespace
} // namespace VarnelTest
