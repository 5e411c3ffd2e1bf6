/*
 * Assembles a mission scene in a fixed order: services, course, jet, camera, gameplay manager,
 * interface, fight and loading screen. Later steps take what earlier ones return: the cockpit
 * needs the jet, and the fight needs the course, the jet and the HUD layer. Shared assets come
 * from MissionContent, with the selected ship's stats, model and material used in place of the
 * defaults where they exist. The panel builders create widgets first and then hand pointers to
 * them to a controller component. Panels that open later are built up front and start hidden.
 */
#include "content/scenes/MissionScene.h"

#include <string>

#include "content/AudioContent.h"
#include "content/ContentLibrary.h"
#include "content/ItemCatalogue.h"
#include "content/UiPalette.h"
#include "content/course/CourseBuilder.h"
#include "content/scenes/CloudSaveStatusBuild.h"
#include "content/scenes/CockpitBuild.h"
#include "content/scenes/CombatSceneBuild.h"
#include "content/scenes/LoadingScreenBuild.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/NotificationBuild.h"
#include "content/scenes/ObjectiveRowsBuild.h"
#include "content/scenes/ProfileScenes.h"
#include "content/scenes/SceneRoot.h"
#include "content/scenes/ShopBuild.h"
#include "content/scenes/UiBuild.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/levels/LoadScene.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/levels/ResetZ.h"
#include "game/levels/SelectedLevelDisplayButton.h"
#include "game/mission/GameplayManager.h"
#include "game/mission/LevelCompletedPanel.h"
#include "game/mission/LoseGamePanel.h"
#include "game/mission/NextLevelButton.h"
#include "game/mission/ObjectiveDisplays.h"
#include "game/mission/PlayerDeathRecoverPanel.h"
#include "game/mission/ShowCompleteLevelScore.h"
#include "game/mission/ShowCompletedLevelStars.h"
#include "game/player/InputController.h"
#include "game/player/JetCamera.h"
#include "game/player/Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerShipManager.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "game/ui/BackButton.h"
#include "game/ui/PauseGame.h"
#include "game/ui/QuitGame.h"
#include "game/ui/ResumeGame.h"
#include "game/ui/StartGameButton.h"
#include "game/ui/StartGameScreen.h"
#include "game/ui/UIManager.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
// Anchors are fractions of the parent with y pointing up. Offsets from Centre may go either way,
// while offsets from Top have to be negative to stay on the screen, as in {0, -60}.
const vec2 Centre{0.5f, 0.5f};
const vec2 Top{0.5f, 1.0f};

// Behind the briefing and the mission's panels.
Engine::Color Dim()
{
    return UiPalette::Get().mission.dim;
}

// The ship the player selected in the hangar, read afresh from the save; none without a
// catalogue.
Ship* FlownShip(const MissionContent& content)
{
    if (!content.ships)
    {
        // Null is a normal result: BuildPlayer then takes the default ship's stats and model from
        // the content.
        return nullptr;
    }
    // A mission flown before the save was read must not write the default ship into a blank record.
    Ship* ship = Data::PlayerSaveDataController::Instance().Ready() ? content.ships->SelectedShip()
                                                                    : content.ships->PeekSelectedShip();
    if (ship)
    {
        // Runs before the ship is handed back, so it comes ahead of BuildPlayer's reads of the
        // stats, the model and the material.
        ship->Initialize();
    }
    return ship;
}

// The root object carries the physics, health and control components, and the visible ship hangs
// from the child pivot. The returned root is what the cockpit and the fight are built around.
Engine::GameObject* BuildPlayer(const MissionContent& content)
{
    const Ship* ship = FlownShip(content);
    Engine::GameObject* jet = Engine::GameObject::Create("Player");
    jet->SetTag("Player");
    jet->GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
    Engine::GameObject* pivot = Engine::GameObject::Create("Pivot", jet);
    jet->AddComponent<Engine::Rigidbody>();
    Engine::Collider::AddBox(*jet, {3.0f, 1.0f, 5.0f});
    jet->AddComponent<Engine::AudioSource>();
    auto& clips = jet->AddConfigured<Audio::AudioClipPlayer>(
        [](Audio::AudioClipPlayer& player)
        {
            player.playOnAwake = false;
            player.settings = AudioContent::Instance().Settings();
        });
    // Player gets a pointer to the stats inside the ship itself, so the ship catalogue has to
    // outlive the jet. Without a selected ship the pointer goes to the default stats instead.
    auto& player = jet->AddConfigured<Player>(
        [&](Player& p) { p.shipStats = ship ? &ship->stat : content.defaultShipStats; });
    player.SetMiscClipPlayer(&clips);
    jet->AddConfigured<PlayerController>(
        [&](PlayerController& controller)
        {
            // The ship manager below gets this same pivot as its holder. Both must keep sharing
            // one transform, or the controller would move something other than the model's parent.
            controller.pivot = &pivot->GetTransform();
            controller.settings = content.movement;
        });
    jet->AddConfigured<PlayerShipManager>(
        [&](PlayerShipManager& ships)
        {
            ships.holder = &pivot->GetTransform();
            // Stats and model fall back separately: a selected ship that has no model keeps its
            // own stats but flies the default model.
            ships.selectedShip = ship && ship->model ? ship->model : content.defaultShip;
        });
    jet->AddComponent<PlayerHealth>();
    jet->AddComponent<ResetZ>();
    // Asked for only after PlayerShipManager has its holder and ship, because the model comes from
    // there. With no model, no renderer on it, no selected ship or no ship material, the model
    // keeps the material it came with.
    Engine::GameObject* model = player.PlayerShip();
    Engine::MeshRenderer* renderer = model ? model->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (renderer && ship && ship->Material())
    {
        renderer->material = ship->Material();
    }
    return jet;
}

// The camera is a separate object, not a child of the jet, so JetCamera alone has to make it
// follow. The Camera component is added before the chase because the chase stores a pointer to it.
void BuildCamera(const MissionContent& content)
{
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    // Where the chase puts it behind the jet's start: the briefing pauses the clock, so the
    // camera does not move until the player flies.
    camera->GetTransform().SetPosition({0.0f, 8.5f, -11.0f});
    camera->GetTransform().SetEulerAngles({8.0f, 0.0f, 0.0f});
    Engine::Camera& view =
        camera->AddConfigured<Engine::Camera>([](Engine::Camera& c) { c.fieldOfView = 70.0f; });
    camera->AddComponent<Engine::AudioListener>();
    camera->AddConfigured<JetCamera>(
        [&](JetCamera& chase)
        {
            chase.settings = content.movement;
            chase.postProcessCamera = &view;
            chase.performanceSettings = ContentLibrary::Instance().Performance();
            // A portrait view is narrow: the camera follows most of the jet's sideways
            // travel and sits a little farther back, so the jet never leaves the screen.
            chase.horizontalMovementMinMax = {-27.0f, 27.0f};
            // This offset and the start position above belong together: the jet starts at {0, 6,
            // 0}, and adding {0, 2.5, -11} gives {0, 8.5, -11}. Change one without the other and
            // the camera jumps when the chase first moves it.
            chase.offset = {0.0f, 2.5f, -11.0f};
            chase.maxSideLag = 1.5f;
        });
    camera->AddComponent<ResetZ>();
}

// Returns its argument so that a panel can be created and hidden in one expression. Children and
// components can still be added to the hidden object afterwards.
Engine::GameObject* Hidden(Engine::GameObject* object)
{
    object->SetActive(false);
    return object;
}

// Leaves the mission for the main menu, by a tap or the back key.
void MainMenuButton(Engine::Button& button)
{
    // The click handler keeps a reference to this component. Both sit on the button's own object,
    // so the reference lasts as long as the button does.
    auto& toMenu = button.GetGameObject().AddComponent<LoadScene>();
    button.GetGameObject().AddComponent<BackButton>();
    button.onClick.Add([&toMenu] { toMenu.HandleOnClick(); });
}

// The HUD's pause button; the HUD layer is its parent.
Engine::GameObject& BuildHud(Engine::GameObject& canvas)
{
    // A clear panel that only groups the flight display. The objective meters and the pause button
    // are its children, and the fight later adds to the same layer.
    Engine::GameObject* hud = Ui::Panel(canvas, "HUD", Engine::Color::Clear());
    Engine::Text* progress = Ui::Label(*hud, "Objective Progress", Top, {400, 60}, {0, -60}, "", 40.0f);
    auto& meter = progress->GetGameObject().AddConfigured<ObjectiveSystem::ObjectiveProgressMeter>(
        [&](ObjectiveSystem::ObjectiveProgressMeter& m)
        {
            m.progressText = progress;
            // Amber, not red, while the objective is still open: nothing has gone wrong yet.
            m.failed = UiPalette::Get().mission.objectiveOpen;
        });
    // Under the main line, clear of the pause button and above the sight.
    const auto sideMeters = ObjectiveRows::BuildHudMeters(*hud, 146.0f);
    // The two kinds of meter are built first because this component only receives pointers to
    // them. It sits on the HUD object, while the main meter sits on its own label.
    hud->AddConfigured<ObjectiveSystem::GameplayObjectiveDisplay>(
        [&](ObjectiveSystem::GameplayObjectiveDisplay& d)
        {
            d.mainObjectiveDisplay = &meter;
            d.sideObjectiveDisplays = sideMeters;
        });
    Engine::Button* pause = Ui::MakeButton(*hud, "Pause Button", {1.0f, 1.0f}, {110, 80}, {-70, -60}, "II");
    // The panel to open is still unset here. BuildPausePanel looks this component up on the
    // returned button and fills in pausePanel, so the HUD has to be built before that panel.
    pause->GetGameObject().AddConfigured<PauseGame>([&](PauseGame& p) { p.pauseBtn = pause; });
    // Space and Start pause; in flight the arrows steer and Return fires, so keys never
    // bring the focus here.
    pause->navigable = false;
    return pause->GetGameObject();
}

// The boosters to buy and use, two tiles to a row from y downwards.
void BuildBoosterRows(Engine::GameObject& parent, float y)
{
    int index = 0;
    for (const auto& booster : ItemCatalogue::Instance().boosters)
    {
        // Even indexes go left and odd ones right, and the integer division moves down one row
        // after each pair. From y = -225, indexes 0 and 1 sit at -225 and indexes 2 and 3 at -375.
        // An odd number of boosters leaves the last tile alone on the left.
        const float x = index % 2 == 0 ? -165.0f : 165.0f;
        BuildBoosterTile(parent, *booster, {x, y - 150.0f * static_cast<float>(index / 2)});
        ++index;
    }
}

// Unlike the other full-screen panels here, the briefing is not hidden when built, so it is what
// the player meets first. Its texts start empty and are passed to SelectedLevelDisplayButton,
// ObjectiveTargetDisplay and StartGameScreen.
void BuildBriefing(Engine::GameObject& canvas)
{
    Engine::GameObject* briefing = Ui::Panel(canvas, "Briefing", Dim());
    Ui::Label(*briefing, "Briefing Title", Top, {600, 80}, {0, -195}, "MISSION BRIEFING", 52.0f);
    Engine::Text* world = Ui::Label(*briefing, "Briefing World", Centre, {600, 56}, {0, 315}, "", 40.0f);
    Engine::Text* level = Ui::Label(*briefing, "Briefing Level", Centre, {600, 40}, {0, 268}, "", 28.0f);
    level->color = UiPalette::Get().mission.briefingLevel;
    briefing->AddConfigured<SelectedLevelDisplayButton>(
        [&](SelectedLevelDisplayButton& display)
        {
            display.number = world;
            display.description = level;
        });
    Engine::Text* target = Ui::Label(*briefing, "Main Objective", Centre, {640, 70}, {0, 200}, "", 40.0f);
    auto& display = target->GetGameObject().AddConfigured<ObjectiveSystem::ObjectiveTargetDisplay>(
        [&](ObjectiveSystem::ObjectiveTargetDisplay& d) { d.targetText = target; });
    Engine::Text* description = Ui::Label(*briefing, "Description", Centre, {640, 90}, {0, 125}, "", 30.0f);
    Engine::Text* heading =
        Ui::Label(*briefing, "Side Objectives Heading", Centre, {560, 40}, {0, 45}, "FOR MORE STARS", 26.0f);
    heading->color = UiPalette::Get().mission.briefingLevel;
    const auto sideTargets = ObjectiveRows::BuildBriefingTargets(*briefing, 0.0f);
    Engine::Text* booster = Ui::Label(*briefing, "Booster Reset", Centre, {640, 50}, {0, -135}, "", 28.0f);
    // Added after all the texts and target rows exist, since it takes pointers to them. The main
    // objective goes in as the display component, not as the raw label.
    briefing->AddConfigured<StartGameScreen>(
        [&](StartGameScreen& screen)
        {
            screen.mainObjectiveDisplay = &display;
            screen.sideObjectiveDisplays = sideTargets;
            screen.sideObjectivesHeading = &heading->GetGameObject();
            screen.mainObjectiveDescription = description;
            screen.boosterResetTime = booster;
        });
    // Below the side objectives' rows and the booster price line.
    BuildBoosterRows(*briefing, -225.0f);
    BuildBalanceBar(*briefing);
    Engine::Button* start = Ui::MakeButton(*briefing, "Briefing Start", Centre, {360, 110}, {0, -505}, "FLY");
    // Puts the keyboard or gamepad focus on FLY when the briefing shows, so the mission can be
    // started without a pointer.
    start->firstFocus = true;
    start->GetGameObject().AddComponent<ResumeGame>();
    // Starting takes two independent steps on one button: ResumeGame deals with the clock, and
    // this handler takes the briefing away. Dropping the handler would leave the briefing covering
    // the flight.
    start->onClick.Add([briefing] { briefing->SetActive(false); });
    // Not flying after all: back is where the mission was chosen.
    MainMenuButton(*Ui::BackArrow(*briefing, "Briefing Back"));
}

// Must run after BuildHud, because the finished panel is attached to the PauseGame component on
// the button built there.
void BuildPausePanel(Engine::GameObject& canvas, Engine::GameObject& pauseButton)
{
    Engine::GameObject* panel = Hidden(Ui::Panel(canvas, "Pause Panel", Dim()));
    Ui::Animated(*panel);
    Ui::Label(*panel, "Paused", Centre, {600, 90}, {0, 240}, "PAUSED", 60.0f);
    Engine::Button* resume = Ui::MakeButton(*panel, "Resume", Centre, {360, 110}, {0, 40}, "RESUME");
    resume->GetGameObject().AddComponent<ResumeGame>();
    // Gives the back key to Resume, so pressing back in the pause panel returns to the flight and
    // does not leave the mission.
    resume->GetGameObject().AddComponent<BackButton>();
    Engine::Button* menu = Ui::MakeButton(*panel, "Main Menu", Centre, {360, 110}, {0, -110}, "MAIN MENU");
    // Wired by hand and not through MainMenuButton, which would add a second BackButton to this
    // panel and compete with Resume for the back key.
    auto& toMenu = menu->GetGameObject().AddComponent<LoadScene>();
    menu->onClick.Add([&toMenu] { toMenu.HandleOnClick(); });
    Engine::Button* quit = Ui::MakeButton(*panel, "Quit", Centre, {360, 110}, {0, -260}, "QUIT");
    quit->GetGameObject().AddComponent<QuitGame>();
    BuildBoosterRows(*panel, -390.0f);
    // The pause opens the panel and any resume closes it, so it always shows the clock's state.
    if (PauseGame* pause = pauseButton.GetComponent<PauseGame>())
    {
        // Without this link the panel would stay hidden when the player pauses, since nothing else
        // in this scene is given a pointer to it.
        pause->pausePanel = panel;
    }
}

// The holder stays active while both of its panels start hidden. The recovery component sits on
// the holder so that it can run and open a panel; on a hidden panel it would be inactive itself.
void BuildDeathPanels(Engine::GameObject& canvas, const MissionContent& content)
{
    Engine::GameObject* holder = Ui::Panel(canvas, "Death Panels", Engine::Color::Clear());
    Engine::GameObject* revive = Hidden(Ui::Panel(*holder, "Revive Panel", Dim()));
    Ui::Animated(*revive);
    Ui::Label(*revive, "Revive Title", Centre, {600, 90}, {0, 260}, "SHIP DESTROYED", 52.0f);
    Engine::Image* meter =
        Ui::Box(*revive, "Revive Meter", Centre, {480, 24}, {0, 160}, Engine::Color::Yellow());
    Engine::Button* watch =
        Ui::MakeButton(*revive, "Revive Advert", Centre, {420, 130}, {0, 40}, "FIX SHIP\n(WATCH AD)");
    // The label is left empty on purpose: the text child is handed to PlayerDeathRecoverPanel
    // below as reviveCost, next to the coin unit the revival is paid in.
    Engine::Button* pay = Ui::MakeButton(*revive, "Revive Currency", Centre, {420, 130}, {0, -110}, "");
    Engine::Button* giveUp = Ui::MakeButton(*revive, "Give Up", Centre, {360, 100}, {0, -260}, "GIVE UP");
    Engine::GameObject* endLevel = Hidden(Ui::Panel(*holder, "End Level Panel", Dim()));
    Ui::Animated(*endLevel);
    Ui::Label(*endLevel, "End Title", Centre, {600, 90}, {0, 200}, "MISSION FAILED", 56.0f);
    Engine::Text* suggestion = Ui::Label(*endLevel, "Suggestion", Centre, {600, 60}, {0, 110}, "", 34.0f);
    endLevel->AddConfigured<LoseGamePanel>([&](LoseGamePanel& lose) { lose.message = suggestion; });
    Engine::Button* retry = Ui::MakeButton(*endLevel, "Retry", Centre, {360, 110}, {0, 0}, "RETRY");
    retry->GetGameObject().AddComponent<StartGameButton>();
    Engine::Button* quit = Ui::MakeButton(*endLevel, "End Quit", Centre, {360, 110}, {0, -160}, "QUIT");
    quit->GetGameObject().AddComponent<QuitGame>();
    // Also claims the back key, so back on the failure panel goes to the main menu. The revive
    // panel has no such button and leaves the back key alone.
    MainMenuButton(*Ui::MakeButton(*endLevel, "End Main Menu", Centre, {360, 110}, {0, -310}, "MAIN MENU"));
    // The revive panel is already hidden at this point, so the search has to include inactive
    // objects to find the button's label.
    Engine::Text* cost = pay->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    auto& panel = holder->AddConfigured<PlayerDeathRecoverPanel>(
        [&](PlayerDeathRecoverPanel& p)
        {
            p.revivePanel = revive;
            p.reviveMeter = meter;
            p.endLevelPanel = endLevel;
            p.reviveCost = cost;
            p.unit = content.coins;
        });
    // The three choices are wired last because they call the component created just above. It sits
    // on the holder, the ancestor of these buttons, so the captured reference stays valid as long
    // as they exist.
    watch->onClick.Add([&panel] { panel.ReviveWithAds(); });
    pay->onClick.Add([&panel] { panel.ReviveWithCurrency(); });
    giveUp->onClick.Add([&panel] { panel.GiveUp(); });
}

// Uses the same arrangement as the death panels: an active, clear holder carries the controller,
// and the visible panel under it starts hidden.
void BuildCompletedPanel(Engine::GameObject& canvas)
{
    Engine::GameObject* holder = Ui::Panel(canvas, "Completed Holder", Engine::Color::Clear());
    Engine::GameObject* panel = Hidden(Ui::Panel(*holder, "Level Completed Panel", Dim()));
    Ui::Animated(*panel);
    Ui::Label(*panel, "Completed Title", Centre, {600, 90}, {0, 370}, "MISSION COMPLETE", 56.0f);
    Engine::GameObject* stars = Ui::Panel(*panel, "Stars", Engine::Color::Clear());
    std::vector<Engine::GameObject*> markers;
    for (int i = 0; i < 3; ++i)
    {
        // The x offsets come out as -120, 0 and 120, which leaves 30 between stars 90 wide. The
        // markers start hidden and are stored from left to right, so index 0 is the leftmost star.
        Engine::Image* star = Ui::Box(*stars, "Star " + std::to_string(i + 1), Centre, {90, 90},
                                      {static_cast<float>(-120 + 120 * i), 235}, Engine::Color::Yellow());
        star->sprite = "star";
        markers.push_back(Hidden(&star->GetGameObject()));
    }
    stars->AddConfigured<ShowCompletedLevelStars>([&](ShowCompletedLevelStars& s)
                                                  { s.starsMarkers = markers; });
    Engine::Text* paid = Ui::Label(*panel, "Reward Paid", Centre, {600, 40}, {0, 302}, "", 30.0f);
    Engine::Text* score = Ui::Label(*panel, "Score", Centre, {600, 80}, {0, 140}, "", 52.0f);
    score->GetGameObject().AddConfigured<ShowCompleteLevelScore>([&](ShowCompleteLevelScore& s)
                                                                 { s.scoreCount = score; });
    // The main objective and every side objective, each ticked or crossed.
    ObjectiveSystem::ObjectiveCompleteDisplay* mainResult =
        ObjectiveRows::BuildResult(*panel, "Main Result", 65.0f);
    std::vector<ObjectiveSystem::ObjectiveCompleteDisplay*> sideResults;
    for (int i = 0; i < ObjectiveRows::SideRowCount; ++i)
    {
        // Rows are 45 apart and carry on from the main result at 65: the first side row is at 20,
        // the second at -25, the third at -70. More rows would run down towards the Next button
        // centred at -175.
        sideResults.push_back(ObjectiveRows::BuildResult(
            *panel, ("Side Result " + std::to_string(i + 1)).c_str(), 20.0f - 45.0f * static_cast<float>(i)));
    }
    Engine::Button* next = Ui::MakeButton(*panel, "Next Level", Centre, {360, 110}, {0, -175}, "NEXT");
    // Next takes the focus, so confirming right after a win moves on and does not replay the
    // level.
    next->firstFocus = true;
    next->GetGameObject().AddComponent<NextLevelButton>();
    Engine::Button* replay = Ui::MakeButton(*panel, "Replay", Centre, {360, 100}, {0, -300}, "REPLAY");
    replay->GetGameObject().AddComponent<StartGameButton>();
    MainMenuButton(
        *Ui::MakeButton(*panel, "Completed Main Menu", Centre, {360, 100}, {0, -420}, "MAIN MENU"));
    // Receives the result rows in display order, main objective apart from the side ones, so the
    // order of sideResults has to match the rows on the screen.
    holder->AddConfigured<LevelCompletedPanel>(
        [&](LevelCompletedPanel& p)
        {
            p.gameCompletePanel = panel;
            p.mainObjectiveDisplay = mainResult;
            p.sideObjectiveDisplays = sideResults;
            p.rewardText = paid;
        });
}

// The HUD layer, where the fight puts its sight.
Engine::GameObject* BuildInterface(const MissionContent& content, Engine::GameObject& jet)
{
    Engine::GameObject* canvas = Ui::Canvas("Mission Canvas", 10);
    // Created before the panels because the currency panels and the notifier take it as an
    // argument. Its clip player has to be set by then, since BuildNotifier copies that pointer.
    UIManager& ui =
        canvas->AddConfigured<UIManager>([](UIManager& u) { u.uIClipPlayer = SceneInterfacePlayer(); });
    Engine::GameObject& pauseButton = BuildHud(*canvas);
    // Before the panels: a canvas draws in hierarchy order, so every panel covers the cockpit.
    BuildCockpit(*canvas, jet);
    // From here on the call order is also the stacking order: the briefing covers the pause and
    // result panels, and the notifier comes last so that its cards appear over the rest.
    BuildDeathPanels(*canvas, content);
    BuildCompletedPanel(*canvas);
    BuildPausePanel(*canvas, pauseButton);
    BuildBriefing(*canvas);
    BuildRateUsCard(*canvas);
    BuildBuyCurrencyPanels(*canvas, ui, true);
    BuildStoreDialog(*canvas);
    BuildCloudSaveStatus(*canvas);
    BuildNotifier(*canvas, ui);
    // The pause button is a direct child of the HUD, so its parent is the layer the fight needs.
    // Moving the button into a nested group would hand the fight the wrong object.
    return pauseButton.Parent();
}
} // namespace

// The two arguments act in different places: world chooses the course, while type goes only to the
// combat builder.
void BuildMissionScene(LevelSceneType world, LevelType type)
{
    BuildSceneRoot();
    const MissionContent& content = MissionContent::Get();
    Engine::GameObject* services = Engine::GameObject::Create("Mission Services");
    services->AddConfigured<MoneyManager>([](MoneyManager& money) { ConfigureMoneyManager(money); });
    services->AddComponent<RemoteSettingsManager>();
    services->AddComponent<InputController>();
    // Kept until the end of the function because the fight is laid out from the same course.
    const Course course = BuildCourse(world);
    Engine::GameObject* jet = BuildPlayer(content);
    BuildCamera(content);
    Engine::GameObject* gameplay = Engine::GameObject::Create("Gameplay Manager");
    gameplay->AddConfigured<GameplayManager>(
        [&](GameplayManager& g)
        {
            g.settings = content.gameSettings;
            // Peeking is enough for a title and leaves the save alone; BuildPlayer has already
            // made the proper selection. With no catalogue or no selected ship the title is an
            // empty string.
            const Ship* flown = content.ships ? content.ships->PeekSelectedShip() : nullptr;
            g.shipTitle = flown ? flown->title : std::string();
        });
    // Has to come after the jet, which the cockpit reads, and before the fight, which puts its
    // sight on the returned layer.
    Engine::GameObject* hud = BuildInterface(content, *jet);
    BuildCombat(type, course, *jet, *hud, content);
    BuildLoadingScreen();
}

} // namespace Varnel::Content
