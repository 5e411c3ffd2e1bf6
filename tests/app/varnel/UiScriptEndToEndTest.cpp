// The scripts of tests/scripts played by the game's own binary, headless, each in a fresh
// data folder (seeded with `varnel save import` where a script needs more than a new
// profile), then the cloud save it left read back with `varnel save show`.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// Plays each script in the game's real binary as a child process and then checks the save it left.
// A case names the script, a save to import first if it needs one, extra flags and a check of its
// own. The test imports, plays and reads the record back in that order, each step a new process on
// the same folder, so only what reached the disk carries over. SetUp makes that folder afresh and
// TearDown removes it.
extern char** environ;

namespace VarnelTest
{
namespace
{

struct Ran
{
    // Stays -1 when the process could not be started, which no finished run returns.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that is missing or cannot be read gives an empty string, so the caller's own check has to
// notice it.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `save` may be null, and then the script starts with a new profile. `check` returns nothing
// because the ASSERT macros can only leave a void function.
struct ScriptCase
{
    const char* script;
    const char* save; // imported first, when given
    std::vector<std::string> flags;
    std::function<void(const nlohmann::json& record, const Ran& ran, const std::filesystem::path& data)>
        check;
};

// GoogleTest finds this by the argument's type to print a parameter, so it has to stay in the
// namespace of ScriptCase.
void PrintTo(const ScriptCase& c, std::ostream* out)
{
    *out << c.script;
}

class UiScriptEndToEndTest : public ::testing::TestWithParam<ScriptCase>
{
protected:
    void SetUp() override
    {
        const std::string script = GetParam().script;
        // Process id and script name keep test processes running side by side apart, as in
        // varnel-ui-1234-hangar. Two scripts that differ only in extension would share a folder.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-ui-" + std::to_string(::getpid()) + "-" + script.substr(0, script.find('.')));
        // Ids are used again in time, so what a killed run left under this name is cleared first.
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    // The game's binary with the data and config folders of this test.
    Ran Game(std::vector<std::string> args) const
    {
        // The binary's path has to come first, as it becomes argv[0]; the folders go before the
        // command and its own options.
        args.insert(args.begin(), {VARNEL_GAME_BINARY, "--data-dir", Data().string(), "--config-dir",
                                   (m_Folder / "config").string()});
        // These pointers lead into the strings of `args`, which must not change from here until
        // the process is started.
        std::vector<char*> argv;
        for (std::string& arg : args)
        {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const std::filesystem::path out = m_Folder / "out.txt";
        const std::filesystem::path err = m_Folder / "err.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Each run truncates both files, so the text read back belongs to that run alone. As they
        // are files and not pipes, a chatty game cannot block while this process waits for it.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        Ran ran;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // A normal exit gives its own code. Death by a signal gives 128 plus its number, as a
            // shell does: an abort, signal 6, gives 134.
            ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        // Read only after the wait, when the game has finished writing.
        ran.out = ReadFile(out);
        ran.err = ReadFile(err);
        return ran;
    }

    nlohmann::json Record() const
    {
        const Ran shown = Game({"save", "show", "--player", "tester"});
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        // Text that is not JSON gives a discarded value instead of an exception; the test then
        // fails on is_object.
        return nlohmann::json::parse(shown.out, nullptr, false);
    }

    std::filesystem::path Data() const { return m_Folder / "data"; }

private:
    std::filesystem::path m_Folder;
};

// The pointer leads into `record` and is good only as long as that lives. It is null when the list
// is absent, is no array or lacks the ship.
const nlohmann::json* OwnedShip(const nlohmann::json& record, const std::string& id)
{
    if (!record.contains("OwnedShips") || !record["OwnedShips"].is_array())
    {
        return nullptr;
    }
    for (const nlohmann::json& ship : record["OwnedShips"])
    {
        if (ship.value("id", "") == id)
        {
            return &ship;
        }
    }
    return nullptr;
}

// The autopilot's result line among what the run printed.
nlohmann::json ResultLine(const std::string& out)
{
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("{\"scene\""))
        {
            return nlohmann::json::parse(line, nullptr, false);
        }
    }
    // Becomes a JSON null, so a run without a result line fails the caller's is_object check.
    return nullptr;
}

const ScriptCase Cases[] = {
    {"hangar.ui",
     "hangar.json",
     {},
     [](const nlohmann::json& record, const Ran& ran, const std::filesystem::path&)
     {
         // With a JSON default a missing field compares as null and fails cleanly.
         EXPECT_EQ(record.value("SelectedShipID", nlohmann::json()), "sparrow");
         const nlohmann::json* sparrow = OwnedShip(record, "sparrow");
         ASSERT_NE(sparrow, nullptr) << record.dump();
         EXPECT_EQ((*sparrow)["upgrades"].value("Health", 0.0), 8.5);
         EXPECT_EQ(sparrow->value("shipMaterialIndex", -1), 2);
         const nlohmann::json result = ResultLine(ran.out);
         ASSERT_TRUE(result.is_object()) << ran.out;
         EXPECT_TRUE(result.value("won", false)) << ran.out;
         // The ship, one upgrade and the colour were paid for; the won mission pays a coin
         // per thousand points.
         const double missionReward = std::floor(result.value("score", 0.0) / 1000.0);
         // For a score of 12,345 the mission pays 12, and 5000 - 2000 - 82 + 12 gives 2930. The
         // score is taken from the run, so the sum holds however well the bot flew.
         EXPECT_EQ(record.value("Coins", 0.0), 5000.0 - 2000.0 - 82.0 + missionReward);
         // The upgraded health and the sparrow's own shield, damage and energy, not the falcon's.
         const nlohmann::json expected = {
             {"id", "sparrow"}, {"health", 93.5}, {"shield", 120.0}, {"damage", 2.5}, {"energy", 8.0}};
         EXPECT_EQ(result["ship"], expected) << ran.out;
     }},
    {"boosters.ui",
     nullptr,
     {},
     [](const nlohmann::json& record, const Ran&, const std::filesystem::path&)
     {
         EXPECT_EQ(record.value("Coins", 0.0), 1000.0 - 250.0);
         EXPECT_EQ(record.value("BoosterPurchaseMultiplier", 0), 1) << "the next kit costs more";
         // An item left at quantity 0 and an item taken off the list both pass.
         for (const nlohmann::json& item : record.value("Inventory", nlohmann::json::array()))
         {
             EXPECT_EQ(item.value("quantity", 0), 0) << "the kit was used: " << item.dump();
         }
     }},
    {"store.ui",
     nullptr,
     {"--store-faults", "purchase=PaymentDeclined:1"},
     [](const nlohmann::json& record, const Ran&, const std::filesystem::path& data)
     {
         EXPECT_EQ(record.value("Gems", 0.0), 10.0 + 20.0) << "one pack of three was paid";
         // The purchases lie in a file of their own beside the save. If it is missing, the empty
         // text does not parse and the is_array check fails.
         const nlohmann::json paid =
             nlohmann::json::parse(ReadFile(data / "store-purchases.json"), nullptr, false);
         ASSERT_TRUE(paid.is_array());
         EXPECT_EQ(paid.size(), 1u) << "neither the cancelled nor the declined purchase is kept";
     }},
};

TEST_P(UiScriptEndToEndTest, PlaysThroughAndLeavesItsRecord)
{
    const ScriptCase& c = GetParam();
    {
        const std::string scripts = VARNEL_TEST_SCRIPTS_DIR;
        if (c.save)
        {
            // Imported for the same player who then plays and whose record is read, or the script
            // would start without it.
            const Ran imported = Game({"save", "import", scripts + "/" + c.save, "--player", "tester"});
            ASSERT_EQ(imported.exitCode, 0) << imported.err;
        }
        std::vector<std::string> args = {"--headless", "--fixed-step", "--player",
                                         "tester",     "--ui-script",  scripts + "/" + c.script};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const Ran ran = Game(args);
        // Both streams are printed on failure, since the step that failed is known only from the
        // game's own output.
        ASSERT_EQ(ran.exitCode, 0) << ran.err << ran.out;
        const nlohmann::json record = Record();
        ASSERT_TRUE(record.is_object());
        c.check(record, ran, Data());
    }
}

// Test names may hold only letters, digits and underscores, so the name stops before the dot:
// hangar.ui becomes hangar. The names also have to differ from one another.
INSTANTIATE_TEST_SUITE_P(Scripts, UiScriptEndToEndTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ScriptCase>& info)
                         {
                             std::string name = info.param.script;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace VarnelTest
