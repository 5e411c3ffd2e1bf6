#pragma once

#include <string>

namespace Platform
{

// A consumable product as the store sells it.
struct StoreProduct
{
    std::string id;
    std::string title;
    std::string priceText; // localised, e.g. "$4.99" or "4,99 €"
    bool availableToPurchase = true;
};

// A paid purchase. It stays unconfirmed until the game has granted the goods and calls
// Confirm; the store hands unconfirmed purchases out again at every start.
struct StorePurchase
{
    std::string productId;
    std::string transactionId;
    std::string receipt;
    std::string priceText;
};

enum class PurchaseStatus
{
    Purchased,
    Cancelled,
    Failed
};

struct PurchaseResult
{
    PurchaseStatus status = PurchaseStatus::Failed;
    StorePurchase purchase; // filled when Purchased; productId always
    std::string reason;     // failure reason's name: "UserCancelled", "PaymentDeclined", ...
};

} // namespace Platform
