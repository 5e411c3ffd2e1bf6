#include "content/scenes/ShopBuild.h"

#include <memory>
#include <string>

#include "content/ItemCatalogue.h"
#include "content/scenes/LoadingScreenBuild.h"
#include "content/scenes/NotificationBuild.h"
#include "content/scenes/SceneRoot.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimatedUIObject.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/economy/BuyBooster.h"
#include "game/economy/BuyCurrencyPack.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/Purchaser.h"
#include "game/economy/UseBooster.h"
#include "game/player/InputController.h"
#include "game/ui/BackButton.h"
#include "game/ui/BalanceDisplay.h"
#include "game/ui/StoreConfirmationDialog.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITabToggle.h"
#include "platform/store/LocalStore.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};
const vec2 Top{0.5f, 1.0f};
const Engine::Color RowColour{0.06f, 0.10f, 0.18f, 0.92f};
const Engine::Color Shade{0.02f, 0.04f, 0.08f, 0.94f};
const Engine::Color TabOn{0.12f, 0.45f, 0.85f, 0.95f};
const Engine::Color TabOff{0.20f, 0.24f, 0.32f, 0.95f};

Engine::Image* Icon(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                    vec2 anchor, vec2 size, vec2 position, Engine::Color color)
{
    Engine::Image* icon = Ui::Box(parent, name, anchor, size, position, color);
    icon->sprite = sprite;
    return icon;
}

Engine::Text* LeftText(Engine::GameObject& parent, const std::string& name, vec2 size, vec2 position,
                       const std::string& text, float fontSize)
{
    Engine::Text* label = Ui::Label(parent, name, {0.0f, 0.5f}, size, position, text, fontSize);
    label->alignment = Engine::TextAlignment::MiddleLeft;
    return label;
}

Engine::Image* Row(Engine::GameObject& parent, const std::string& name, float y)
{
    Engine::Image* row = Ui::Box(parent, name, Centre, {660, 130}, {0, y}, RowColour);
    row->cornerRadius = 14.0f;
    return row;
}

void BuildPackRow(Engine::GameObject& parent, CurrencyPurchasePack& pack, float y)
{
    Engine::GameObject& row = Row(parent, "Pack " + pack.Id(), y)->GetGameObject();
    const PurchaseUnit* desired = pack.DesiredCurrencyUnit();
    Icon(row, "Icon", desired ? desired->icon : "", {0.0f, 0.5f}, {70, 70}, {60, 0},
         desired ? desired->shade : Engine::Color::White());
    Engine::Text* title = LeftText(row, "Title", {330, 44}, {150, 24}, "", 30.0f);
    Engine::Text* amount = LeftText(row, "Amount", {330, 40}, {150, -26}, "", 28.0f);
    Engine::Button* buy = Ui::MakeButton(row, "Buy", {1.0f, 0.5f}, {170, 84}, {-24, 0}, "");
    Engine::Text* price = buy->GetGameObject().GetComponentInChildren<Engine::Text>();
    buy->GetGameObject().AddConfigured<BuyCurrencyPack>(
        [&](BuyCurrencyPack& shown)
        {
            shown.pack = &pack;
            shown.title = title;
            shown.amount = amount;
            shown.price = price;
            shown.m_Btn = buy;
        });
}

// Every pack that sells this currency, in catalogue order, from y downwards.
void BuildPackRows(Engine::GameObject& parent, PurchaseUnit::Type currency, float y)
{
    for (const auto& pack : ItemCatalogue::Instance().packs)
    {
        const PurchaseUnit* desired = pack->DesiredCurrencyUnit();
        if (desired && desired->type == currency)
        {
            BuildPackRow(parent, *pack, y);
            y -= 150.0f;
        }
    }
}

Engine::AnimatedPanel* BuildBuyCurrencyPanel(Engine::GameObject& canvas, PurchaseUnit::Type currency,
                                             bool parked)
{
    const bool gems = currency == PurchaseUnit::Type::Gems;
    Engine::GameObject* panel = Ui::Panel(canvas, gems ? "Buy Gems Panel" : "Buy Coins Panel", Shade);
    Engine::AnimatedPanel& animated = Ui::Animated(*panel);
    AnimatedUIObject* slide = panel->GetComponent<AnimatedUIObject>();
    Engine::Text* heading = Ui::Label(*panel, "Not Enough", Top, {640, 70}, {0, -200},
                                      gems ? "NOT ENOUGH GEMS" : "NOT ENOUGH COINS", 46.0f);
    heading->color = Engine::Color(1.0f, 0.55f, 0.45f);
    Ui::Label(*panel, "Offer", Top, {640, 50}, {0, -270}, gems ? "Get more gems:" : "Get more coins:", 32.0f);
    BuildPackRows(*panel, currency, 200.0f);
    Engine::Button* close = Ui::BackArrow(*panel, gems ? "Buy Gems Back" : "Buy Coins Back");
    close->GetGameObject().AddComponent<BackButton>();
    close->onClick.Add([slide] { slide->ToggleVisibility(false); });
    if (parked)
    {
        panel->SetActive(false);
    }
    return &animated;
}

Engine::GameObject* Tab(Engine::GameObject& bar, Engine::GameObject& canvas, const std::string& label,
                        float x, bool on, std::vector<UITabToggle*>& tabs)
{
    Engine::Button* button = Ui::MakeButton(bar, label + " Tab", Centre, {320, 80}, {x, 0}, label);
    Engine::GameObject* content = Ui::Panel(canvas, label + " Content", Engine::Color::Clear());
    Engine::Image* face = button->GetGameObject().GetComponent<Engine::Image>();
    UITabToggle& toggle = button->GetGameObject().AddConfigured<UITabToggle>(
        [&](UITabToggle& t)
        {
            t.elements = {face};
            t.onColor = TabOn;
            t.offColor = TabOff;
            t.tab = content;
            t.on = on;
        });
    tabs.push_back(&toggle);
    button->onClick.Add(
        [&toggle, &tabs = tabs]
        {
            for (UITabToggle* other : tabs)
            {
                other->Toggle(other == &toggle);
            }
        });
    return content;
}

// Kept across scenes like the store it stands for; remade only for another data folder.
struct RunStore
{
    std::unique_ptr<Platform::LocalStore> store;
    std::filesystem::path folder;
};
RunStore& Store()
{
    static RunStore store;
    return store;
}
} // namespace

void StartRunStore()
{
    RunStore& run = Store();
    const std::filesystem::path folder = Engine::Paths::DataFolder();
    Purchaser& purchaser = Purchaser::Instance();
    if (run.store && run.folder == folder && purchaser.Store() == run.store.get())
    {
        return;
    }
    run.folder = folder;
    run.store = std::make_unique<Platform::LocalStore>(Engine::Paths::ContentFolder() / "store.json",
                                                       folder / "store-purchases.json");
    run.store->SetPrompt(
        [](const Platform::StoreProduct& product, std::function<void(bool)> answer)
        { StoreConfirmationDialog::Ask(product.title, product.priceText, std::move(answer)); });
    purchaser.m_ProductNames = ItemCatalogue::Instance().ProductIds();
    purchaser.SetStore(run.store.get());
}

void ConfigureMoneyManager(MoneyManager& money)
{
    StartRunStore();
    money.m_IAPPurchaser = &Purchaser::Instance();
    money.m_Gems = &ItemCatalogue::Instance();
    ConfigureNotifications(money);
}

void BuildBalanceBar(Engine::GameObject& canvas)
{
    const InventoryLibrary& items = ItemCatalogue::Instance();
    const std::pair<PurchaseUnit::Type, float> balances[] = {{PurchaseUnit::Type::Coins, -60.0f},
                                                             {PurchaseUnit::Type::Gems, 120.0f}};
    for (const auto& [type, x] : balances)
    {
        const PurchaseUnit* unit = items.UnitOf(type);
        const bool gems = type == PurchaseUnit::Type::Gems;
        Icon(canvas, gems ? "Gems Icon" : "Coins Icon", unit ? unit->icon : "", Top, {44, 44}, {x - 40, -54},
             unit ? unit->shade : Engine::Color::White());
        Engine::Text* text = Ui::Label(canvas, gems ? "Gems Balance" : "Coins Balance", Top, {120, 50},
                                       {x + 45, -54}, "0", 36.0f);
        text->alignment = Engine::TextAlignment::MiddleLeft;
        text->GetGameObject().AddConfigured<BalanceDisplay>(
            [&](BalanceDisplay& display)
            {
                display.text = text;
                display.unit = type;
            });
    }
}

void BuildBuyCurrencyPanels(Engine::GameObject& canvas, UIManager& ui, bool parked)
{
    ui.buyCoinsPanel = BuildBuyCurrencyPanel(canvas, PurchaseUnit::Type::Coins, parked);
    ui.buyGemsPanel = BuildBuyCurrencyPanel(canvas, PurchaseUnit::Type::Gems, parked);
}

void BuildStoreDialog(Engine::GameObject& canvas)
{
    Engine::GameObject* holder = Ui::Panel(canvas, "Store Dialog", Engine::Color::Clear());
    Engine::GameObject* panel = Ui::Panel(*holder, "Store Dialog Panel", {0.0f, 0.0f, 0.0f, 0.6f});
    Ui::Animated(*panel);
    Engine::Image* card = Ui::Box(*panel, "Card", Centre, {600, 380}, {0, 0}, {0.10f, 0.14f, 0.22f, 1.0f});
    card->cornerRadius = 18.0f;
    card->raycastTarget = true;
    Engine::Text* message = Ui::Label(*panel, "Message", Centre, {540, 150}, {0, 70}, "", 34.0f);
    Engine::Button* buy = Ui::MakeButton(*panel, "Store Buy", Centre, {230, 96}, {-130, -100}, "BUY");
    Engine::Button* cancel = Ui::MakeButton(*panel, "Store Cancel", Centre, {230, 96}, {130, -100}, "CANCEL");
    cancel->GetGameObject().GetComponent<Engine::Image>()->color = TabOff;
    panel->SetActive(false);
    StoreConfirmationDialog& dialog = holder->AddConfigured<StoreConfirmationDialog>(
        [&](StoreConfirmationDialog& d)
        {
            d.panel = panel;
            d.message = message;
        });
    buy->onClick.Add([&dialog] { dialog.Confirm(); });
    cancel->onClick.Add([&dialog] { dialog.Cancel(); });
}

void BuildBoosterRow(Engine::GameObject& parent, Booster& booster, float y, bool use)
{
    Engine::GameObject& row = Row(parent, "Booster " + booster.Id(), y)->GetGameObject();
    const PurchaseUnit* unit = booster.Unit();
    Icon(row, "Icon", booster.Icon(), {0.0f, 0.5f}, {64, 64}, {56, 0}, Engine::Color(0.5f, 1.0f, 0.6f));
    Engine::Text* name = LeftText(row, "Name", {300, 44}, {130, 26}, "", 30.0f);
    Engine::Text* cost = LeftText(row, "Cost", {260, 40}, {130, -26}, "", 28.0f);
    if (unit)
    {
        cost->color = unit->shade;
    }
    Engine::Text* count =
        Ui::Label(row, "Count", {1.0f, 0.5f}, {80, 44}, {use ? -276.0f : -156.0f, 0}, "", 30.0f);
    Engine::Button* buy =
        Ui::MakeButton(row, "Buy", {1.0f, 0.5f}, {120, 80}, {use ? -146.0f : -24.0f, 0}, "BUY");
    buy->GetGameObject().AddConfigured<BuyBooster>(
        [&](BuyBooster& shown)
        {
            shown.booster = &booster;
            shown.boosterName = name;
            shown.cost = cost;
            shown.count = count;
            shown.m_Btn = buy;
        });
    if (!use)
    {
        return;
    }
    Engine::Button* useButton = Ui::MakeButton(row, "Use", {1.0f, 0.5f}, {110, 80}, {-24, 0}, "USE");
    useButton->GetGameObject().AddConfigured<UseBooster>(
        [&](UseBooster& used)
        {
            used.booster = &booster;
            used.m_Btn = useButton;
        });
    // Buying and using both change the count the other row shows.
    BuyBooster* shownBuy = buy->GetGameObject().GetComponent<BuyBooster>();
    UseBooster* shownUse = useButton->GetGameObject().GetComponent<UseBooster>();
    buy->onClick.Add([shownUse, &booster] { shownUse->Set(&booster); });
    useButton->onClick.Add([shownBuy, &booster] { shownBuy->Set(&booster); });
}

void BuildShopScene()
{
    BuildSceneRoot();
    GameManager::SetGamePaused(false);
    Engine::GameObject* services = Engine::GameObject::Create("Shop Services");
    services->AddConfigured<MoneyManager>([](MoneyManager& money) { ConfigureMoneyManager(money); });
    services->AddComponent<InputController>();
    Engine::GameObject* canvas = Ui::Canvas("Shop Canvas", 0);
    Ui::Panel(*canvas, "Shop Backdrop", {0.03f, 0.06f, 0.12f, 1.0f});
    UIManager& ui =
        canvas->AddConfigured<UIManager>([](UIManager& u) { u.uIClipPlayer = SceneInterfacePlayer(); });
    Ui::Label(*canvas, "Shop Title", Top, {600, 90}, {0, -150}, "SHOP", 72.0f);
    BuildBalanceBar(*canvas);

    static std::vector<UITabToggle*> tabs;
    tabs.clear();
    Engine::Image* bar = Ui::Box(*canvas, "Tab Bar", Top, {660, 90}, {0, -260}, Engine::Color::Clear());
    Engine::GameObject* boosters = Tab(bar->GetGameObject(), *canvas, "BOOSTERS", -165.0f, true, tabs);
    Engine::GameObject* packs = Tab(bar->GetGameObject(), *canvas, "COINS & GEMS", 165.0f, false, tabs);

    float y = 170.0f;
    for (const auto& booster : ItemCatalogue::Instance().boosters)
    {
        BuildBoosterRow(*boosters, *booster, y, false);
        y -= 150.0f;
    }
    Engine::Text* hint = Ui::Label(*boosters, "Booster Hint", Centre, {620, 90}, {0, y - 10.0f},
                                   "Boosters are used in flight from the mission briefing. Each one bought "
                                   "within an hour raises the price of the next.",
                                   24.0f);
    hint->color = Engine::Color(0.7f, 0.75f, 0.85f);
    Ui::Label(*packs, "Coins Heading", Centre, {620, 50}, {0, 250}, "COINS", 32.0f);
    BuildPackRows(*packs, PurchaseUnit::Type::Coins, 170.0f);
    Ui::Label(*packs, "Gems Heading", Centre, {620, 50}, {0, -110}, "GEMS", 32.0f);
    BuildPackRows(*packs, PurchaseUnit::Type::Gems, -190.0f);

    Engine::Button* back = Ui::BackArrow(*canvas, "Shop Back");
    back->GetGameObject().AddComponent<BackButton>();
    back->onClick.Add(
        []
        {
            if (GameManager* game = GameManager::Instance())
            {
                game->LoadScene(SceneNamesExtension::ToValueString(SceneNames::MainMenu));
            }
        });
    BuildBuyCurrencyPanels(*canvas, ui, false);
    BuildStoreDialog(*canvas);
    BuildNotifier(*canvas, ui);
    BuildLoadingScreen();
}

} // namespace Varnel::Content
