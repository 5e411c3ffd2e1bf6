/*
 * Tests how level scenes are generated and stored. The first tests call LevelGenerator on
 * libraries and templates built in code and check its growth formulas, the choice of levels, and
 * titles. The LevelCatalogueFileTest cases then take the shipped templates, generate a catalogue
 * from a seed, write it to a temporary folder and load it back through LevelCatalogue. The
 * catalogue and the ContentLibrary that owns its assets are shared instances, so they are unloaded
 * after each test.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "content/course/LevelCatalogue.h"
#include "content/course/LevelTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/levels/LevelGenerator.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/levels/LevelSceneLibrary.h"
#include "game/levels/LevelSceneTitles.h"
#include "game/levels/ScenePieceLibrary.h"

namespace
{

using Varnel::LevelGenerator;
using Varnel::LevelScene;

TEST(LevelGeneratorTest, TheGrowthFormulasFollowTheNumberOfScenesBefore)
{
    struct Case
    {
        int n;
        int levels;
        int stars;
    };
    // In the first five rows the stars equal the sum of the level counts of the scenes before: for
    // n = 4 that is 4 + 5 + 6 + 6 = 21.
    for (const Case& c :
         {Case{0, 4, 0}, Case{1, 5, 4}, Case{2, 6, 9}, Case{3, 6, 15}, Case{4, 6, 21}, Case{9, 7, 55}})
    {
        EXPECT_EQ(LevelGenerator::LevelCount(c.n, 1.0f), c.levels) << c.n;
        EXPECT_EQ(LevelGenerator::StarsToUnlock(c.n), c.stars) << c.n;
    }
    // The factor scales the count: 6 levels at 1.0 become 9 at 1.5.
    EXPECT_EQ(LevelGenerator::LevelCount(4, 1.5f), 9);
    // K = 2 x 5 templates: the hue steps by one tenth per world and again every ten scenes.
    EXPECT_FLOAT_EQ(LevelGenerator::HueOf(3, 0, 5), 0.3f);
    // 3 / 10 for the world plus 1 / 10 for the ten scenes before.
    EXPECT_FLOAT_EQ(LevelGenerator::HueOf(3, 10, 5), 0.4f);
    // 9 / 10 + 1 / 10 reaches a full turn and wraps to 0.
    EXPECT_FLOAT_EQ(LevelGenerator::HueOf(9, 10, 5), 0.0f);
}

TEST(LevelGeneratorTest, TheFifthSceneKeepsItsTemplatesEndsAndDrawsTheMiddleFromTheRest)
{
    // A fixed seed makes the random draws of the middle levels repeatable.
    Engine::Random::InitState(3);
    Varnel::LevelLibrary library;
    Varnel::LevelSceneTitles lava;
    lava.Titles = {"Ember Basin", "Magma Gorge"};
    LevelGenerator generator;
    generator.library = &library;
    generator.lavaTitles = &lava;
    LevelScene filler;
    // The same scene is entered four times because only the number of scenes before the new one
    // matters here. The new scene gets index 4.
    for (int i = 0; i < 4; ++i)
    {
        library.scenes.push_back(&filler);
    }
    LevelScene source;
    source.type = Varnel::LevelSceneType::Volcanic;
    Varnel::ScenePieceLibrary pieces;
    source.scenePieceLibrary = &pieces;
    source.levels.assign(4, Varnel::Level{});
    // Four different kinds, so the made scene shows where each level came from: the ends must keep
    // Exploration and Boss, the middle may use only the other two.
    const Varnel::LevelType kinds[] = {Varnel::LevelType::Exploration, Varnel::LevelType::Combat,
                                       Varnel::LevelType::Survival, Varnel::LevelType::Boss};
    for (int i = 0; i < 4; ++i)
    {
        source.levels[static_cast<std::size_t>(i)].type = kinds[i];
    }
    generator.tempList = {&source};

    LevelScene* made = generator.CreateLevelScene(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(library.GetSceneIndex(made), 4);
    ASSERT_EQ(made->LevelCount(), 6);
    // 1 + 0.5 x 4 scenes before.
    EXPECT_FLOAT_EQ(made->m_difficulty, 3.0f);
    // The spread of 0.5 is divided over the six levels.
    EXPECT_FLOAT_EQ(made->difficultyDistribution, 0.5f / 6.0f);
    EXPECT_EQ(made->starsToUnlock, 21);
    EXPECT_EQ(made->levels.front().type, Varnel::LevelType::Exploration);
    EXPECT_EQ(made->levels.back().type, Varnel::LevelType::Boss);
    // Indices 1 to 4 are drawn, so their order is not fixed. The check accepts either middle kind
    // but neither of the end kinds.
    for (int i = 1; i < 5; ++i)
    {
        const Varnel::LevelType type = made->levels[static_cast<std::size_t>(i)].type;
        EXPECT_TRUE(type == Varnel::LevelType::Combat || type == Varnel::LevelType::Survival) << i;
    }
    EXPECT_EQ(made->scenePieceLibrary, &pieces);
    EXPECT_EQ(made->m_Title, "Ember Basin") << "title index floor(4 / 1) mod 2";
    EXPECT_EQ(made->levelShade, Engine::Color::HSVToRGB(0.0f, 0.5f, 1.0f)) << "(2 + 4 / 2) mod 2";
    EXPECT_EQ(made->m_Id.size(), 36u);
}

TEST(LevelGeneratorTest, TheTutorialWorldIsNamedFromTheAquaListButKeepsItsOwnTitle)
{
    Varnel::LevelLibrary library;
    Varnel::LevelSceneTitles aqua;
    // With a single title, any index modulo the list size is 0, so both scenes draw the same one.
    aqua.Titles = {"Coral Reef"};
    LevelGenerator generator;
    generator.library = &library;
    generator.aquaTitles = &aqua;
    LevelScene reef;
    reef.type = Varnel::LevelSceneType::Aquatic;
    LevelScene tutorial;
    tutorial.type = Varnel::LevelSceneType::Tutorial;
    for (LevelScene* source : {&reef, &tutorial})
    {
        source->levels.assign(2, Varnel::Level{});
    }
    generator.tempList = {&reef, &tutorial};

    LevelScene* madeReef = generator.CreateLevelScene(0);
    LevelScene* madeTutorial = generator.CreateLevelScene(1);
    ASSERT_TRUE(madeReef && madeTutorial);
    // Name on a scene gives the title in upper case.
    EXPECT_EQ(madeReef->Name(), "CORAL REEF");
    EXPECT_EQ(madeTutorial->Name(), "TUTORIAL");
    // The qualified call bypasses the scene's own Name and reads the title stored in the base
    // asset, which shows that the aqua list was used although the display name hides it.
    EXPECT_EQ(madeTutorial->Engine::DataAsset::Name(), "Coral Reef");
}

// The shipped templates through the generator and back through the loader.
class LevelCatalogueFileTest : public ::testing::Test
{
protected:
    // The assertion makes a failed template load end the test here, before its body runs. The
    // folder name carries the process id, so parallel processes stay apart.
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        ASSERT_TRUE(templates.Load(Varnel::Content::LevelTemplates::DefaultFile()));
        folder = std::filesystem::temp_directory_path() / ("varnel-levels-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    // The catalogue is unloaded before the library that owns its assets.
    void TearDown() override
    {
        Varnel::Content::LevelCatalogue::Instance().Unload();
        Varnel::Content::ContentLibrary::Instance().Unload();
        std::filesystem::remove_all(folder);
    }
    // The stream is a temporary that closes with the statement, so the file is complete when its
    // path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path file = folder / name;
        std::ofstream(file) << text;
        return file;
    }

    Varnel::Content::LevelTemplates templates;
    std::filesystem::path folder;
};

TEST_F(LevelCatalogueFileTest, TheSameSeedGivesTheSameCatalogueAndAnotherSeedAnotherOne)
{
    const std::string first = templates.Generate(7).dump();
    // The second call uses the same object, so it also shows that the first one left nothing
    // behind that changes the result.
    EXPECT_EQ(templates.Generate(7).dump(), first);
    EXPECT_NE(templates.Generate(8).dump(), first);
}

TEST_F(LevelCatalogueFileTest, TheGeneratedFileLoadsBackWithEveryWorldAndItsSceneFiles)
{
    const auto file = Write("levels.json", templates.Generate(7).dump(2));
    Varnel::Content::LevelCatalogue& catalogue = Varnel::Content::LevelCatalogue::Instance();
    ASSERT_TRUE(catalogue.Load(Varnel::Content::ContentLibrary::Instance(), file));
    const Varnel::LevelLibrary& library = *catalogue.Library();
    ASSERT_EQ(library.Count(), 5);
    int worlds = 0;
    for (int i = 0; i < library.Count(); ++i)
    {
        const LevelScene& scene = *library.GetScene(i);
        // One bit per world. With five scenes, 0b11111 below means that each world occurs exactly
        // once.
        worlds |= 1 << static_cast<int>(scene.type);
        EXPECT_EQ(scene.starsToUnlock, LevelGenerator::StarsToUnlock(i));
        EXPECT_EQ(scene.LevelCount(), LevelGenerator::LevelCount(i, 1.0f));
        // Difficulty rises by half a step per scene, from 1 for the first to 3 for the fifth.
        EXPECT_FLOAT_EQ(scene.m_difficulty, 1.0f + 0.5f * static_cast<float>(i));
        // Compared by address: a scene must point at the very library the catalogue holds for its
        // world.
        EXPECT_EQ(scene.scenePieceLibrary, catalogue.PieceLibrary(scene.type));
        EXPECT_FALSE(scene.levels.front().mainObjectiveId.empty());
        EXPECT_EQ(catalogue.SceneLibrary()->GetLevelSceneName(Varnel::LevelType::Exploration, scene.type),
                  "Scenes/" + Varnel::LevelSceneTypeExtension::Folder(scene.type) + " Scenes/Exploration");
    }
    EXPECT_EQ(worlds, 0b11111);

    // Once the owner drops its assets the catalogue knows, and a new load makes new ones.
    Varnel::Content::ContentLibrary::Instance().Unload();
    EXPECT_FALSE(catalogue.Loaded());
    EXPECT_EQ(catalogue.Library(), nullptr);
    EXPECT_EQ(catalogue.PieceLibrary(Varnel::LevelSceneType::Aquatic), nullptr);
    // Loading the same file again works only if the unload left no trace of the earlier ids and
    // assets.
    ASSERT_TRUE(catalogue.Load(Varnel::Content::ContentLibrary::Instance(), file));
    EXPECT_EQ(catalogue.Library()->Count(), 5);
}

TEST_F(LevelCatalogueFileTest, TheShippedCatalogueIsWhatTheGeneratorWritesForItsSeed)
{
    std::ifstream shipped(Varnel::Content::LevelCatalogue::DefaultFile());
    // With exceptions off, a parse failure yields a discarded value, which the next line turns
    // into a plain test failure.
    const nlohmann::json file = nlohmann::json::parse(shipped, nullptr, false);
    ASSERT_FALSE(file.is_discarded());
    const auto seed = file["generator"]["seed"].get<std::uint32_t>();
    // The seed comes from the shipped file itself. Comparing parsed values ignores layout and key
    // order, and dumping the generated document first sends its numbers through text just like
    // those in the file.
    EXPECT_EQ(nlohmann::json::parse(templates.Generate(seed).dump()), file)
        << "regenerate with: varnel-content levels --seed " << seed;
}

TEST_F(LevelCatalogueFileTest, BadContentIsRefusedNamingTheFileAndTheField)
{
    struct Case
    {
        std::string text;
        std::string field;
    };
    // Complete and valid by itself, so listing it twice leaves the repeated id as the only thing
    // to report.
    const std::string scene = R"({"id": "x", "title": "T", "type": "Aquatic", "missionType": "Campaign",
        "levelShade": [1, 1, 1], "difficulty": 1, "difficultyDistribution": 0.2, "starsToUnlock": 0,
        "levels": [{"type": "Exploration", "mainObjective": "m", "sideObjectives": [], "completeRewards": []}]})";
    // The expected texts are paths to the first problem found. A scene with a numeric id and no
    // title is reported for its id, so the id is checked before the title. When the text does not
    // parse there is no field to name, and (file) stands in its place.
    const Case cases[] = {
        {"{", "(file): not valid JSON"},
        {R"({"scenes": []})", "sceneLibrary: missing"},
        {R"({"scenes": [{"id": "x"}], "sceneLibrary": []})", "scenes[0].title: missing"},
        {R"({"scenes": [{"id": 3}], "sceneLibrary": []})", "scenes[0].id: wrong type"},
        {R"({"sceneLibrary": [], "scenes": [)" + scene + "," + scene + "]}",
         "scenes[1].id: used by an earlier scene"},
        {R"({"scenes": [], "sceneLibrary": [{"levelSceneName": "a", "levelType": "Racing", "sceneType": "Aquatic"}]})",
         "sceneLibrary[0].levelType: unknown mission type \"Racing\""},
    };
    int i = 0;
    for (const Case& c : cases)
    {
        const auto file = Write("bad" + std::to_string(i++) + ".json", c.text);
        Engine::LogCapture log;
        EXPECT_FALSE(Varnel::Content::LevelCatalogue::Instance().Load(
            Varnel::Content::ContentLibrary::Instance(), file));
        EXPECT_TRUE(log.Contains(file.string() + ": " + c.field)) << c.field;
        // A refused file must not leave a half-filled catalogue behind.
        EXPECT_FALSE(Varnel::Content::LevelCatalogue::Instance().Loaded());
    }
}

} // namespace
