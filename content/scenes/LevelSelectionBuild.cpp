/*
 * Assembles the main screen and the world list as two sibling panels of one canvas and joins them
 * with click handlers. BuildEntryPrototype makes the two entries that ShowScenes receives as
 * templates, together with the two list containers, the star label and both panels. The
 * selected-mission button swaps the panels directly, while the back button goes through
 * ShowScenes. Two small components work at run time: one rewrites the star total when the game
 * root reports ready, the other shows a heading according to the active children of a list.
 */
#include "content/scenes/LevelSelectionBuild.h"

#include "content/UiPalette.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalList.h"
#include "game/core/GameManager.h"
#include "game/data/PlayerSceneStatDataController.h"
#include "game/levels/SelectScene.h"
#include "game/levels/SelectedLevelDisplayButton.h"
#include "game/levels/ShowScenes.h"
#include "game/ui/BackButton.h"
#include "game/ui/StartGameButton.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};
const vec2 Left{0.0f, 0.5f};
const vec2 Right{1.0f, 0.5f};
constexpr float EntryHeight = 120.0f;

// The player's total stars on the main screen, current from the first read of the save on.
class StarTotalLabel : public Engine::Component
{
public:
    // Refreshes at once, which covers a root that was ready before this label started, and then
    // again on OnReady, which covers a save that is read later.
    void Start() override
    {
        m_Text = GetGameObject().GetComponent<Engine::Text>();
        Refresh();
        if (GameManager* root = GameManager::Instance())
        {
            // The handler captures this, so it is registered with this as its owner and OnDestroy
            // removes it by the same key. Otherwise the root could call into a destroyed label.
            root->OnReady.Add([this] { Refresh(); }, this);
        }
    }
    void OnDestroy() override
    {
        if (GameManager* root = GameManager::Instance())
        {
            root->OnReady.RemoveOwner(this);
        }
    }

private:
    void Refresh()
    {
        if (m_Text)
        {
            m_Text->SetText(
                ShowScenes::FormatWhole(Data::PlayerSceneStatDataController::Instance().TotalStars()));
        }
    }
    // Found in Start on the same object; while it is null, Refresh does nothing.
    Engine::Text* m_Text = nullptr;
};

// Makes an initially empty label at the parent's left edge. Wrapping is off, so a long name stays
// on one line instead of running into the line below.
Engine::Text* LeftLabel(Engine::GameObject& parent, const char* name, vec2 size, vec2 position,
                        float fontSize)
{
    Engine::Text* label = Ui::Label(parent, name, Left, size, position, "", fontSize);
    label->alignment = Engine::TextAlignment::MiddleLeft;
    label->wrap = false;
    return label;
}

Engine::Image* Icon(Engine::GameObject& parent, const char* name, const char* sprite, vec2 anchor, vec2 size,
                    vec2 position, Engine::Color color)
{
    Engine::Image* icon = Ui::Box(parent, name, anchor, size, position, color);
    icon->sprite = sprite;
    return icon;
}

// One world entry, as the list copies it: shade swatch, name, levels done, stars. A locked
// entry shows a padlock over the swatch and the stars still missing, and takes no taps.
SelectScene* BuildEntryPrototype(Engine::GameObject& holder, bool locked)
{
    // The offsets in an entry fit together with each pivot at its anchor. Across the 620 width,
    // the swatch covers 14 to 110, the name 134 to 464, the star 480 to 524 and the number 530 to
    // 600. Widening one of them means moving its neighbours.
    const UiPalette::LevelSelection& colours = UiPalette::Get().levelSelection;
    Engine::Button* button =
        Ui::MakeButton(holder, locked ? "Locked World" : "World", Centre, {620, EntryHeight}, {0, 0}, "");
    Engine::GameObject& entry = button->GetGameObject();
    if (locked)
    {
        button->interactable = false;
        entry.GetComponent<Engine::Image>()->color = colours.lockedWorld;
    }
    Engine::Image* swatch = Ui::Box(entry, "Wallpaper", Left, {96, 96}, {14, 0}, Engine::Color::White());
    swatch->cornerRadius = 14.0f;
    if (locked)
    {
        // Centred on the swatch: 34 + 56/2 and 14 + 96/2 both give 62. It is made after the swatch
        // so that it lies on top.
        Icon(entry, "Lock", "lock", Left, {56, 56}, {34, 0}, colours.lock);
    }
    Engine::Text* name = LeftLabel(entry, "Name", {330, 50}, {134, 20}, 36.0f);
    Engine::Text* count = LeftLabel(entry, "Mission Count", {330, 40}, {134, -26}, 26.0f);
    count->color = colours.muted;
    // A locked entry's star is muted because its number counts stars still missing, not stars
    // earned.
    Icon(entry, "Star", "star", Right, {44, 44}, {-96, 0}, locked ? colours.muted : colours.star);
    Engine::Text* stars = Ui::Label(entry, "Stars", Right, {70, 50}, {-20, 0}, "", 34.0f);
    stars->alignment = Engine::TextAlignment::MiddleRight;
    return &entry.AddConfigured<SelectScene>(
        [&](SelectScene& select)
        {
            select.wallpaper = swatch;
            select.nameLabel = name;
            select.missionCount = count;
            select.starsToUnlock = stars;
            select.button = button;
        });
}

// A list's heading, drawn only while the list has entries.
class ListHeading : public Engine::Component
{
public:
    const Engine::GameObject* list = nullptr;

    // Polls the list every frame, so whoever fills or empties it need not tell the heading. An
    // empty list, or one whose children are all inactive, hides it.
    void LateUpdate() override
    {
        Engine::Text* heading = GetGameObject().GetComponent<Engine::Text>();
        if (!heading || !list)
        {
            return;
        }
        bool any = false;
        for (const Engine::Transform* child : list->GetTransform().Children())
        {
            // ActiveSelf reads the child's own flag, so the result does not depend on whether the
            // world screen itself is open.
            any = any || child->Owner().ActiveSelf();
        }
        if (heading->Enabled() != any)
        {
            // Switches the Text and not its object, because this component sits on that same
            // object and has to turn the heading back on later.
            heading->SetEnabled(any);
        }
    }
};

Engine::GameObject* List(Engine::GameObject& parent, const char* name, vec2 size, vec2 position)
{
    Engine::GameObject* list = Engine::GameObject::Create(name, &parent);
    list->AddComponent<Engine::RectTransform>().Place(Centre, size, position);
    list->AddConfigured<Engine::VerticalList>([](Engine::VerticalList& l) { l.spacing = 14.0f; });
    return list;
}

Engine::AnimatedPanel& Screen(Engine::GameObject& panel, bool shown)
{
    return panel.AddConfigured<Engine::AnimatedPanel>([shown](Engine::AnimatedPanel& p)
                                                      { p.startShown = shown; });
}

// labelOffset: from the icon to the number, which depends on the anchor's pivot.
Engine::Text* StarTotal(Engine::GameObject& parent, vec2 anchor, vec2 position, float labelOffset)
{
    // The number must clear the icon under either pivot. With a left pivot at x 50 the icon ends
    // at 102 and the label, offset by 66, starts at 116. With a centred pivot at -40 the icon ends
    // at -14 and the label, offset by 106 and 140 wide, starts at -4.
    Icon(parent, "Star Total Icon", "star", anchor, {52, 52}, position, UiPalette::Get().levelSelection.star);
    Engine::Text* total =
        Ui::Label(parent, "Star Total", anchor, {140, 56}, position + vec2(labelOffset, 0), "0", 42.0f);
    total->alignment = Engine::TextAlignment::MiddleLeft;
    return total;
}
} // namespace

void BuildLevelSelection(Engine::GameObject& canvas)
{
    // BuildShopButton in the menu scene finds this panel by the name "Main Screen", so the two
    // strings must stay the same. The clear colour leaves the backdrop visible behind it.
    Engine::GameObject* mainScreen = Ui::Panel(canvas, "Main Screen", Engine::Color::Clear());
    Engine::AnimatedPanel& mainUI = Screen(*mainScreen, true);
    Engine::Button* selected =
        Ui::MakeButton(*mainScreen, "Selected Level", Centre, {560, 150}, {0, -250}, "");
    Engine::Text* scene =
        Ui::Label(selected->GetGameObject(), "Scene Name", Centre, {520, 56}, {0, 24}, "", 42.0f);
    Engine::Text* level =
        Ui::Label(selected->GetGameObject(), "Level Description", Centre, {520, 40}, {0, -32}, "", 28.0f);
    level->color = UiPalette::Get().levelSelection.muted;
    selected->GetGameObject().AddConfigured<SelectedLevelDisplayButton>(
        [&](SelectedLevelDisplayButton& display)
        {
            // The field called number receives the scene name label, and description the line
            // below it.
            display.number = scene;
            display.description = level;
        });
    Engine::Button* start =
        Ui::MakeButton(*mainScreen, "Start Button", Centre, {420, 120}, {0, -440}, "START");
    start->firstFocus = true;
    start->GetGameObject().AddComponent<StartGameButton>();
    Engine::Text* mainStars = StarTotal(*mainScreen, {0.0f, 1.0f}, {50, -54}, 66.0f);
    Ui::Label(*mainScreen, "Title", {0.5f, 1.0f}, {640, 120}, {0, -140}, "VARNEL", 96.0f);

    Engine::GameObject* worldScreen =
        Ui::Panel(canvas, "World Screen", UiPalette::Get().levelSelection.worldScreen);
    Engine::AnimatedPanel& levelUI = Screen(*worldScreen, false);
    Ui::Label(*worldScreen, "World Title", {0.5f, 1.0f}, {600, 70}, {0, -180}, "SELECT WORLD", 48.0f);
    Engine::Text* listStars = StarTotal(*worldScreen, {0.5f, 1.0f}, {-40, -260}, 106.0f);
    // Room for five entries: 5 * 120 + 4 * 14 = 656 of 660. The column is stacked by hand: this
    // list spans 325 to -335, the heading -343 to -387 and the completed list -395 to -625, so a
    // new height here shifts everything below.
    Engine::GameObject* available = List(*worldScreen, "Available Worlds", {620, 660}, {0, -5});
    Engine::Text* completedTitle =
        Ui::Label(*worldScreen, "Completed Title", Centre, {600, 44}, {0, -365}, "COMPLETED", 28.0f);
    completedTitle->color = UiPalette::Get().levelSelection.muted;
    Engine::GameObject* completed = List(*worldScreen, "Completed Worlds", {620, 230}, {0, -510});
    completedTitle->GetGameObject().AddConfigured<ListHeading>([&](ListHeading& h) { h.list = completed; });
    Engine::Button* back = Ui::BackArrow(*worldScreen, "World Back");
    back->GetGameObject().AddComponent<BackButton>();

    // The entries are copied from these; they never show themselves.
    Engine::GameObject* prototypes = Engine::GameObject::Create("World Entry Prototypes", &canvas);
    prototypes->AddComponent<Engine::RectTransform>().Stretch();
    // Switched off before the entries are built beneath it, so neither prototype is active in the
    // scene even briefly. The entries' own active flags are not changed here.
    prototypes->SetActive(false);
    SelectScene* unlocked = BuildEntryPrototype(*prototypes, false);
    SelectScene* locked = BuildEntryPrototype(*prototypes, true);

    auto& show = worldScreen->AddConfigured<ShowScenes>(
        [&](ShowScenes& s)
        {
            s.unlockedSceneTemplate = unlocked;
            s.lockedSceneTemplate = locked;
            s.availableSceneContainer = available;
            s.completeSceneContainer = completed;
            s.starCountLabel = listStars;
            s.mainUI = &mainUI;
            s.levelUI = &levelUI;
        });
    // The click handler runs long after this function has returned, so it holds plain pointers by
    // value rather than references to locals.
    Engine::AnimatedPanel* mainPanel = &mainUI;
    Engine::AnimatedPanel* worldPanel = &levelUI;
    selected->onClick.Add(
        [mainPanel, worldPanel]
        {
            mainPanel->Hide();
            worldPanel->Show();
        });
    // show refers to a component on the world screen, not to a local object, so the handler can
    // use it for as long as that screen exists.
    back->onClick.Add([&show] { show.HandleOnClickSceneButton(); });
    // Must go on the label's own object, because StarTotalLabel looks for the Text beside it. The
    // world list's total gets no such component; ShowScenes holds that label instead.
    mainStars->GetGameObject().AddComponent<StarTotalLabel>();
}

} // namespace Varnel::Content
