/*
 * Assembles the hangar, where the player looks at ships, buys and selects them, paints them and
 * installs upgrades. BuildHangarScene creates the service components, then the 3D stage, then the
 * interface and last the loading screen. The ShipManager from the mission content is the shared
 * state: the platform, the ship panel and the upgrade panel each get the same pointer. Buttons
 * forward presses to the ship panel, which holds pointers to the labels and meters it has to
 * refresh. The build order on the canvas matters, since later elements draw over earlier ones.
 */
#include <memory>
#include <string>

#include "content/ContentLibrary.h"
#include "content/scenes/AdvertBuild.h"
#include "content/ItemCatalogue.h"
#include "content/scenes/CloudSaveStatusBuild.h"
#include "content/scenes/LoadingScreenBuild.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/NotificationBuild.h"
#include "content/scenes/SceneRoot.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalList.h"
#include "game/core/GameManager.h"
#include "game/levels/LoadScene.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/player/DisplayCamera.h"
#include "game/player/InputController.h"
#include "game/ships/ChooseShipPanel.h"
#include "game/ships/JetPlatform.h"
#include "game/ships/ShipManager.h"
#include "game/ships/ShipStatElementDisplay.h"
#include "game/ui/BackButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UpgradeItemButton.h"
#include "game/ui/UpgradeItemInventoryDisplay.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};
const Engine::Color Muted{0.72f, 0.78f, 0.88f};
const Engine::Color RowShade{0.04f, 0.07f, 0.14f, 0.72f};
const Engine::Color Coin{1.0f, 0.82f, 0.25f};
const Engine::Color Gem{0.45f, 0.85f, 1.0f};
const Engine::Color EnergyBar{0.35f, 0.75f, 1.0f};
const Engine::Color Card{0.07f, 0.11f, 0.19f, 1.0f};

// World units: the stand's radius, the ships' height above it, the camera's distance from
// the pivot and how far below the pivot's axis it sits.
constexpr float StandRadius = 3.6f;
constexpr float ShipHeight = 1.3f;
// Measured along the pivot's own axis, so the camera keeps this distance from the pivot however
// the rig turns or the pivot tilts.
constexpr float CameraDistance = 18.0f;
constexpr float EyeDrop = 0.6f;

// Makes a new material on each call, without looking for one of the same name first. The content
// library takes ownership, so the returned pointer is for use, not for deleting, and is good as
// long as the library keeps the material.
Engine::Material* Shared(const char* name, Engine::Color color)
{
    ContentLibrary& content = ContentLibrary::Instance();
    auto material = std::make_unique<Engine::Material>();
    material->SetName(name);
    material->SetColor("_Color", color);
    return &content.Add(std::move(material));
}

// A dusk sky, a round stand with the ship models on it and the orbiting camera.
JetPlatform& BuildStage(ShipManager* manager)
{
    // Sky and fog are global render settings. Both are set here so that the hangar does not depend
    // on what was set before it.
    Engine::RenderSettings::SetSkybox(Shared("Hangar Sky", Engine::Color(0.16f, 0.22f, 0.36f)));
    Engine::RenderSettings::fog = false;
    Engine::GameObject* sun = Engine::GameObject::Create("Hangar Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    Engine::GameObject* stand = Engine::GameObject::Create("Jet Platform");
    stand->AddConfigured<Engine::MeshRenderer>(
        [](Engine::MeshRenderer& renderer)
        {
            // The two radii, 3.6 and 3.9, differ slightly, which gives the stand a sloping side
            // instead of a straight wall.
            renderer.mesh = Engine::MeshBuilder::Cylinder(StandRadius, StandRadius + 0.3f, 0.4f, 32,
                                                          Engine::Color(0.22f, 0.25f, 0.32f));
        });
    // Just under the ships, so that the stand stays in the band of screen between the ship's
    // name and its description.
    stand->GetTransform().SetPosition({0.0f, 4.2f - ShipHeight, 0.0f});
    // The stage can be built without a manager: the stand and the camera still appear, and just
    // this offset is skipped.
    if (manager)
    {
        manager->shipPosition = {0.0f, ShipHeight, 0.0f};
    }
    JetPlatform& platform = stand->AddConfigured<JetPlatform>([&](JetPlatform& p) { p.manager = manager; });
    // The rig turns round the ship, its pivot tilts, the camera sits back along the pivot.
    Engine::GameObject* rig = Engine::GameObject::Create("Display Camera");
    // Turning and tilting are split over two objects. The rig carries the turn and its child pivot
    // the tilt, so changing one angle leaves the other untouched and the camera does not roll.
    rig->GetTransform().SetPosition({0.0f, 0.9f, 0.0f});
    rig->GetTransform().SetEulerAngles({0.0f, 145.0f, 0.0f});
    Engine::GameObject* pivot = Engine::GameObject::Create("Display Pivot", rig);
    pivot->GetTransform().SetLocalEulerAngles({24.0f, 0.0f, 0.0f});
    Engine::GameObject* eye = Engine::GameObject::Create("Hangar Camera", pivot);
    // The tag has to be on the object that carries the Camera, not on the rig above it.
    eye->SetTag("MainCamera");
    // Below the pivot's axis, so the ship sits in the upper part of the screen, above the
    // description, colours and stat rows.
    eye->GetTransform().SetLocalPosition({0.0f, -EyeDrop, -CameraDistance});
    // One camera fills both camera roles of DisplayCamera below.
    Engine::Camera& camera =
        eye->AddConfigured<Engine::Camera>([](Engine::Camera& c) { c.fieldOfView = 60.0f; });
    rig->AddConfigured<DisplayCamera>(
        [&](DisplayCamera& display)
        {
            display.pivot = &pivot->GetTransform();
            display.sceneCamera = &camera;
            display.jetCamera = &camera;
            display.sensitivity = 0.2f;
        });
    return platform;
}

// Builds an icon with an empty amount beside it, hung from the top right corner. The caller passes
// the returned label to the ship panel, which fills in the number. The two balances sit 50 apart
// with labels 44 high, so they do not touch.
Engine::Text* Balance(Engine::GameObject& canvas, const std::string& name, float y, Engine::Color shade,
                      const std::string& icon)
{
    Engine::Image* badge = Ui::Box(canvas, name + " Icon", {1.0f, 1.0f}, {40, 40}, {-300, y}, shade);
    badge->sprite = icon;
    badge->raycastTarget = false;
    Engine::Text* amount = Ui::Label(canvas, name, {1.0f, 1.0f}, {200, 44}, {-120, y}, "", 34.0f);
    amount->color = shade;
    return amount;
}

// Builds one line of the stat table and returns its display. The index sets the height on screen
// and is also what the upgrade button passes to the panel, so it must equal the place of the
// returned display in panel.rows.
ShipStatElementDisplay* StatRow(Engine::GameObject& canvas, ChooseShipPanel& panel, int index,
                                const char* label, ShipStatSystem::StatModType type)
{
    // Rows step down by 84 and are 72 high, which leaves a gap of 12. Index 0 lies at -120 and
    // index 3 at -372, so the last row ends at -408, above the action button whose top is at -428.
    const float y = -120.0f - 84.0f * static_cast<float>(index);
    Engine::Image* back = Ui::Box(canvas, std::string(label) + " Row", Centre, {660, 72}, {0, y}, RowShade);
    back->cornerRadius = 12.0f;
    Engine::GameObject& row = back->GetGameObject();
    Engine::Text* name = Ui::Label(row, "Name", Centre, {170, 50}, {-230, 0}, label, 28.0f);
    name->color = Muted;
    Engine::Text* value = Ui::Label(row, "Value", Centre, {110, 50}, {-100, 0}, "", 32.0f);
    Ui::Box(row, "Bar Back", Centre, {200, 18}, {45, 0}, Engine::Color(0.1f, 0.13f, 0.2f));
    // Drawn over the back with the same size and position, so a full bar hides it completely.
    Engine::Image* meter = Ui::Box(row, "Bar", Centre, {200, 18}, {45, 0}, Engine::Color(0.3f, 0.8f, 0.45f));
    Engine::Button* buy = Ui::MakeButton(row, "Upgrade", Centre, {160, 58}, {235, 0}, "");
    // The price goes into the button's own caption, which starts empty and belongs to the display
    // from here on.
    Engine::Text* cost = buy->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    auto& display = row.AddConfigured<ShipStatElementDisplay>(
        [&](ShipStatElementDisplay& d)
        {
            d.value = value;
            d.currentMeter = meter;
            d.costText = cost;
            d.button = buy;
            d.type = type;
        });
    // The index is captured by value because the parameter is gone when the press comes; the panel
    // is captured by reference and has to outlive the button.
    buy->onClick.Add([&panel, index] { panel.HandleOnUpgrade(index); });
    return &display;
}

// One owned upgrade item in the install list: what it adds and its energy cost, the whole
// row the button.
UpgradeItemButton* BuildUpgradeEntry(Engine::GameObject& container)
{
    // The factory for one list entry: UpgradeItemInventoryDisplay gets this function as makeEntry,
    // so the row leaves here with empty texts. The button has no handler yet either; the entry
    // component receives the button together with the labels.
    Engine::GameObject* row = Ui::Element(container, "Upgrade Item", Centre, {600, 92});
    Ui::Fill(*row, Engine::Color(0.12f, 0.2f, 0.34f), 12.0f);
    // The button goes on the row itself, which makes the full 600 by 92 area the target rather
    // than just the INSTALL word.
    Engine::Button& button = row->AddComponent<Engine::Button>();
    Engine::Image* icon =
        Ui::Box(*row, "Icon", {0.0f, 0.5f}, {52, 52}, {22, 0}, Engine::Color(0.5f, 1.0f, 0.6f));
    Engine::Text* name = Ui::Label(*row, "Name", {0.0f, 0.5f}, {300, 40}, {92, 18}, "", 27.0f);
    name->alignment = Engine::TextAlignment::MiddleLeft;
    Engine::Text* amount = Ui::Label(*row, "Amount", {0.0f, 0.5f}, {300, 34}, {92, -20}, "", 22.0f);
    amount->alignment = Engine::TextAlignment::MiddleLeft;
    amount->color = Engine::Color(0.5f, 1.0f, 0.6f);
    Engine::Text* energy = Ui::Label(*row, "Energy Cost", {1.0f, 0.5f}, {200, 34}, {-20, 18}, "", 20.0f);
    energy->alignment = Engine::TextAlignment::MiddleRight;
    Engine::Text* install = Ui::Label(*row, "Install", {1.0f, 0.5f}, {200, 34}, {-20, -20}, "INSTALL", 24.0f);
    install->alignment = Engine::TextAlignment::MiddleRight;
    return &row->AddConfigured<UpgradeItemButton>(
        [&](UpgradeItemButton& entry)
        {
            entry.icon = icon;
            entry.itemName = name;
            entry.upgradeAmount = amount;
            entry.lowEnergy = energy;
            entry.button = &button;
        });
}

// The owned upgrade items, installed into the ship on the stand at the cost of its energy;
// opened by the UPGRADE button beside the ship's buy or select button.
void BuildUpgradePanel(Engine::GameObject& canvas, Engine::GameObject& shipPanel, ShipManager* manager)
{
    // Covers the whole canvas with a shade of 60 percent black, which dims the ship panel behind
    // the card.
    Engine::GameObject* panel =
        Ui::Panel(canvas, "Upgrade Items Panel", Engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    Engine::Image* card = Ui::Box(*panel, "Card", Centre, {660, 1000}, {0, -40}, Card);
    card->cornerRadius = 18.0f;
    // The card catches touches itself, so a press between the entries does not go through to the
    // ship panel underneath.
    card->raycastTarget = true;
    Ui::Label(*panel, "Upgrade Items Title", Centre, {600, 70}, {0, 400}, "INSTALL UPGRADES", 44.0f);
    Engine::Text* energy = Ui::Label(*panel, "Upgrade Energy", Centre, {600, 44}, {0, 340}, "", 30.0f);
    energy->color = EnergyBar;
    Engine::Text* hint = Ui::Label(*panel, "Upgrade Hint", Centre, {600, 60}, {0, 285},
                                   "Each item costs ship energy, and energy recovers the shield.", 22.0f);
    hint->color = Muted;
    // An empty container; the rows come from the factory, and the list component keeps them 10
    // apart.
    Engine::GameObject* list = Ui::Element(*panel, "Upgrade Items List", Centre, {600, 700}, {0, -110});
    list->AddConfigured<Engine::VerticalList>([](Engine::VerticalList& l) { l.spacing = 10.0f; });
    // Both notices are built with their text in place and handed to the display, which knows the
    // owned items and the ship and can decide when they apply.
    Engine::Text* empty = Ui::Label(*panel, "No Upgrade Items", Centre, {560, 120}, {0, 120},
                                    "No upgrade items yet: buy them in the SHOP, under UPGRADES.", 28.0f);
    empty->color = Muted;
    Engine::Text* notOwned = Ui::Label(*panel, "Ship Not Owned", Centre, {600, 44}, {0, -430},
                                       "Buy this ship to install upgrades in it.", 26.0f);
    notOwned->color = Coin;
    Engine::Button* close =
        Ui::MakeButton(*panel, "Upgrade Items Done", Centre, {300, 90}, {0, -500}, "DONE");
    close->GetGameObject().AddComponent<BackButton>();
    // The panel is hidden, not destroyed, so the button that opens it can go on using the same
    // pointer.
    close->onClick.Add([panel] { panel->SetActive(false); });
    // The display sits on the panel itself, so it is deactivated together with the panel and
    // becomes active again when UPGRADE is pressed.
    panel->AddConfigured<UpgradeItemInventoryDisplay>(
        [&](UpgradeItemInventoryDisplay& display)
        {
            display.library = &ItemCatalogue::Instance();
            display.makeEntry = BuildUpgradeEntry;
            display.container = list;
            display.manager = manager;
            display.energy = energy;
            display.empty = empty;
            display.notOwned = notOwned;
        });
    // Hidden only after the components are configured, so the hangar opens on the ship and not on
    // this list.
    panel->SetActive(false);
    // This button belongs to the ship panel, not to the upgrade panel, since it must be reachable
    // while that one is hidden. At x 170 with a width of 320 it leaves a gap of 20 to the action
    // button at -170.
    Engine::Button* open =
        Ui::MakeButton(shipPanel, "Ship Upgrade", Centre, {320, 104}, {170, -480}, "UPGRADE");
    open->onClick.Add([panel] { panel->SetActive(true); });
}

// Builds the canvas from back to front: ship panel, upgrade panel, cloud save line, notifier. The
// ship panel component is created early because the handlers below capture it, and its widget
// fields are filled in as the widgets are made.
void BuildInterface(ShipManager* manager)
{
    Engine::GameObject* canvas = Ui::Canvas("Hangar Canvas", 0);
    // Kept until the end of the function, where the notifier needs it.
    UIManager& ui =
        canvas->AddConfigured<UIManager>([](UIManager& u) { u.uIClipPlayer = SceneInterfacePlayer(); });
    Engine::Button* back = Ui::BackArrow(*canvas, "Hangar Back");
    back->GetGameObject().AddComponent<BackButton>();
    // The interstitial hook is added to the button ahead of the scene change, so the chance for an
    // advert is registered before the handler that leaves the hangar.
    OfferInterstitialOn(*back);
    auto& toMenu = back->GetGameObject().AddComponent<LoadScene>();
    back->onClick.Add([&toMenu] { toMenu.HandleOnClick(); });
    Engine::Text* coins = Balance(*canvas, "Coins", -60, Coin, "coin");
    Engine::Text* gems = Balance(*canvas, "Gems", -110, Gem, "gem");

    Engine::GameObject* holder = Ui::Panel(*canvas, "Ship Panel", Engine::Color::Clear());
    // Just the manager is set in the configure step. The labels and buttons are still unset at
    // this point, so nothing may use them before this function has reached them.
    auto& panel = holder->AddConfigured<ChooseShipPanel>([&](ChooseShipPanel& p) { p.manager = manager; });
    panel.title = Ui::Label(*holder, "Ship Title", {0.5f, 1.0f}, {520, 70}, {0, -180}, "", 56.0f);
    panel.tier = Ui::Label(*holder, "Ship Tier", {0.5f, 1.0f}, {240, 40}, {-120, -236}, "", 28.0f);
    panel.tier->color = Coin;
    panel.rank = Ui::Label(*holder, "Ship Rank", {0.5f, 1.0f}, {240, 40}, {120, -236}, "", 28.0f);
    panel.rank->color = Muted;
    Engine::Button* previous = Ui::MakeButton(*holder, "Previous Ship", Centre, {90, 120}, {-300, 300}, "<");
    Engine::Button* next = Ui::MakeButton(*holder, "Next Ship", Centre, {90, 120}, {300, 300}, ">");
    previous->onClick.Add([&panel] { panel.Previous(); });
    next->onClick.Add([&panel] { panel.Next(); });
    panel.description = Ui::Label(*holder, "Ship Description", Centre, {640, 60}, {0, 30}, "", 24.0f);
    panel.description->color = Muted;
    // Swatch, mark and button of one colour share the number i. It is passed to HandleOnColor and
    // is also the position in colorMarks and colorButtons, so the two lists must grow together in
    // this loop.
    for (int i = 0; i < 8; ++i)
    {
        Engine::Image* swatch =
            Ui::Box(*holder, "Colour " + std::to_string(i + 1), Centre, {56, 56},
                    {static_cast<float>(-114 + 76 * (i % 4)), -40}, Engine::Color::White());
        // Half of the 56 side, which turns the square into a round dot.
        swatch->cornerRadius = 28.0f;
        swatch->raycastTarget = true;
        // The ring is 74 wide against the swatch's 56, so it stands out 9 on each side. As a child
        // of the swatch it moves and hides with it.
        Engine::Image* mark = Ui::Box(swatch->GetGameObject(), "Colour In Use", Centre, {74, 74}, {0, 0},
                                      Engine::Color::White());
        mark->sprite = "ring";
        panel.colorMarks.push_back(&mark->GetGameObject());
        Engine::Button& button = swatch->GetGameObject().AddComponent<Engine::Button>();
        // The loop counter is copied into the handler; a reference to it would be dead after the
        // loop.
        button.onClick.Add([&panel, i] { panel.HandleOnColor(i); });
        panel.colorButtons.push_back(&button);
    }
    // The index given to each row must match its place in this list, because a press reports the
    // index and the panel has to find the same row again. To insert a stat, renumber the rows
    // after it.
    panel.rows = {StatRow(*holder, panel, 0, "ENERGY", ShipStatSystem::StatModType::Energy),
                  StatRow(*holder, panel, 1, "HEALTH", ShipStatSystem::StatModType::Health),
                  StatRow(*holder, panel, 2, "SHIELD", ShipStatSystem::StatModType::Shield),
                  StatRow(*holder, panel, 3, "DAMAGE", ShipStatSystem::StatModType::Damage)};
    // Starts without a caption: the panel gets both the button and its text, so that one button
    // can serve for buying and for selecting.
    Engine::Button* action = Ui::MakeButton(*holder, "Ship Action", Centre, {320, 104}, {-170, -480}, "");
    action->onClick.Add([&panel] { panel.HandleOnAction(); });
    panel.actionButton = action;
    panel.actionText = action->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    panel.message = Ui::Label(*holder, "Ship Message", Centre, {640, 50}, {0, -575}, "", 28.0f);
    panel.message->color = Coin;
    panel.coins = coins;
    panel.gems = gems;
    // Built after the ship panel so that it draws over it. The cloud save line and the notifier
    // follow, which keeps both visible while the upgrade list is open.
    BuildUpgradePanel(*canvas, *holder, manager);
    BuildCloudSaveStatus(*canvas);
    BuildNotifier(*canvas, ui);
}
} // namespace

void BuildHangarScene()
{
    BuildSceneRoot();
    // Clears a pause that may still be set from the scene the player came from.
    GameManager::SetGamePaused(false);
    // The money, settings and input components are created before the stage and the interface that
    // work with them.
    Engine::GameObject* services = Engine::GameObject::Create("Hangar Services");
    services->AddComponent<MoneyManager>();
    services->AddComponent<RemoteSettingsManager>();
    services->AddComponent<InputController>();
    // Read once and passed to both builders, so that the stand and the panels show the same ship.
    ShipManager* manager = MissionContent::Get().shipManager;
    // The returned platform is not needed here; the stage stays alive as scene objects.
    BuildStage(manager);
    BuildInterface(manager);
    BuildLoadingScreen();
}

} // namespace Varnel::Content
