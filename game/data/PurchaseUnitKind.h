#pragma once

namespace Varnel::Data
{

// The kinds of currency a price can name. A currency-unit asset's type uses these values.
enum class PurchaseUnitKind : int
{
    Coins = 0,
    Gems = 1,
    Money = 2,
    Ad = 3
};

} // namespace Varnel::Data
