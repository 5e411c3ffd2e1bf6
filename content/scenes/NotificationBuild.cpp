/*
 * Builds the pop-up cards for messages, store failures, boosters, currency and ships, and connects
 * them to the objects that announce them. Notifications creates the notification assets and their
 * card templates on first use, keeps them in a static cache and rebuilds them once the world or
 * the content library has changed. It then links them to the boosters, packs and ships on each
 * call. BuildNotifier adds the on-screen slot for the cards to a canvas, and
 * ConfigureNotifications gives the money manager its failure notice.
 */
#include "content/scenes/NotificationBuild.h"

#include <memory>
#include <string>

#include "content/ContentLibrary.h"
#include "content/ItemCatalogue.h"
#include "content/scenes/MissionContent.h"
#include "content/scenes/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AnimatedUIObject.h"
#include "game/core/MessageNotification.h"
#include "game/core/MessageNotificationUI.h"
#include "game/core/NotificationCenter.h"
#include "game/economy/Booster.h"
#include "game/economy/BuyBoosterNotification.h"
#include "game/economy/BuyBoosterNotificationUI.h"
#include "game/economy/BuyCurrencyNotification.h"
#include "game/economy/CurrencyPurchaseNotificationUI.h"
#include "game/economy/CurrencyPurchasePack.h"
#include "game/economy/IAPFailedNotification.h"
#include "game/economy/MoneyManager.h"
#include "game/ships/ShipNotification.h"
#include "game/ships/ShipNotificationUI.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "game/ui/NotificationUI.h"
#include "game/ui/UIManager.h"

namespace Varnel::Content
{

namespace
{
using glm::vec2;
const vec2 Centre{0.5f, 0.5f};
const vec2 Left{0.0f, 0.5f};
// Shared by the card templates and the notifier's holder, so a card fills its slot exactly. The
// offsets inside the cards are worked out for this size.
const vec2 CardSize{660, 210};
const Engine::Color CardColour{0.07f, 0.11f, 0.20f, 0.97f};
const Engine::Color Accent{0.25f, 0.62f, 1.0f, 1.0f};
const Engine::Color Failure{1.0f, 0.45f, 0.38f, 1.0f};
const Engine::Color Hint{0.62f, 0.68f, 0.80f, 1.0f};

// The cache behind Notifications. The content library owns the notification assets, so the
// pointers here are only borrowed and are good for one library generation.
struct Built
{
    NotificationAssets assets;
    Engine::Handle<Engine::GameObject> probe; // a template: gone when the world was reset
    // Starts at the largest 64-bit value, which a counter will not reach in practice, so an
    // unfilled cache does not pass for a current one.
    std::uint64_t generation = ~0ull;
};
Built g_Built;

// Positions are measured from the middle of the card's left edge. The text starts empty, to be set
// by the caller or by the card's component.
Engine::Text* LeftText(Engine::GameObject& parent, const std::string& name, vec2 size, vec2 position,
                       float fontSize)
{
    Engine::Text* text = Ui::Label(parent, name, Left, size, position, "", fontSize);
    text->alignment = Engine::TextAlignment::MiddleLeft;
    return text;
}

// The card's body: a rounded face with an accent edge, an icon disc and a closing hint. The
// whole face is a button that dismisses the card.
template <typename T>
T& Card(const std::string& name, Engine::Color accent, Engine::Image*& icon, bool closeHint = true)
{
    // Any T used here must have Dismiss(). The icon comes back through the reference parameter
    // without a sprite, so the caller either sets one or passes the image on to its card
    // component.
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(name);
    root->AddComponent<Engine::RectTransform>().Place(Centre, CardSize);
    Engine::Image* face = Ui::Fill(*root, CardColour, 22.0f);
    // The face has to take part in hit testing, or taps on the card would not reach the button
    // added below.
    face->raycastTarget = true;
    // The edge is 210 - 36 = 174 high, leaving 18 free above and below. Its radius is half its
    // width, which rounds the ends fully, just as 60 turns the 120 wide disc into a circle.
    Engine::Image* edge = Ui::Box(*root, "Edge", Left, {12, CardSize.y - 36}, {14, 0}, accent);
    edge->cornerRadius = 6.0f;
    Engine::Image* disc = Ui::Box(*root, "Icon Disc", Left, {120, 120}, {44, 6}, {1.0f, 1.0f, 1.0f, 0.08f});
    disc->cornerRadius = 60.0f;
    // Centred in the disc: 44 + (120 - 76) / 2 = 66. The disc ends at 164, and the texts of the
    // cards start 20 further right, at 184.
    icon = Ui::Box(*root, "Icon", Left, {76, 76}, {66, 6}, accent);
    if (closeHint)
    {
        Engine::Text* hint =
            Ui::Label(*root, "Hint", {1.0f, 0.0f}, {220, 30}, {-24, 16}, "TAP TO CLOSE", 18.0f);
        hint->alignment = Engine::TextAlignment::LowerRight;
        hint->color = Hint;
    }
    Engine::Button& button = root->AddComponent<Engine::Button>();
    T& card = root->AddComponent<T>();
    button.onClick.Add([&card] { card.Dismiss(); });
    return card;
}

// Serves both plain messages and store failures, which differ only in name, accent colour and
// sprite.
Engine::GameObject* MessageCard(const std::string& name, Engine::Color accent, const std::string& sprite)
{
    Engine::Image* icon = nullptr;
    MessageNotificationUI& card = Card<MessageNotificationUI>(name, accent, icon);
    icon->sprite = sprite;
    card.title = LeftText(card.GetGameObject(), "Title", {460, 50}, {184, 46}, 34.0f);
    card.title->bold = true;
    card.title->color = accent;
    card.message = LeftText(card.GetGameObject(), "Message", {450, 96}, {184, -22}, 25.0f);
    card.message->alignment = Engine::TextAlignment::UpperLeft;
    // Moves the text box down without changing its position value. With the pivot at 0.65 of the
    // height of 96, the top is at -22 + 33.6 = 11.6, below the title's lower edge at 21. A centred
    // pivot would put it at 26 and let the two overlap.
    card.message->GetGameObject().GetComponent<Engine::RectTransform>()->pivot = {0.0f, 0.65f};
    return &card.GetGameObject();
}

// The heading and the hint are fixed, while the icon image and the name label go to the card
// component, as they depend on the booster.
Engine::GameObject* BoosterCard()
{
    Engine::Image* icon = nullptr;
    BuyBoosterNotificationUI& card = Card<BuyBoosterNotificationUI>("Booster Card", Accent, icon);
    icon->color = Engine::Color(0.5f, 1.0f, 0.6f);
    card.icon = icon;
    Engine::Text* heading = LeftText(card.GetGameObject(), "Heading", {460, 40}, {184, 50}, 24.0f);
    heading->SetText("BOOSTER ADDED");
    heading->color = Hint;
    card.nameText = LeftText(card.GetGameObject(), "Name", {460, 56}, {184, 6}, 38.0f);
    card.nameText->bold = true;
    Engine::Text* use = LeftText(card.GetGameObject(), "Use", {460, 36}, {184, -42}, 22.0f);
    use->SetText("Use it from the mission briefing or the pause panel.");
    use->color = Hint;
    return &card.GetGameObject();
}

// Icon, amount and message are all left without content here and handed to the card component,
// since they differ from pack to pack.
Engine::GameObject* CurrencyCard()
{
    Engine::Image* icon = nullptr;
    CurrencyPurchaseNotificationUI& card =
        Card<CurrencyPurchaseNotificationUI>("Currency Card", Accent, icon);
    card.currencyRewardIcon = icon;
    card.currencyRewardText = LeftText(card.GetGameObject(), "Amount", {460, 60}, {184, 44}, 44.0f);
    card.currencyRewardText->bold = true;
    card.message = LeftText(card.GetGameObject(), "Message", {450, 90}, {184, -26}, 23.0f);
    card.message->color = Engine::Color(0.86f, 0.89f, 0.95f);
    return &card.GetGameObject();
}

Engine::GameObject* ShipCard(const std::string& name, const std::string& heading, const std::string& sprite)
{
    Engine::Image* icon = nullptr;
    ShipNotificationUI& card = Card<ShipNotificationUI>(name, Accent, icon);
    icon->sprite = sprite;
    icon->color = Engine::Color(1.0f, 0.82f, 0.2f);
    Engine::Text* title = LeftText(card.GetGameObject(), "Heading", {460, 40}, {184, 56}, 24.0f);
    title->SetText(heading);
    title->color = Hint;
    card.nameText = LeftText(card.GetGameObject(), "Name", {460, 56}, {184, 12}, 40.0f);
    card.nameText->bold = true;
    // Tier and rank share one row. Their boxes overlap, but the texts start at 184 and 320, so the
    // tier has 136 units before it would run into the rank.
    card.tier = LeftText(card.GetGameObject(), "Tier", {200, 36}, {184, -38}, 26.0f);
    card.tier->color = Engine::Color(1.0f, 0.82f, 0.2f);
    card.rank = LeftText(card.GetGameObject(), "Rank", {200, 36}, {320, -38}, 26.0f);
    card.rank->color = Accent;
    return &card.GetGameObject();
}

// Makes the assets and templates as one set. Each asset is moved into the library, and only then
// is its card attached through the pointer kept here.
void Build()
{
    ContentLibrary& library = ContentLibrary::Instance();
    NotificationAssets& assets = g_Built.assets;
    assets.message = &library.Add(std::make_unique<MessageNotification>());
    assets.message->popUp = MessageCard("Message Card", Accent, "star");
    assets.storeFailure = &library.Add(std::make_unique<IAPFailedNotification>());
    assets.storeFailure->popUp = MessageCard("Store Failure Card", Failure, "cross");
    assets.booster = &library.Add(std::make_unique<BuyBoosterNotification>());
    assets.booster->popUp = BoosterCard();
    assets.currency = &library.Add(std::make_unique<BuyCurrencyNotification>());
    assets.currency->popUp = CurrencyCard();
    assets.shipPurchase = &library.Add(std::make_unique<ShipNotification>());
    assets.shipPurchase->popUp = ShipCard("Ship Purchase Card", "NEW SHIP IN THE HANGAR", "star");
    // Purchase and rank-up use the same class but need separate objects, because each holds its
    // own card.
    assets.shipRankUp = &library.Add(std::make_unique<ShipNotification>());
    assets.shipRankUp->popUp = ShipCard("Ship Rank Up Card", "SHIP RANK UP", "plus");
    // One template can stand for the whole set, as all the cards are made together. Probe and
    // generation are recorded last, when the set is complete.
    g_Built.probe = assets.message->popUp;
    g_Built.generation = library.Generation();
}
} // namespace

const NotificationAssets& Notifications()
{
    // Either change alone calls for a rebuild: a world reset removes the templates, and a new
    // generation means the cached pointers belong to an earlier state of the library.
    if (!g_Built.probe || g_Built.generation != ContentLibrary::Instance().Generation())
    {
        Build();
    }
    // The links below are renewed even when nothing was rebuilt, so catalogue entries loaded since
    // the last call get their notifications too. Repeating them is harmless because they only
    // assign the same pointers.
    NotificationCenter::RegisterMessage(g_Built.assets.message);
    const InventoryLibrary& items = ItemCatalogue::Instance();
    for (const auto& booster : items.boosters)
    {
        booster->buyBoosterNotification = g_Built.assets.booster;
    }
    for (const auto& pack : items.packs)
    {
        pack->buyCurrencyNotification = g_Built.assets.currency;
    }
    // Without a ship catalogue there is nothing to link, and the other notifications still work.
    if (const ShipLibrary* ships = MissionContent::Get().ships)
    {
        for (Ship* ship : ships->library)
        {
            ship->purchaseNotification = g_Built.assets.shipPurchase;
            ship->rankUpNotification = g_Built.assets.shipRankUp;
        }
    }
    return g_Built.assets;
}

void ConfigureNotifications(MoneyManager& money)
{
    // Goes through Notifications, so the assets are built on demand and the caller needs no
    // earlier setup call.
    money.failedPurchaseNotification = Notifications().storeFailure;
}

// The caller must have set ui.uIClipPlayer already, because the pointer is copied into the
// notifier here. On return ui.notifier points to the new component.
void BuildNotifier(Engine::GameObject& canvas, UIManager& ui)
{
    Notifications();
    // The holder stays active so that the notifier hears its panel even while it is hidden.
    Engine::GameObject* holder =
        // At the top, over the title: the controls below stay free while a card is up.
        Ui::Element(canvas, "Notifier", {0.5f, 1.0f}, {CardSize.x, CardSize.y}, {0, -20});
    Engine::GameObject* panel = Ui::Panel(*holder, "Notifier Panel", Engine::Color::Clear());
    Ui::Animated(*panel).hiddenScale = 0.6f;
    // Relies on Ui::Animated having just added this component, as the result is dereferenced
    // without a check.
    AnimatedUIObject& animated = *panel->GetComponent<AnimatedUIObject>();
    Engine::GameObject* slot = Ui::Panel(*panel, "Card Slot", Engine::Color::Clear());
    // Only the panel is hidden, and only after its slot and animation are in place, so the
    // notifier on the holder starts with a complete panel to open.
    panel->SetActive(false);
    ui.notifier = &holder->AddConfigured<NotificationUI>(
        [&](NotificationUI& n)
        {
            n.parent = &slot->GetTransform();
            n.animatedUI = &animated;
            n.uIClipPlayer = ui.uIClipPlayer;
        });
}

} // namespace Varnel::Content
