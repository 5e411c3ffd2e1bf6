/*
 * Checks how a one-line fault text is turned into faults for single service calls. Items are
 * separated by commas; each is either CALL=EFFECT, with several effects joined by plus signs, or
 * the bare word swap. A good text gives an object that is indexed by ServiceCall, while a bad one
 * gives no result and leaves a message in the error string. The tests look for fragments of that
 * message, so the wording around them may change.
 */
#include <gtest/gtest.h>

#include "platform/services/ServicesFaults.h"

namespace VarnelTest
{
namespace
{

using Platform::ParseServicesFaults;
using Platform::RequestStatus;
using Platform::ServiceCall;

TEST(ServicesFaultsTest, ParsesStatusesDelaysCountsAndSwap)
{
    std::string error;
    const auto faults =
        ParseServicesFaults(" commit=TimeoutError+once , open=delay:2.5+times:3,swap ", error);
    ASSERT_TRUE(faults) << error;
    EXPECT_EQ((*faults)[ServiceCall::Commit].status, RequestStatus::TimeoutError);
    EXPECT_EQ((*faults)[ServiceCall::Commit].remaining, 1);
    EXPECT_EQ((*faults)[ServiceCall::Open].delaySeconds, 2.5);
    EXPECT_EQ((*faults)[ServiceCall::Open].remaining, 3);
    // Open was given a delay and a count but no status, and Read was not named at all, so neither
    // may report one.
    EXPECT_FALSE((*faults)[ServiceCall::Open].status.has_value());
    EXPECT_FALSE((*faults)[ServiceCall::Read].status.has_value());
    EXPECT_TRUE(faults->swapOrder);
}

TEST(ServicesFaultsTest, AllSetsEveryCallAndLaterItemsRefineIt)
{
    std::string error;
    const auto faults = ParseServicesFaults("all=delay:0.2,auth=AuthenticationError", error);
    ASSERT_TRUE(faults) << error;
    // The loop covers auth as well, whose own item gives only a status: the 0.2 seconds set by all
    // must survive it.
    for (std::size_t i = 0; i < faults->calls.size(); ++i)
    {
        EXPECT_EQ(faults->calls[i].delaySeconds, 0.2) << Platform::ToString(static_cast<ServiceCall>(i));
    }
    EXPECT_EQ((*faults)[ServiceCall::Authenticate].status, RequestStatus::AuthenticationError);
}

TEST(ServicesFaultsTest, AnEmptySpecInjectsNothing)
{
    std::string error;
    const auto faults = ParseServicesFaults("", error);
    ASSERT_TRUE(faults);
    EXPECT_FALSE(faults->swapOrder);
    EXPECT_FALSE((*faults)[ServiceCall::Commit].status.has_value());
}

TEST(ServicesFaultsTest, MistakesAreNamed)
{
    struct Case
    {
        const char* faultText;
        const char* message;
    };
    // An empty item between two commas is a mistake, although a wholly empty text is accepted.
    const Case cases[] = {
        {"comit=TimeoutError", "unknown call 'comit'"},
        {"commit=Timeout", "unknown effect 'Timeout'"},
        {"commit", "expected CALL=EFFECT or swap"},
        {"commit=", "an effect is missing"},
        {"commit=TimeoutError+", "an effect is missing"},
        {"open=delay:-1", "delay must be a number of seconds >= 0"},
        {"open=delay:soon", "delay must be a number"},
        {"open=times:0", "times: needs a whole number >= 1"},
        {"swap,,open=delay:1", "bad services fault ''"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(ParseServicesFaults(c.faultText, error)) << c.faultText;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.faultText << " gave: " << error;
    }
}

TEST(ServicesFaultsTest, TheUnknownCallErrorListsTheKnownOnes)
{
    std::string error;
    ParseServicesFaults("x=once", error);
    EXPECT_NE(error.find("auth, increment, progress, descriptions, achievements, score, scores, open, read, "
                         "commit, delete, all"),
              std::string::npos)
        << error;
}

} // namespace
} // namespace VarnelTest
