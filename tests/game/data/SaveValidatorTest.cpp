/*
 * Feeds JSON texts to the save validator and checks the problems it returns. A text the game
 * itself can write yields none, while a wrong one yields the path, the offending value and the
 * byte position of each problem. A text that does not parse has a position only, since there is no
 * member to name.
 */
#include <gtest/gtest.h>

#include "game/data/SaveJson.h"
#include "game/data/SaveValidator.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;

Bytes B(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

TEST(SaveValidatorTest, ARecordTheGameWroteIsValid)
{
    PlayerSaveData record;
    record.OwnedShips.emplace_back("a", Varnel::Data::ShipStatUpgrade(), 1);
    EXPECT_TRUE(SaveValidator::Validate(B(SaveJson::Write(record))).empty());
    EXPECT_TRUE(SaveValidator::Validate(B("")).empty()) << "a never-written saved game reads as fresh";
    EXPECT_TRUE(SaveValidator::Validate(B("null")).empty());
}

TEST(SaveValidatorTest, ProblemsNameTheMemberTheValueAndTheBytePosition)
{
    struct Case
    {
        std::string text;
        std::string path;
        std::string value;
        std::size_t position;
    };
    // Positions are zero-based offsets of the value, not of its key: in the first text "lots"
    // begins at byte 21. Line breaks and spaces count as bytes too. The unknown member in the last
    // text is no problem in itself, and its ~ and / do not disturb the path reported for another
    // member.
    const Case cases[] = {
        {R"({"Gems":10.0,"Coins":"lots"})", "/Coins", R"("lots")", 21},
        {R"({"OwnedShips":[{"id":"a"}, {"id":"b","shipMaterialIndex":1.5}]})",
         "/OwnedShips/1/shipMaterialIndex", "1.5", 57},
        {"{\n  \"LastPlayDate\": \"monday\"\n}", "/LastPlayDate", R"("monday")", 20},
        {R"({"Gems":10.0,)", "", "", 13},             // unexpected end
        {std::string("{\"Gems\":1\xc3}"), "", "", 9}, // bad UTF-8
        {R"({"a~b/c":1,"Inventory":[{"quantity":"x"}]})", "/Inventory/0/quantity", R"("x")", 36},
    };
    for (const Case& c : cases)
    {
        const std::vector<JsonProblem> problems = SaveValidator::Validate(B(c.text));
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_EQ(problems[0].path, c.path) << c.text;
        EXPECT_EQ(problems[0].value, c.value) << c.text;
        EXPECT_EQ(problems[0].position, c.position) << c.text;
    }
}

TEST(SaveValidatorTest, EveryProblemOfADocumentIsReported)
{
    const std::vector<JsonProblem> problems =
        SaveValidator::Validate(B(R"({"Gems":null,"Coins":[],"Inventory":[1,{"id":2}]})"));
    // Checking goes on after a failure, and the problems come in document order. The first item is
    // not an object and is one problem; the second is an object whose id is wrong. A null is
    // refused as a member here, although a document that is just null is valid.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(SaveValidator::Describe(problems[0]), "byte 8, /Gems = null: expected a number");
    EXPECT_EQ(problems[2].path, "/Inventory/0");
    EXPECT_EQ(problems[3].path, "/Inventory/1/id");
}

} // namespace
} // namespace VarnelTest
