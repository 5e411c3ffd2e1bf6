/*
 * Checks the parser for store fault texts: items separated by commas set a purchase failure with
 * an optional count, a failing initialisation or a delay, and a bad item gives no result but an
 * error.
 */
#include <gtest/gtest.h>

#include "platform/store/StoreFaultsParser.h"

namespace PlatformTest
{
namespace
{

TEST(StoreFaultsParserTest, ItemsSetTheirFaultAndAnythingElseIsRefusedWithTheItem)
{
    std::string error;
    const auto faults = Platform::ParseStoreFaults("purchase=PaymentDeclined:2,init,delay=1.5", error);
    ASSERT_TRUE(faults) << error;
    EXPECT_EQ(faults->purchaseFailure.value_or(""), "PaymentDeclined");
    EXPECT_EQ(faults->remaining, 2);
    EXPECT_TRUE(faults->initialisationFails);
    EXPECT_DOUBLE_EQ(faults->delaySeconds, 1.5);

    const auto always = Platform::ParseStoreFaults("purchase=DuplicateTransaction", error);
    ASSERT_TRUE(always) << error;
    EXPECT_EQ(always->remaining, -1) << "without a count every purchase fails";
    ASSERT_TRUE(Platform::ParseStoreFaults("", error));
    EXPECT_FALSE(Platform::ParseStoreFaults("", error)->purchaseFailure);

    // A count must be a whole number above zero, and a delay must be finite and within a limit
    // that 1e9 exceeds. The trailing comma in "init," leaves an empty item, which is refused too.
    for (const char* bad : {"purchase=", "purchase=Pay Declined", "purchase=X:0", "purchase=X:two",
                            "delay=-1", "delay=1e9", "delay=nan", "init,", "swap", "purchase=X;rm"})
    {
        error.clear();
        EXPECT_FALSE(Platform::ParseStoreFaults(bad, error)) << bad;
        EXPECT_NE(error.find("bad store fault"), std::string::npos) << bad << ": " << error;
    }
}

} // namespace
} // namespace PlatformTest
