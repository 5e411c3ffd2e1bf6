/*
 * Pins the texts that scene, save file and level type values turn into, including the fallback for
 * values outside the tables. A change to a number or spelling there shows up here as a failure.
 */
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "game/core/LevelType.h"
#include "game/core/SceneNames.h"
#include "game/core/SystemStrings.h"

using namespace Varnel;

TEST(NameTablesTest, ScenePathsKeepTheirStoredNumbersWithSkyBeforeLavaFromSurvivalOn)
{
    // Values are cast from plain integers, so inserting or reordering an enumerator fails the
    // test. Lava exploration is 5, but Survival puts Sky at 11 and Lava at 12, so the world order
    // is not the same in every group.
    const std::pair<int, const char*> cases[] = {
        {0, "Scenes/Main Menu"},
        {5, "Scenes/Lava Scenes/Exploration"},
        {8, "Scenes/Sky Scenes/Combat"},
        {11, "Scenes/Sky Scenes/Survival"},
        {12, "Scenes/Lava Scenes/Survival"},
        {15, "Scenes/Sky Scenes/CoOp"},
        {20, "Scenes/Lava Scenes/Boss"},
        {25, "Scenes/Tutorial Scenes/Boss"},
        {26, "Scenes/Hangar"},
        {27, "Scenes/Shop"},
        {28, "Scenes/Profile"},
        {29, "Scenes/Achievements"},
        {30, "Scenes/Leaderboards"},
    };
    for (const auto& [value, path] : cases)
    {
        EXPECT_EQ(SceneNamesExtension::ToValueString(static_cast<SceneNames>(value)), path) << value;
    }
    // One past the last entry, so the number itself comes back as text.
    EXPECT_EQ(SceneNamesExtension::ToValueString(static_cast<SceneNames>(31)), "31");
}

TEST(NameTablesTest, SaveFileNamesAreOneBelowTheirValue)
{
    EXPECT_EQ(SystemStringsExtension::FileName(SystemStrings::MainDataSaveFile), "cstrsv0.dat");
    EXPECT_EQ(SystemStringsExtension::FileName(SystemStrings::MiscDataSaveFile), "cstrsv6.dat");
    // A value that is not a save file gets its name in lower case without spaces, plus the
    // extension.
    EXPECT_EQ(SystemStringsExtension::FileName(SystemStrings::ScenePieceMidpointTag),
              "scenepiecemidpointtag.dat");
    EXPECT_EQ(SystemStringsExtension::FileName(static_cast<SystemStrings>(9)), "9.dat");
}

TEST(NameTablesTest, ValueStringsAreTheTagOrTheFullLocalPath)
{
    // The data folder is global state, which is why the default is put back at the end.
    Engine::Paths::SetDataFolder("/tmp/varnel-data/");
    EXPECT_EQ(SystemStringsExtension::ToValueString(SystemStrings::ScenePieceMidpointTag),
              "Scene Piece Midpoint");
    EXPECT_EQ(SystemStringsExtension::ToValueString(SystemStrings::ShipDataSaveFile),
              "/tmp/varnel-data/cstrsv2.dat");
    Engine::Paths::SetDataFolder(Engine::Paths::DefaultDataFolder());
}

TEST(NameTablesTest, LevelTypeLabelsAreUpperCaseWithAHyphenForCoOp)
{
    EXPECT_EQ(LevelTypeExtension::ToValueString(LevelType::CoOp), "CO-OP");
    EXPECT_EQ(LevelTypeExtension::ToValueString(LevelType::Exploration), "EXPLORATION");
    EXPECT_EQ(LevelTypeExtension::ToValueString(static_cast<LevelType>(7)), "7");
}
