/*
 * Checks that a purchase unit gives its plain name through ToString() and the word shown beside a
 * price through ToDisplayString(), and that a value outside the enum gives its number as text from
 * both instead of failing.
 */
#include <gtest/gtest.h>

#include "game/economy/PurchaseUnit.h"

namespace
{

using Varnel::PurchaseUnit;

TEST(PurchaseUnitTest, EachUnitHasItsNameAndItsPriceWordAndAnUnknownOneItsNumber)
{
    struct Case
    {
        PurchaseUnit::Type type;
        const char* name;
        const char* display;
    };
    const Case cases[] = {
        {PurchaseUnit::Type::Coins, "Coins", "COIN"},   {PurchaseUnit::Type::Gems, "Gems", "GEM"},
        {PurchaseUnit::Type::Money, "Money", "MONEY"},  {PurchaseUnit::Type::Ad, "Ad", "WATCH AD"},
        {static_cast<PurchaseUnit::Type>(7), "7", "7"}, // a unit from a newer save
    };
    for (const Case& c : cases)
    {
        PurchaseUnit unit;
        unit.type = c.type;
        EXPECT_EQ(unit.ToString(), c.name);
        EXPECT_EQ(unit.ToDisplayString(), c.display);
    }
}

} // namespace
