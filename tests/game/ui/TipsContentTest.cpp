/*
 * Loads playing tips from JSON with TipsContent::Load and checks what ends up in a PlayingTips.
 * The tips file in the content folder must give four tips in a fixed order, and RandomTip then
 * hands out pointers into that same vector. Malformed JSON goes through a scratch file: each load
 * must return false, log the field at fault and leave the caller's tips alone. Titles reduces a
 * PlayingTips to its titles so that order and number compare in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TipsContent.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/ui/PlayingTips.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Varnel::Content::TipsContent;

std::vector<std::string> Titles(const Varnel::PlayingTips& tips)
{
    std::vector<std::string> titles;
    for (const Varnel::PlayingTip& tip : tips.tips)
    {
        titles.push_back(tip.title);
    }
    return titles;
}

TEST(TipsContentTest, TheShippedTipsLoadInTheirOrderWithIconAndMessage)
{
    Varnel::PlayingTips tips;
    ASSERT_TRUE(TipsContent::Load(Engine::Paths::ContentFolder() / "tips.json", tips));
    EXPECT_EQ(Titles(tips), (std::vector<std::string>{"Steer", "Gates", "Stars", "Shield"}));
    for (const Varnel::PlayingTip& tip : tips.tips)
    {
        EXPECT_FALSE(tip.icon.empty()) << tip.title;
        EXPECT_FALSE(tip.message.empty()) << tip.title;
        EXPECT_EQ(tip.character, nullptr) << tip.title;
    }
}

TEST(TipsContentTest, ARandomTipIsOneOfTheTipsAndNoneWithoutTips)
{
    Varnel::PlayingTips tips;
    // With no tips the answer is null, so a caller has to test the pointer before using it.
    EXPECT_EQ(tips.RandomTip(), nullptr);
    ASSERT_TRUE(TipsContent::Load(Engine::Paths::ContentFolder() / "tips.json", tips));
    for (int i = 0; i < 20; ++i)
    {
        const Varnel::PlayingTip* tip = tips.RandomTip();
        ASSERT_NE(tip, nullptr);
        // The pointer has to lie in [data, data + size): it refers to an element of the vector,
        // not to a copy, and is good only until the vector reallocates.
        EXPECT_GE(tip, tips.tips.data());
        EXPECT_LT(tip, tips.tips.data() + tips.tips.size());
    }
}

TEST(TipsContentTest, ABadFileNamesTheFieldAndKeepsTheTipsThereWere)
{
    struct Case
    {
        std::string json;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"[not json", "(file): not valid JSON"},
        {R"({"hints": []})", "tips: missing"},
        {R"({"tips": {"title": "Steer"}})", "tips: not a list"},
        {R"({"tips": ["Steer"]})", "tips[0]: not an object"},
        {R"({"tips": [{"title": "Steer", "icon": "arrow_right"}]})", "tips[0].message: missing"},
        {R"({"tips": [{"title": 1, "icon": "i", "message": "m"}]})", "tips[0].title: wrong type"},
        {R"({"tips": [{"title": "A", "icon": "i", "message": "m"}, {"title": "", "icon": "i", "message": "m"}]})",
         "tips[1]: needs a title and a message"},
    };
    Engine::Log::SetQuiet(true);
    for (const Case& c : cases)
    {
        Varnel::PlayingTips tips;
        // One tip is in place before each load. In the last case tips[0] is valid and tips[1] is
        // not, so a loader that filled the list as it read would leave "A" here instead of "Kept".
        tips.tips = {{"Kept", nullptr, "icon", "Still here."}};
        const ScratchContentFile file(c.json);
        Engine::LogCapture log;
        EXPECT_FALSE(TipsContent::Load(file.Path(), tips)) << c.json;
        EXPECT_TRUE(log.Contains(file.Names(c.field))) << c.field;
        EXPECT_EQ(Titles(tips), std::vector<std::string>{"Kept"}) << c.json;
    }
}

} // namespace
} // namespace VarnelTest
