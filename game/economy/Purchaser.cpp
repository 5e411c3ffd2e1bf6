/*
 * Stands between the game and the platform store: it initialises the store, starts purchases and
 * has paid ones granted by a registered handler. Completions and sweeps both pass through Grant,
 * which asks the handler first and confirms to the store only if it succeeded. Whatever stays
 * unconfirmed is tried again when the store finishes initialising, when a handler is set, or when
 * GrantUnconfirmed is called. A generation counter ties each store callback to the store it was
 * started with.
 */
#include "game/economy/Purchaser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/PlayerSaveDataController.h"

namespace Varnel
{

namespace
{
const char* const InvalidProduct =
    "Error: Invalid product purchase requested. The product doesn't seem to be for sale.";
const char* const NotReady =
    "System not ready to initiate purchase. Please wait a few seconds for it to be ready";
const char* const NotAvailable =
    "Not purchasing product, either is not found or is not available for purchase";
} // namespace

Purchaser& Purchaser::Instance()
{
    static Purchaser instance;
    return instance;
}

Purchaser::Purchaser()
{
    ResetEvents();
}

void Purchaser::SetStore(Platform::IStore* store)
{
    m_Store = store;
    // Cleared here because the old store's completion will be dropped and so can no longer clear
    // it.
    m_Initialising = false;
    // A request started under generation 3 finds 4 here when it completes, and is ignored.
    ++m_Generation;
}

void Purchaser::SetGrantHandler(const void* owner, GrantHandler handler)
{
    m_GrantOwner = owner;
    m_Grant = std::move(handler);
    // Purchases that were paid while no handler was there get their chance now.
    GrantUnconfirmed();
}

void Purchaser::ClearGrantHandler(const void* owner)
{
    // Only the current owner may clear the handler, so an old manager that goes late does not
    // remove its successor's.
    if (m_GrantOwner == owner)
    {
        m_GrantOwner = nullptr;
        m_Grant = nullptr;
    }
}

void Purchaser::SceneStart()
{
    if (!Initialised())
    {
        InitializePurchasing();
    }
}

void Purchaser::SceneStop()
{
    ResetEvents();
}

void Purchaser::InitializePurchasing()
{
    if (!m_Store || m_Store->Initialized() || m_Initialising)
    {
        return;
    }
    // Set before the call, since a store that answers at once would clear the flag first and it
    // would then stay set for good.
    m_Initialising = true;
    const unsigned generation = m_Generation;
    m_Store->Initialize(m_ProductNames,
                        [this, generation](bool initialised, const std::string& reason)
                        {
                            if (generation != m_Generation)
                            {
                                return;
                            }
                            // Cleared on failure as well, so that the next SceneStart can try
                            // again.
                            m_Initialising = false;
                            if (!initialised)
                            {
                                OnPurchaseNotSuccessful.Raise(std::string(),
                                                              "Error: Error during setup " + reason);
                                return;
                            }
                            Engine::Log::Info("OnInitialized: PASS");
                            OnInitialised.Raise();
                            // Picks up purchases paid in an earlier run that were never confirmed.
                            GrantUnconfirmed();
                        });
}

bool Purchaser::Configured(const std::string& id) const
{
    return std::find(m_ProductNames.begin(), m_ProductNames.end(), id) != m_ProductNames.end();
}

void Purchaser::BuyConsumable(const std::string& id)
{
    if (!Configured(id))
    {
        OnPurchaseNotSuccessful.Raise(id, InvalidProduct);
        return;
    }
    // Being initialised also implies that a store is set, so m_Store can be used below without
    // another test.
    if (!Initialised())
    {
        OnPurchaseNotSuccessful.Raise(id, std::string("Error: ") + NotReady);
        return;
    }
    const Platform::StoreProduct* product = m_Store->Find(id);
    if (!product || !product->availableToPurchase)
    {
        OnPurchaseNotSuccessful.Raise(id, std::string("Error: ") + NotAvailable);
        return;
    }
    Engine::Log::Info("Purchasing product asychronously: '{}'", id);
    const unsigned generation = m_Generation;
    m_Store->Purchase(id,
                      [this, generation](const Platform::PurchaseResult& result)
                      {
                          if (generation == m_Generation)
                          {
                              HandleOnPurchaseResult(result);
                          }
                      });
}

void Purchaser::HandleOnPurchaseResult(const Platform::PurchaseResult& result)
{
    switch (result.status)
    {
    case Platform::PurchaseStatus::Purchased:
        // When nothing was granted neither event is raised; a purchase still unconfirmed waits for
        // a later sweep.
        if (Grant(result.purchase))
        {
            OnPurchaseSuccessful.Raise(result.purchase);
        }
        return;
    case Platform::PurchaseStatus::Cancelled:
        OnPurchaseCancelled.Raise(result.purchase.productId);
        return;
    case Platform::PurchaseStatus::Failed:
        OnPurchaseNotSuccessful.Raise(result.purchase.productId, "Error: " + result.reason);
        return;
    }
}

bool Purchaser::Grant(const Platform::StorePurchase& purchase)
{
    // Before the save is read a deposit would land in a record the load then replaces.
    if (!m_Store || !m_Grant || !Data::PlayerSaveDataController::Instance().Ready())
    {
        Engine::Log::Info("Purchase of '{}' kept for later: nothing can grant it now", purchase.productId);
        return false;
    }
    // The completion and a start-up sweep may both carry the same transaction.
    const std::vector<Platform::StorePurchase> open = m_Store->Unconfirmed();
    // A transaction missing from the store's open list has been confirmed already. If a sweep
    // granted it first, the completion that arrives afterwards ends here and the goods are not
    // given twice.
    if (std::none_of(open.begin(), open.end(),
                     [&](const Platform::StorePurchase& unconfirmed)
                     { return unconfirmed.transactionId == purchase.transactionId; }))
    {
        return false;
    }
    // Granting comes before confirming: in the other order, a failed grant would leave a paid
    // purchase that no sweep finds again.
    if (!m_Grant(purchase))
    {
        Engine::Log::Warning("Purchase of '{}' granted nothing; it stays unconfirmed", purchase.productId);
        return false;
    }
    m_Store->Confirm(purchase.transactionId);
    return true;
}

void Purchaser::GrantUnconfirmed()
{
    if (!Initialised())
    {
        return;
    }
    for (const Platform::StorePurchase& purchase : m_Store->Unconfirmed())
    {
        // Grant reads the open list afresh for each purchase, so a handler that leads to a nested
        // sweep does not cause a second grant.
        if (Grant(purchase))
        {
            OnPurchaseSuccessful.Raise(purchase);
        }
    }
}

std::optional<std::string> Purchaser::GetIAPCost(const std::string& id) const
{
    if (!Configured(id) || !Initialised())
    {
        return std::nullopt;
    }
    const Platform::StoreProduct* product = m_Store->Find(id);
    // An empty price text counts as unknown, which makes the money manager fall back to the
    // authored price.
    if (!product || product->priceText.empty())
    {
        return std::nullopt;
    }
    return product->priceText;
}

void Purchaser::Reset()
{
    // This also raises the generation, so completions still on their way are dropped.
    SetStore(nullptr);
    m_Grant = nullptr;
    m_GrantOwner = nullptr;
    m_ProductNames.clear();
    ResetEvents();
}

void Purchaser::ResetEvents()
{
    // Clearing removes the money manager's failure handler too, while the grant handler is kept.
    // After a SceneStop, listeners have to subscribe again.
    OnPurchaseSuccessful.Clear();
    OnPurchaseSuccessful.Add([](const Platform::StorePurchase&) {});
    OnPurchaseNotSuccessful.Clear();
    OnPurchaseNotSuccessful.Add([](const std::string&, const std::string&) {});
    OnInitialised.Clear();
    OnInitialised.Add([] {});
    OnPurchaseCancelled.Clear();
    OnPurchaseCancelled.Add([](const std::string&) {});
}

} // namespace Varnel
