#pragma once

#include <glm/vec2.hpp>

namespace Platform
{
struct StoreFaults;
}

namespace Engine
{
class GameObject;
}

namespace Varnel
{
class Booster;
class MoneyManager;
class UIManager;
} // namespace Varnel

// The pieces of the shop that other screens share: the store, the balances, the
// buy-currency panels, the store's confirmation dialog and a booster row.
namespace Varnel::Content
{

// The purchaser on the local store of the current data folder (made on first use and
// again when the data folder changed).
void StartRunStore();
// Faults the local store of this run is made with (--store-faults), and the one made already.
void SetRunStoreFaults(const Platform::StoreFaults& faults);
// The store and the currency packs for the scene's money manager.
void ConfigureMoneyManager(MoneyManager& money);

// Coin and gem balances along the top of the canvas.
void BuildBalanceBar(Engine::GameObject& canvas);
// The panels the money manager opens when a price cannot be paid, and the store dialog.
// Parked panels start switched off (a mission's frames must not pay for them); every panel
// slides in and out and is switched off once it has slid away.
void BuildBuyCurrencyPanels(Engine::GameObject& canvas, UIManager& ui, bool parked);
void BuildStoreDialog(Engine::GameObject& canvas);
// A 320 x 140 tile of a booster's name, price, owned count, BUY and USE, centred at position
// (a mission's boosters sit two to a row).
void BuildBoosterTile(Engine::GameObject& parent, Booster& booster, glm::vec2 position);

void BuildShopScene();

} // namespace Varnel::Content
