/*
 * Spells a price unit in two ways: ToString gives the name that deposits are matched by and
 * analytics reports, ToDisplayString the wording for price texts.
 */
#include "game/economy/PurchaseUnit.h"

namespace Varnel
{

std::string PurchaseUnit::ToString() const
{
    switch (type)
    {
    case Type::Coins:
        return "Coins";
    case Type::Gems:
        return "Gems";
    case Type::Money:
        return "Money";
    case Type::Ad:
        return "Ad";
    }
    // Reached only by a value that none of the cases names.
    return std::to_string(static_cast<int>(type));
}

std::string PurchaseUnit::ToDisplayString() const
{
    switch (type)
    {
    case Type::Coins:
        return "COIN";
    case Type::Gems:
        return "GEM";
    case Type::Money:
        return "MONEY";
    case Type::Ad:
        return "WATCH AD";
    }
    return ToString();
}

} // namespace Varnel
