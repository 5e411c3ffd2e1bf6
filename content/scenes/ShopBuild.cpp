/*
 * Builds the shop scene in code, along with pieces that other scenes can use: the balance bar, the
 * buy-currency panels, the store dialog and the booster tile. Rows are made from the item
 * catalogue; each gets its texts and button first, then a component that is given pointers to them
 * and to the catalogue entry. Purchases go through one store that outlives the scenes:
 * ConfigureMoneyManager starts it and links it to the Purchaser, and its prompt is shown by the
 * dialog from BuildStoreDialog. BuildShopScene must begin with the scene root, because the
 * interface sound player comes from it, and needs the money manager before the sparkles that
 * listen to it.
 */
#include "content/scenes/ShopBuild.h"

#include <memory>
#include <string>

#include "content/ContentLibrary.h"
#include "content/ItemCatalogue.h"
#include "content/scenes/AdvertBuild.h"
#include "content/scenes/LoadingScreenBuild.h"
#include "content/scenes/NotificationBuild.h"
#include "content/scenes/SceneRoot.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AnimatedUIObject.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNames.h"
#include "game/economy/BuyBooster.h"
#include "game/economy/BuyCurrencyPack.h"
#include "game/economy/BuyUpgradeItem.h"
#include "game/economy/BuyUpgradeKit.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/Purchaser.h"
#include "game/economy/UseBooster.h"
#include "game/player/InputController.h"
#include "game/ui/BackButton.h"
#include "game/ui/BalanceDisplay.h"
#include "game/ui/BoosterShopAnalyticsReporter.h"
#include "game/ui/ShopAnalyticsReporter.h"
#include "game/ui/ShowPlayingTips.h"
#include "game/ui/StoreConfirmationDialog.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIParticles.h"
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

// The sprite may be empty, as for the tip icon and for a currency without a unit; the box is made
// all the same.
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

// y is measured from the parent's centre to the row's centre, so the caller must step y by more
// than the height to leave a gap.
Engine::Image* Row(Engine::GameObject& parent, const std::string& name, float y, float height = 130.0f)
{
    Engine::Image* row = Ui::Box(parent, name, Centre, {660, height}, {0, y}, RowColour);
    row->cornerRadius = 14.0f;
    return row;
}

const Engine::Color Muted{0.7f, 0.75f, 0.85f};
const Engine::Color Gold{1.0f, 0.82f, 0.3f};
const Engine::Color ItemGreen{0.5f, 1.0f, 0.6f}; // the icons of items and boosters

// A BUY button that shows the price on its face.
Engine::Button* PriceButton(Engine::GameObject& row, const PurchaseUnit* unit, Engine::Text*& price)
{
    Engine::Button* buy = Ui::MakeButton(row, "Buy", {1.0f, 0.5f}, {164, 66}, {-18, 0}, "");
    // The label is used at once without a check, so MakeButton has to create a Text even for the
    // empty caption passed here.
    price = buy->GetGameObject().GetComponentInChildren<Engine::Text>(true);
    price->fontSize = 26.0f;
    if (unit)
    {
        // Moves the currency's colour 55% of the way to white so the price stands out on the
        // button: a channel of 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64. Without a unit the label keeps
        // the colour MakeButton gave it.
        price->color = Engine::Color::Lerp(unit->shade, Engine::Color::White(), 0.55f);
    }
    return buy;
}

// The component keeps the address of `item`, so the item has to live as long as the row.
// BuildUpgradesTab passes entries that the catalogue owns.
void BuildUpgradeItemRow(Engine::GameObject& parent, UpgradeItem& item, float y)
{
    Engine::GameObject& row = Row(parent, "Upgrade " + item.Id(), y, 92.0f)->GetGameObject();
    Icon(row, "Icon", item.Icon(), {0.0f, 0.5f}, {54, 54}, {28, 0}, ItemGreen);
    Engine::Text* name = LeftText(row, "Name", {300, 40}, {95, 18}, "", 27.0f);
    Engine::Text* effect = LeftText(row, "Effect", {300, 34}, {95, -19}, "", 20.0f);
    effect->color = Muted;
    Engine::Text* count = Ui::Label(row, "Count", {1.0f, 0.5f}, {70, 40}, {-196, 0}, "", 26.0f);
    Engine::Text* price = nullptr;
    Engine::Button* buy = PriceButton(row, item.Unit(), price);
    buy->GetGameObject().AddConfigured<BuyUpgradeItem>(
        [&](BuyUpgradeItem& shown)
        {
            // Name, effect, price and count were created empty; the component receives them here
            // together with the item they describe.
            shown.item = &item;
            shown.itemName = name;
            shown.effect = effect;
            shown.cost = price;
            shown.count = count;
            shown.m_Btn = buy;
        });
}

void BuildUpgradeKitRow(Engine::GameObject& parent, UpgradeKit& kit, float y)
{
    Engine::GameObject& row = Row(parent, "Kit " + kit.Id(), y, 92.0f)->GetGameObject();
    Engine::Image* badge =
        Ui::Box(row, "Tier Badge", {0.0f, 0.5f}, {64, 64}, {22, 0}, Engine::Color(0.2f, 0.16f, 0.05f));
    // Half of the 64 wide badge, which makes it a circle.
    badge->cornerRadius = 32.0f;
    Engine::Text* tier = Ui::Label(badge->GetGameObject(), "Tier", Centre, {64, 64}, {0, 0}, "", 18.0f);
    tier->color = Gold;
    Engine::Text* name = LeftText(row, "Name", {300, 40}, {95, 18}, "", 27.0f);
    Engine::Text* contents = LeftText(row, "Contents", {340, 34}, {95, -19}, "", 20.0f);
    contents->color = Muted;
    Engine::Text* price = nullptr;
    Engine::Button* buy = PriceButton(row, kit.Unit(), price);
    buy->GetGameObject().AddConfigured<BuyUpgradeKit>(
        [&](BuyUpgradeKit& shown)
        {
            shown.kit = &kit;
            shown.kitName = name;
            shown.tierText = tier;
            shown.contents = contents;
            shown.cost = price;
            shown.m_Btn = buy;
        });
}

// The items and kits, with what each one adds; they are installed in the hangar.
void BuildUpgradesTab(Engine::GameObject& tab)
{
    // The catalogue is held by reference on purpose: the rows keep pointers to its items and kits,
    // and those of a local copy would be left dangling when this method returns.
    const InventoryLibrary& items = ItemCatalogue::Instance();
    Ui::Label(tab, "Upgrades Heading", Centre, {620, 44}, {0, 245}, "UPGRADE ITEMS", 28.0f)->color = Muted;
    float y = 175.0f;
    for (const auto& item : items.upgrades)
    {
        BuildUpgradeItemRow(tab, *item, y);
        // Rows are 92 high, so a step of 98 leaves 6 between them. After the loop y is where the
        // next item would have gone, and the kits heading starts from there. With two items the
        // rows are at 175 and 77, y ends at -21 and the heading goes to 9.
        y -= 98.0f;
    }
    Ui::Label(tab, "Kits Heading", Centre, {620, 44}, {0, y + 30.0f}, "UPGRADE KITS", 28.0f)->color = Muted;
    // Makes room for the heading: in the same example the first kit is centred at -56.
    y -= 35.0f;
    for (const auto& kit : items.kits)
    {
        BuildUpgradeKitRow(tab, *kit, y);
        y -= 98.0f;
    }
    // After the last kit y is one step below it, so that row's lower edge is at y + 52. The hint,
    // 40 high and centred at y + 26, reaches up to y + 46 and leaves a gap of 6.
    Engine::Text* hint =
        Ui::Label(tab, "Upgrades Hint", Centre, {620, 40}, {0, y + 26.0f},
                  "Install them on a ship in the HANGAR: each one costs ship energy.", 21.0f);
    hint->color = Muted;
}

// A strip along the bottom that shows a new playing tip every few seconds.
void BuildTipsPanel(Engine::GameObject& canvas)
{
    Engine::Image* panel = Ui::Box(canvas, "Tips Panel", Centre, {660, 120}, {0, -540}, RowColour);
    panel->cornerRadius = 14.0f;
    Engine::GameObject& strip = panel->GetGameObject();
    // The icon has no sprite yet and the two texts are empty; ShowPlayingTips is given them to
    // work with.
    Engine::Image* icon = Icon(strip, "Tip Icon", "", {0.0f, 0.5f}, {54, 54}, {28, 0}, Gold);
    Engine::Text* title = LeftText(strip, "Tip Title", {520, 34}, {95, 32}, "", 24.0f);
    title->color = Gold;
    Engine::Text* message = LeftText(strip, "Tip Message", {540, 66}, {95, -14}, "", 21.0f);
    message->color = Muted;
    strip.AddConfigured<ShowPlayingTips>(
        [&](ShowPlayingTips& tips)
        {
            tips.tips = ContentLibrary::Instance().Tips();
            tips.icon = icon;
            tips.title = title;
            tips.message = message;
            tips.SetShow(true);
        });
}

// A burst of gold sparks behind the rows whenever money changes hands.
void BuildPurchaseSparkles(MoneyManager& money)
{
    // The sparkles are particles in the world and not part of the canvas, so the scene needs a
    // camera to draw them.
    Engine::GameObject* camera = Engine::GameObject::Create("Shop Camera");
    camera->SetTag("MainCamera");
    camera->AddConfigured<Engine::Camera>(
        [](Engine::Camera& c)
        {
            c.clearFlags = Engine::CameraClearFlags::SolidColor;
            c.backgroundColor = Engine::Color(0.03f, 0.06f, 0.12f, 1.0f);
            c.fieldOfView = 60.0f;
        });
    Engine::GameObject* sparks = Engine::GameObject::Create("Purchase Sparkles");
    sparks->GetTransform().SetPosition({0.0f, -1.0f, 14.0f});
    auto& system = sparks->AddConfigured<Engine::ParticleSystem>(
        [](Engine::ParticleSystem& p)
        {
            p.main.duration = 0.3f;
            // Neither looping nor playing on awake means that nothing is seen until the money
            // event below calls Play.
            p.main.loop = false;
            p.main.playOnAwake = false;
            p.main.startLifetime = 1.3f;
            p.main.startSpeed = 7.0f;
            p.main.startSize = 0.45f;
            p.main.startColor = Engine::Color(1.0f, 0.8f, 0.3f);
            p.main.gravityModifier = 0.6f;
            // One burst emits 240 a second for 0.3 seconds, about 72 particles, which fits under
            // this limit. Raising the rate or the duration needs a higher limit as well.
            p.main.maxParticles = 80;
            p.emission.rateOverTime = 240.0f;
            p.shape.shape = Engine::ParticleShape::Sphere;
            p.shape.radius = 0.5f;
            // Particles shrink to 30% over their life, from 0.45 to 0.135.
            p.endSizeMultiplier = 0.3f;
            p.additive = true;
        });
    UIParticles& particles = sparks->AddConfigured<UIParticles>([&](UIParticles& u) { u.system = &system; });
    // The handler holds a reference to the particles, so they must exist for as long as the event
    // can call it. The money manager therefore has to be made before this method runs.
    money.OnMoneyWithdrawnOrDeposited.Add([&particles] { particles.Play(); }, &particles);
}

void BuildPackRow(Engine::GameObject& parent, CurrencyPurchasePack& pack, float y)
{
    Engine::GameObject& row = Row(parent, "Pack " + pack.Id(), y)->GetGameObject();
    // A pack may have no unit for what it sells; the icon is then an empty sprite in white.
    const PurchaseUnit* desired = pack.DesiredCurrencyUnit();
    Icon(row, "Icon", desired ? desired->icon : "", {0.0f, 0.5f}, {70, 70}, {60, 0},
         desired ? desired->shade : Engine::Color::White());
    Engine::Text* title = LeftText(row, "Title", {330, 44}, {150, 24}, "", 30.0f);
    Engine::Text* amount = LeftText(row, "Amount", {330, 40}, {150, -26}, "", 28.0f);
    Engine::Button* buy = Ui::MakeButton(row, "Buy", {1.0f, 0.5f}, {170, 84}, {-24, 0}, "");
    Engine::Text* price = buy->GetGameObject().GetComponentInChildren<Engine::Text>(true);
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
        // A pack without a unit is skipped for both currencies. y moves down only after a row is
        // built, so skipped packs leave no holes. Rows are 130 high at a step of 150, which leaves
        // 20 between them.
        if (desired && desired->type == currency)
        {
            BuildPackRow(parent, *pack, y);
            y -= 150.0f;
        }
    }
}

// Any currency other than gems gets the names and texts for coins. The result is the AnimatedPanel
// that UIManager keeps.
Engine::AnimatedPanel* BuildBuyCurrencyPanel(Engine::GameObject& canvas, PurchaseUnit::Type currency,
                                             bool parked)
{
    const bool gems = currency == PurchaseUnit::Type::Gems;
    Engine::GameObject* panel = Ui::Panel(canvas, gems ? "Buy Gems Panel" : "Buy Coins Panel", Shade);
    Engine::AnimatedPanel& animated = Ui::Animated(*panel);
    // Fetched after Ui::Animated has set up the panel. The close button's handler uses it without
    // a check, so the panel must carry an AnimatedUIObject by now.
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
        // Done last, once the panel is complete. With `parked` false the panel is left active.
        panel->SetActive(false);
    }
    return &animated;
}

// Makes the button in the bar and the content panel on the canvas, adds the toggle to `tabs` and
// returns the content for the caller to fill. Exactly one tab should be made with `on` true, since
// a click later leaves one tab on.
Engine::GameObject* Tab(Engine::GameObject& bar, Engine::GameObject& canvas, const std::string& label,
                        float x, bool on, std::vector<UITabToggle*>& tabs)
{
    Engine::Button* button = Ui::MakeButton(bar, label + " Tab", Centre, {212, 80}, {x, 0}, label);
    button->GetGameObject().GetComponentInChildren<Engine::Text>(true)->fontSize = 26.0f;
    Engine::GameObject* content = Ui::Panel(canvas, label + " Content", Engine::Color::Clear());
    // A tab's content is enabled only when it is opened, so that what it reports on opening
    // is never reported for a tab the player did not open.
    content->SetActive(on);
    Engine::Image* face = button->GetGameObject().GetComponent<Engine::Image>();
    UITabToggle& toggle = button->GetGameObject().AddConfigured<UITabToggle>(
        [&](UITabToggle& t)
        {
            t.elements = {face};
            t.onColor = TabOn;
            t.offColor = TabOff;
            // `on` sets both the content's active state above and the toggle's own state, so the
            // two agree from the start.
            t.tab = content;
            t.on = on;
        });
    tabs.push_back(&toggle);
    // The handler keeps a reference to the list and reads it at the click, so the first tab also
    // switches off those added after it. The list must outlive the buttons; a local vector in the
    // caller would not.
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
    // Kept beside the store and not only inside it, so that faults set before the store exists, or
    // before it is remade, still reach the new one.
    Platform::StoreFaults faults;
};
RunStore& Store()
{
    // Made at the first call and kept until the program ends, which is what carries the store from
    // scene to scene.
    static RunStore store;
    return store;
}
} // namespace

// Can be called again for each scene: a second call with nothing changed returns early and keeps
// the store with its state.
void StartRunStore()
{
    RunStore& run = Store();
    const std::filesystem::path folder = Engine::Paths::DataFolder();
    Purchaser& purchaser = Purchaser::Instance();
    // All three must hold to keep the store: it exists, the data folder is the same, and the
    // Purchaser still uses it. If another store was set on the Purchaser in the meantime, a new
    // one is made and set here.
    if (run.store && run.folder == folder && purchaser.Store() == run.store.get())
    {
        return;
    }
    run.folder = folder;
    // This destroys the previous store, while a Purchaser that used it still points to it.
    // SetStore below must follow before the Purchaser is used again. The product list is read from
    // the content folder and the purchases belong to the data folder, so another data folder has
    // its own purchases.
    run.store = std::make_unique<Platform::LocalStore>(Engine::Paths::ContentFolder() / "store.json",
                                                       folder / "store-purchases.json");
    run.store->Faults() = run.faults;
    // The store does not draw anything itself: it passes a product and a callback, and the dialog
    // takes over the callback to give the player's answer.
    run.store->SetPrompt(
        [](const Platform::StoreProduct& product, std::function<void(bool)> answer)
        { StoreConfirmationDialog::Ask(product.title, product.priceText, std::move(answer)); });
    purchaser.m_ProductNames = ItemCatalogue::Instance().ProductIds();
    // RunStore keeps ownership; the Purchaser only gets the plain pointer.
    purchaser.SetStore(run.store.get());
}

// Works before or after StartRunStore: the faults are saved for a store made later and also copied
// into the present one, if there is one.
void SetRunStoreFaults(const Platform::StoreFaults& faults)
{
    RunStore& run = Store();
    run.faults = faults;
    if (run.store)
    {
        run.store->Faults() = faults;
    }
}

void ConfigureMoneyManager(MoneyManager& money)
{
    // Comes first so that the Purchaser already has its store when the money manager is given it.
    StartRunStore();
    money.m_IAPPurchaser = &Purchaser::Instance();
    // Despite its name, this field receives the whole catalogue and not just gems.
    money.m_Gems = &ItemCatalogue::Instance();
    ConfigureNotifications(money);
}

void BuildBalanceBar(Engine::GameObject& canvas)
{
    const InventoryLibrary& items = ItemCatalogue::Instance();
    // Each number is the centre of an icon and text pair. Coins at -60 put the icon at -100 and
    // the text at -15; gems at 120 put them at 80 and 165.
    const std::pair<PurchaseUnit::Type, float> balances[] = {{PurchaseUnit::Type::Coins, -60.0f},
                                                             {PurchaseUnit::Type::Gems, 120.0f}};
    for (const auto& [type, x] : balances)
    {
        // Without a unit in the catalogue the balance is still shown, with an empty white icon.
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

// The UIManager must exist already, as it receives both panels here. `parked` applies to both
// alike.
void BuildBuyCurrencyPanels(Engine::GameObject& canvas, UIManager& ui, bool parked)
{
    ui.buyCoinsPanel = BuildBuyCurrencyPanel(canvas, PurchaseUnit::Type::Coins, parked);
    ui.buyGemsPanel = BuildBuyCurrencyPanel(canvas, PurchaseUnit::Type::Gems, parked);
}

void BuildStoreDialog(Engine::GameObject& canvas)
{
    // The dialog component goes on this holder, which stays active, while the panel inside it is
    // what gets hidden. If both were one object, hiding the panel would also switch off the
    // component.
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
    // The dialog starts hidden.
    panel->SetActive(false);
    StoreConfirmationDialog& dialog = holder->AddConfigured<StoreConfirmationDialog>(
        [&](StoreConfirmationDialog& d)
        {
            d.panel = panel;
            d.message = message;
        });
    // Both buttons go to the dialog, which holds the store's question, so one ends it with a yes
    // and the other with a no.
    buy->onClick.Add([&dialog] { dialog.Confirm(); });
    cancel->onClick.Add([&dialog] { dialog.Cancel(); });
}

namespace
{

// The BUY button's shop component over the booster's name, price and count texts.
BuyBooster& ShowBoosterPurchase(Engine::Button* buy, Booster& booster, Engine::Text* name, Engine::Text* cost,
                                Engine::Text* count)
{
    if (const PurchaseUnit* unit = booster.Unit())
    {
        // Here the price stands on the dark row and not on a button, so it takes the currency's
        // colour unchanged. Without a unit it keeps the label's default.
        cost->color = unit->shade;
    }
    return buy->GetGameObject().AddConfigured<BuyBooster>(
        [&](BuyBooster& shown)
        {
            shown.booster = &booster;
            shown.boosterName = name;
            shown.cost = cost;
            shown.count = count;
            shown.m_Btn = buy;
        });
}

// A row of the shop's booster tab: name, price, owned count and BUY, at y from the
// parent's centre.
void BuildBoosterRow(Engine::GameObject& parent, Booster& booster, float y)
{
    Engine::GameObject& row = Row(parent, "Booster " + booster.Id(), y, 104.0f)->GetGameObject();
    Icon(row, "Icon", booster.Icon(), {0.0f, 0.5f}, {64, 64}, {56, 0}, ItemGreen);
    Engine::Text* name = LeftText(row, "Name", {300, 44}, {130, 26}, "", 30.0f);
    Engine::Text* cost = LeftText(row, "Cost", {260, 40}, {130, -26}, "", 28.0f);
    Engine::Text* count = Ui::Label(row, "Count", {1.0f, 0.5f}, {80, 44}, {-156.0f, 0}, "", 30.0f);
    Engine::Button* buy = Ui::MakeButton(row, "Buy", {1.0f, 0.5f}, {120, 80}, {-24.0f, 0}, "BUY");
    ShowBoosterPurchase(buy, booster, name, cost, count);
}

} // namespace

// Unlike a shop row, a tile has both BUY and USE. Its lines are at 44, 8 and -36 from the middle
// of its 140 height. The booster is kept by address in both components and both handlers, so it
// must outlive the tile.
void BuildBoosterTile(Engine::GameObject& parent, Booster& booster, glm::vec2 position)
{
    Engine::Image* back = Ui::Box(parent, "Booster " + booster.Id(), Centre, {320, 140}, position, RowColour);
    back->cornerRadius = 14.0f;
    Engine::GameObject& tile = back->GetGameObject();
    Icon(tile, "Icon", booster.Icon(), {0.0f, 0.5f}, {38, 38}, {14, 44}, ItemGreen);
    Engine::Text* name = LeftText(tile, "Name", {250, 36}, {62, 44}, "", 24.0f);
    Engine::Text* cost = LeftText(tile, "Cost", {200, 32}, {16, 8}, "", 22.0f);
    Engine::Text* count = Ui::Label(tile, "Count", {1.0f, 0.5f}, {80, 32}, {-54, 8}, "", 24.0f);
    Engine::Button* buy = Ui::MakeButton(tile, "Buy", {0.0f, 0.5f}, {140, 54}, {14, -36}, "BUY");
    Engine::Button* use = Ui::MakeButton(tile, "Use", {1.0f, 0.5f}, {140, 54}, {-14, -36}, "USE");
    for (Engine::Button* button : {buy, use})
    {
        button->GetGameObject().GetComponentInChildren<Engine::Text>(true)->fontSize = 28.0f;
    }
    BuyBooster& shownBuy = ShowBoosterPurchase(buy, booster, name, cost, count);
    UseBooster& shownUse = use->GetGameObject().AddConfigured<UseBooster>(
        [&](UseBooster& used)
        {
            used.booster = &booster;
            used.m_Btn = use;
        });
    // Buying and using both change the count the other shows.
    buy->onClick.Add([&shownUse, &booster] { shownUse.Set(&booster); });
    use->onClick.Add([&shownBuy, &booster] { shownBuy.Set(&booster); });
}

void BuildShopScene()
{
    // Has to come first: SceneInterfacePlayer, used below, returns the player made by the latest
    // call of this.
    BuildSceneRoot();
    // The pause state is set through the class and not through a scene object, so the shop clears
    // whatever an earlier scene left there.
    GameManager::SetGamePaused(false);
    Engine::GameObject* services = Engine::GameObject::Create("Shop Services");
    MoneyManager& money =
        services->AddConfigured<MoneyManager>([](MoneyManager& m) { ConfigureMoneyManager(m); });
    BuildPurchaseSparkles(money);
    services->AddComponent<InputController>();
    Engine::GameObject* canvas = Ui::Canvas("Shop Canvas", 0);
    // The camera clears to the backdrop's colour, so the sparkles show behind the rows.
    Ui::Panel(*canvas, "Shop Backdrop", Engine::Color::Clear());
    UIManager& ui =
        canvas->AddConfigured<UIManager>([](UIManager& u) { u.uIClipPlayer = SceneInterfacePlayer(); });
    Ui::Label(*canvas, "Shop Title", Top, {600, 90}, {0, -150}, "SHOP", 72.0f);
    BuildBalanceBar(*canvas);

    // Static because the tab buttons' handlers refer to it after this method has returned. It is
    // cleared on each build, or it would still hold the toggles of the previous shop scene.
    static std::vector<UITabToggle*> tabs;
    tabs.clear();
    Engine::Image* bar = Ui::Box(*canvas, "Tab Bar", Top, {660, 90}, {0, -260}, Engine::Color::Clear());
    // The tabs are 212 wide and 222 apart, so they span -328 to 328 within the 660 of the bar.
    // BOOSTERS is the one that starts open.
    Engine::GameObject* boosters = Tab(bar->GetGameObject(), *canvas, "BOOSTERS", -222.0f, true, tabs);
    Engine::GameObject* upgrades = Tab(bar->GetGameObject(), *canvas, "UPGRADES", 0.0f, false, tabs);
    Engine::GameObject* packs = Tab(bar->GetGameObject(), *canvas, "COINS & GEMS", 222.0f, false, tabs);
    // This content is active from the start, while the packs content below stays inactive until
    // its tab is opened. Each reporter sits on the content it reports, so it follows that state.
    boosters->AddComponent<BoosterShopAnalyticsReporter>();
    packs->AddComponent<ShopAnalyticsReporter>();

    // Between the tab bar and the tips: four boosters, the hint and the two advert rows.
    float y = 238.0f;
    for (const auto& booster : ItemCatalogue::Instance().boosters)
    {
        BuildBoosterRow(*boosters, *booster, y);
        // Rows are 104 high at a step of 112. Four boosters go to 238, 126, 14 and -98, and y ends
        // at -210; the hint then lies at -192 and the adverts at -286 and -404, above the tips
        // panel whose top is at -480. A fifth booster would push the last advert down to -516,
        // into the tips.
        y -= 112.0f;
    }
    Engine::Text* hint =
        Ui::Label(*boosters, "Booster Hint", Centre, {640, 60}, {0, y + 18.0f},
                  "Use boosters from the mission briefing or the pause panel. Each one bought "
                  "within an hour raises the price of the next.",
                  22.0f);
    hint->color = Muted;
    BuildAdRewardRow(*boosters, "ad_repair", y - 76.0f);
    BuildAdRewardRow(*boosters, "ad_coins", y - 194.0f);
    Ui::Label(*packs, "Coins Heading", Centre, {620, 50}, {0, 250}, "COINS", 32.0f);
    // Coins have room for two rows, at 170 and 20; a third at -130 would cover the GEMS heading at
    // -110. Gems also fit two, at -190 and -340, before the tips panel.
    BuildPackRows(*packs, PurchaseUnit::Type::Coins, 170.0f);
    Ui::Label(*packs, "Gems Heading", Centre, {620, 50}, {0, -110}, "GEMS", 32.0f);
    BuildPackRows(*packs, PurchaseUnit::Type::Gems, -190.0f);
    BuildUpgradesTab(*upgrades);
    BuildTipsPanel(*canvas);

    Engine::Button* back = Ui::BackArrow(*canvas, "Shop Back");
    back->GetGameObject().AddComponent<BackButton>();
    OfferInterstitialOn(*back);
    LoadSceneOnClick(*back, SceneNames::MainMenu);
    // Not parked, so both panels stay active after they are built.
    BuildBuyCurrencyPanels(*canvas, ui, false);
    BuildStoreDialog(*canvas);
    BuildNotifier(*canvas, ui);
    BuildLoadingScreen();
}

} // namespace Varnel::Content
