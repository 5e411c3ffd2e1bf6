#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/store/IStore.h"

namespace Varnel
{

// The game's side of the in-app store: it initialises the store once per process, starts
// purchases and turns every outcome into one of two events. A paid purchase is confirmed
// to the store only after the goods were granted; one that nothing could grant stays
// unconfirmed and is granted at the next start (or as soon as a grant handler is there).
class Purchaser
{
public:
    // Grants the goods of a paid purchase; true when something was granted.
    using GrantHandler = std::function<bool(const Platform::StorePurchase&)>;

    static Purchaser& Instance();

    // The store used; null: every purchase fails as "not ready".
    void SetStore(Platform::IStore* store);
    Platform::IStore* Store() const { return m_Store; }

    // Authored: every id equals the full id of one currency pack.
    std::vector<std::string> m_ProductNames;

    Engine::Event<const Platform::StorePurchase&> OnPurchaseSuccessful;
    // Product id (may be empty) and the error message.
    Engine::Event<const std::string&, const std::string&> OnPurchaseNotSuccessful;
    // The store is ready and knows its price texts.
    Engine::Event<> OnInitialised;
    // The player closed the confirmation dialog without buying.
    Engine::Event<const std::string&> OnPurchaseCancelled;

    void SetGrantHandler(const void* owner, GrantHandler handler);
    void ClearGrantHandler(const void* owner);

    void SceneStart();
    // The handlers of the events back to one empty one each.
    void SceneStop();

    void InitializePurchasing();
    void BuyConsumable(const std::string& id);
    std::optional<std::string> GetIAPCost(const std::string& id) const;
    // Grants and confirms every paid purchase still unconfirmed, when the save is ready
    // and a grant handler is there.
    void GrantUnconfirmed();

    bool Initialised() const { return m_Store && m_Store->Initialized(); }

    // Forgets the store, the handler and the subscribers (tests).
    void Reset();

private:
    Purchaser();
    void HandleOnPurchaseResult(const Platform::PurchaseResult& result);
    bool Grant(const Platform::StorePurchase& purchase);
    bool Configured(const std::string& id) const;
    void ResetEvents();

    Platform::IStore* m_Store = nullptr;
    GrantHandler m_Grant;
    const void* m_GrantOwner = nullptr;
    bool m_Initialising = false;
    // Bumped with every store change, so a completion of an older store is dropped.
    unsigned m_Generation = 0;
};

} // namespace Varnel
