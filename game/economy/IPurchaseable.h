#pragma once

#include <string>

namespace Varnel
{

class PurchaseUnit;

// Anything with a price: ships and inventory items.
class IPurchaseable
{
public:
    virtual ~IPurchaseable() = default;
    virtual PurchaseUnit* Unit() const = 0;
    virtual float Cost() const = 0;
    virtual std::string CostDescription() const = 0;
    // The store product id of real-money items.
    virtual std::string FullId() const = 0;
    virtual void Purchase() = 0;
    // Grants the thing once paid.
    virtual void CompletePurchase() = 0;
};

} // namespace Varnel
