#pragma once

namespace Engine
{
class GameObject;
}

namespace Varnel
{
class BuyBoosterNotification;
class BuyCurrencyNotification;
class IAPFailedNotification;
class MessageNotification;
class MoneyManager;
class ShipNotification;
class UIManager;
} // namespace Varnel

// The pop-up cards: the notification assets with their card templates, and the notifier
// each screen shows them in.
namespace Varnel::Content
{

struct NotificationAssets
{
    MessageNotification* message = nullptr;
    IAPFailedNotification* storeFailure = nullptr;
    BuyBoosterNotification* booster = nullptr;
    BuyCurrencyNotification* currency = nullptr;
    ShipNotification* shipPurchase = nullptr;
    ShipNotification* shipRankUp = nullptr;
};

// Made on first use (again after the content was reloaded); the message card is registered
// for NotificationCenter::ShowMessage and every booster, pack and ship of the catalogues gets
// its cards.
const NotificationAssets& Notifications();

// The notifier at the top of `canvas`, drawn over everything built before it; the money
// manager's store failures go to their card.
void BuildNotifier(Engine::GameObject& canvas, UIManager& ui);
void ConfigureNotifications(MoneyManager& money);

} // namespace Varnel::Content
