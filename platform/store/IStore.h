#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace Platform
{

// An in-app store for consumable products. Every callback is delivered later on the main
// thread, never from inside the call that started it.
class IStore
{
public:
    using InitCallback = std::function<void(bool initialised, const std::string& reason)>;
    using PurchaseCallback = std::function<void(const PurchaseResult& result)>;

    virtual ~IStore() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, InitCallback callback) = 0;
    virtual bool Initialized() const = 0;
    // A configured product, or null.
    virtual const StoreProduct* Find(const std::string& id) const = 0;
    virtual void Purchase(const std::string& id, PurchaseCallback callback) = 0;
    // The goods of this transaction were granted; the store forgets it.
    virtual void Confirm(const std::string& transactionId) = 0;
    // Paid purchases the game has not confirmed yet, oldest first.
    virtual std::vector<StorePurchase> Unconfirmed() const = 0;
};

} // namespace Platform
