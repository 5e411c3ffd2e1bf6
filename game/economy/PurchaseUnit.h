#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "game/data/PurchaseUnitKind.h"

namespace Varnel
{

// The currency a price is paid in.
class PurchaseUnit : public Engine::DataAsset
{
public:
    using Type = Data::PurchaseUnitKind;

    // Authored.
    Type type = Type::Coins;
    std::string icon;
    Engine::Color shade = Engine::Color::White();

    // "Coins", "Gems", "Money", "Ad"; any other value as its number.
    std::string ToString() const;
    // "COIN", "GEM", "MONEY", "WATCH AD"; callers add "S" for plurals.
    std::string ToDisplayString() const;
};

} // namespace Varnel
