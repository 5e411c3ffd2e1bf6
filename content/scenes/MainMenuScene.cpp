/*
 * Builds the main menu: scene root and clock first, then the level manager and the 3D backdrop,
 * then the services, and last the canvas that the Build functions fill one after another. Later
 * parts of the canvas lie over earlier ones, so the call order in BuildMainMenuScene is also the
 * stacking order. Some calls depend on earlier ones as well: the shop button looks up a panel made
 * by BuildLevelSelection, and the currency panels and the notifier take the UIManager created with
 * the canvas.
 */
#include <memory>

#include "content/ContentLibrary.h"
#include "content/UiPalette.h"
#include "content/course/LevelCatalogue.h"
#include "content/scenes/CloudSaveStatusBuild.h"
#include "content/scenes/LevelSelectionBuild.h"
#include "content/scenes/LoadingScreenBuild.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/NotificationBuild.h"
#include "content/scenes/ProfileScenes.h"
#include "content/scenes/SceneRoot.h"
#include "content/scenes/SettingsScreen.h"
#include "content/scenes/ShopBuild.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/economy/MoneyManager.h"
#include "game/levels/LoadScene.h"
#include "game/player/InputController.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "game/ui/BackButton.h"
#include "game/ui/DailyRewardLine.h"
#include "game/ui/GoogleDriveLoader.h"
#include "game/ui/UIManager.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};

// A gear button in the corner opens and closes the settings screen.
void BuildSettings(Engine::GameObject& canvas)
{
    const SettingsScreen::Built screen = SettingsScreen::Build(canvas, RunSettingsManager());
    // Without a settings screen there is nothing to open, so the gear button is left out too.
    if (!screen.root)
    {
        return;
    }
    screen.root->SetActive(false);
    // Made after the settings screen, so the gear lies over it and can also close it.
    Engine::Button* open =
        Ui::MakeButton(canvas, "Settings Button", {1.0f, 1.0f}, {110, 110}, {-80, -80}, "");
    if (Engine::Image* icon =
            Ui::Box(open->GetGameObject(), "Gear", {0.5f, 0.5f}, {70, 70}, {0, 0}, Engine::Color::White()))
    {
        icon->sprite = "gear";
        // The icon covers much of the button, so it must not take the taps meant for the button
        // underneath.
        icon->raycastTarget = false;
    }
    // Both handlers outlive the local screen value, so they capture a copy of its root pointer.
    Engine::GameObject* root = screen.root;
    open->onClick.Add([root] { root->SetActive(!root->ActiveSelf()); });
    Engine::Button* back = Ui::BackArrow(*root, "Settings Back");
    back->GetGameObject().AddComponent<BackButton>();
    back->onClick.Add([root] { root->SetActive(false); });
}

// Spins the menu's jet slowly on its stand.
class Turntable : public Engine::Component
{
public:
    // At 20 degrees a second a full turn takes 18 seconds.
    float degreesPerSecond = 20.0f;
    void Update() override
    {
        // Unscaled time, so the jet turns at the same speed whatever the game clock does.
        GetTransform().Rotate({0.0f, degreesPerSecond * Engine::Time::UnscaledDeltaTime(), 0.0f});
    }
};

// Behind the menu: an evening sky and the player's jet turning on a stand.
void BuildBackdrop()
{
    // The sky material belongs to the content library and is reused each time the menu is built.
    // The generation stored beside it tells whether the pointer still belongs to the current
    // content; when the number differs, a new material is added instead of using the old pointer.
    static Engine::Material* sky = nullptr;
    static std::uint64_t skyGeneration = ~0ull;
    ContentLibrary& content = ContentLibrary::Instance();
    if (!sky || skyGeneration != content.Generation())
    {
        sky = &content.Add(std::make_unique<Engine::Material>("Sky"));
        sky->SetColor("_Color", Engine::Color(0.36f, 0.52f, 0.86f));
        skyGeneration = content.Generation();
    }
    Engine::RenderSettings::SetSkybox(sky);
    Engine::RenderSettings::fog = false;
    Engine::GameObject* camera = Engine::GameObject::Create("Menu Camera");
    camera->GetTransform().SetPosition({0.0f, 2.5f, -26.0f});
    camera->GetTransform().SetEulerAngles({8.0f, 0.0f, 0.0f});
    camera->AddConfigured<Engine::Camera>([](Engine::Camera& c) { c.fieldOfView = 50.0f; });
    Engine::GameObject* sun = Engine::GameObject::Create("Menu Sun");
    sun->GetTransform().SetEulerAngles({40.0f, -35.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    const MissionContent& mission = MissionContent::Get();
    Ship* selected = mission.ships ? mission.ships->PeekSelectedShip() : nullptr;
    if (selected)
    {
        // Runs before the ship's model and material are read below.
        selected->Initialize();
    }
    // The default ship stands in when there is no ship library, no selected ship, or a selected
    // ship without a model. If that is missing too, the stand is not built at all.
    const Engine::GameObject* ship = selected && selected->model ? selected->model : mission.defaultShip;
    if (ship)
    {
        Engine::GameObject* stand = Engine::GameObject::Create("Jet Stand");
        stand->GetTransform().SetPosition({0.0f, -1.5f, 0.0f});
        stand->AddComponent<Turntable>();
        // The jet is a child of the stand, so the turntable rotates the stand and the jet follows.
        // With its local position at zero it turns about its own origin.
        Engine::GameObject* jet = Engine::GameObject::Instantiate(*ship, stand);
        jet->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The copy is switched on explicitly, so it shows even if the object it was made from is
        // inactive.
        jet->SetActive(true);
        Engine::MeshRenderer* renderer = jet->GetComponent<Engine::MeshRenderer>();
        // The selected ship's material goes on whichever model was chosen, the default one
        // included. Without one, the model keeps its own material.
        if (renderer && selected && selected->Material())
        {
            renderer->material = selected->Material();
        }
    }
}

// Before the world list, which covers it while open.
void BuildHangarButton(Engine::GameObject& canvas)
{
    Engine::Button* hangar =
        Ui::MakeButton(canvas, "Hangar Button", Centre, {290, 84}, {-160, -565}, "HANGAR");
    auto& load = hangar->GetGameObject().AddConfigured<LoadScene>([](LoadScene& l)
                                                                  { l.sceneName = SceneNames::Hangar; });
    // load refers to the component on the button's own object, so the handler and the component it
    // calls share one owner.
    hangar->onClick.Add([&load] { load.HandleOnClick(); });
}

// On the menu's main screen, so it goes with it when the world list opens.
void BuildShopButton(Engine::GameObject& canvas)
{
    // Found by name, so BuildLevelSelection must have run first. If the panel is not found, the
    // button goes on the canvas and no longer hides with the main screen.
    Engine::GameObject* mainScreen = Engine::GameObject::Find("Main Screen");
    // Pairs with the hangar button: 290 wide at -160 and 160, they span -305 to -15 and 15 to 305,
    // leaving a gap of 30 in the middle.
    Engine::Button* shop = Ui::MakeButton(mainScreen ? *mainScreen : canvas, "Shop Button", Centre, {290, 84},
                                          {160, -565}, "SHOP");
    LoadSceneOnClick(*shop, SceneNames::Shop);
}

// Under the title, in the open sky above the jet.
void BuildDailyRewardLine(Engine::GameObject& canvas)
{
    Engine::GameObject* holder = Ui::Panel(canvas, "Daily Reward", Engine::Color::Clear());
    Engine::Text* line =
        Ui::Label(*holder, "Daily Reward Line", {0.5f, 1.0f}, {700, 44}, {0, -290}, "", 32.0f);
    holder->AddConfigured<DailyRewardLine>([&](DailyRewardLine& daily) { daily.label = line; });
}

void BuildSignInOverlay(Engine::GameObject& canvas)
{
    Engine::GameObject* holder = Ui::Panel(canvas, "Sign In Holder", Engine::Color::Clear());
    Engine::GameObject* overlay =
        Ui::Panel(*holder, "Sign In Overlay", UiPalette::Get().mainMenu.signInOverlay);
    Engine::Text* message = Ui::Label(*overlay, "Sign In Message", Centre, {660, 120}, {0, 80}, "", 34.0f);
    Engine::Button* signIn =
        Ui::MakeButton(*overlay, "Sign In Button", Centre, {420, 120}, {0, -100}, "SIGN IN");
    // The loader sits on the holder and gets the overlay as a separate object, so switching the
    // overlay off does not switch off the loader with it.
    holder->AddConfigured<GoogleDriveLoader>(
        [&](GoogleDriveLoader& loader)
        {
            loader.message = message;
            loader.parent = overlay;
            loader.signIn = &signIn->GetGameObject();
        });
}
} // namespace

void BuildMainMenuScene()
{
    BuildSceneRoot();
    // A clock stopped by a mission (win, loss, pause) runs again in the menu.
    GameManager::SetGamePaused(false);
    BuildLevelManager();
    BuildBackdrop();
    Engine::GameObject* services = Engine::GameObject::Create("Menu Services");
    services->AddConfigured<MoneyManager>([](MoneyManager& money) { ConfigureMoneyManager(money); });
    services->AddComponent<InputController>();
    Engine::GameObject* canvas = Ui::Canvas("Main Menu Canvas", 0);
    UIManager& ui =
        canvas->AddConfigured<UIManager>([](UIManager& u) { u.uIClipPlayer = SceneInterfacePlayer(); });
    // These three calls depend on their order: the hangar button has to lie under the world list,
    // and the shop button needs the main screen that the list's builder creates.
    BuildHangarButton(*canvas);
    BuildLevelSelection(*canvas);
    BuildShopButton(*canvas);
    BuildProfileButton(*canvas);
    BuildBalanceBar(*canvas);
    BuildDailyRewardLine(*canvas);
    BuildBuyCurrencyPanels(*canvas, ui, false);
    BuildSettings(*canvas);
    BuildSignInOverlay(*canvas);
    BuildCloudSaveStatus(*canvas);
    BuildStoreDialog(*canvas);
    BuildNotifier(*canvas, ui);
    // Has its own canvas with order 100 against the menu's 0, so its place in this sequence does
    // not decide what it covers.
    BuildLoadingScreen();
}

} // namespace Varnel::Content
