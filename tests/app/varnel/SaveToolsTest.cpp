// `varnel save validate` and `varnel save show`: what they accept, and what they leave alone.
#include <sys/stat.h>

#include "AppFixture.h"
#include "platform/services/SavedGameTypes.h"

namespace VarnelTest
{
namespace
{

// Runs the save commands on files written into the test's own folder and judges them by exit code,
// by message and by what is left on disk. The first fixture covers validating and showing, which
// must change nothing. The second covers importing, where an accepted file replaces the player's
// cloud save and a refused one leaves no trace. The import tests also start the game itself, to
// see that it reads what was imported and saves it again.
class SaveToolsTest : public AppFixture
{
};

TEST_F(SaveToolsTest, AWrittenRecordIsValidAndABrokenOneIsNot)
{
    Write(Folder() / "good.dat", R"({"Coins":120})");
    // A string where a number belongs: it parses as JSON, so the refusal has to come from checking
    // the fields, and it names the field by its path, /Coins.
    Write(Folder() / "bad.dat", R"({"Coins":"many"})");
    const Outcome good = Run({"save", "validate", (Folder() / "good.dat").string()});
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_NE(good.out.find(": valid"), std::string::npos) << good.out;
    const Outcome bad = Run({"save", "validate", (Folder() / "bad.dat").string()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.out.find("/Coins"), std::string::npos) << bad.out;
}

TEST_F(SaveToolsTest, OnlyARegularFileWithinTheCommitLimitsCanBeValid)
{
    const std::filesystem::path empty = Folder() / "empty.dat";
    Write(empty, "");
    const std::filesystem::path large = Folder() / "large.dat";
    // A valid record padded past what one commit takes: the service would refuse it.
    Write(large, "{\"Coins\":1}" + std::string(Platform::MaxSavedGameContentBytes, ' '));
    // Opening a FIFO for reading normally blocks until a writer comes, so a tool that opened it
    // before checking its type would hang this test.
    const std::filesystem::path fifo = Folder() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct
    {
        // Held as std::string because the paths below come from temporaries; a plain pointer to
        // their text would dangle once the array is built.
        std::string file;
        const char* says;
    } cases[] = {
        {empty.string(), "empty"},
        {large.string(), "larger than a saved game can be"},
        {Folder().string(), "not a regular file"},
        {"/dev/null", "not a regular file"},
        {"/dev/zero", "not a regular file"},   // never ends: must not be read at all
        {fifo.string(), "not a regular file"}, // no writer: must not wait for one
        {(Folder() / "missing.dat").string(), "cannot read it"},
    };
    for (const auto& c : cases)
    {
        const Outcome outcome = Run({"save", "validate", c.file});
        EXPECT_EQ(outcome.exitCode, 1) << c.file;
        // Both streams are searched, so the test does not depend on which one carries the message.
        EXPECT_NE((outcome.out + outcome.err).find(c.says), std::string::npos)
            << c.file << ": " << outcome.out << outcome.err;
    }
}

TEST_F(SaveToolsTest, AFileAtTheLimitIsRead)
{
    const std::string record = R"({"Coins":1})";
    // The record is 11 bytes, so 11 + (limit - 11) is exactly the limit. With the file above,
    // which is 11 bytes over, this fixes the limit as inclusive. Blanks after a JSON value are
    // allowed, so size alone decides.
    Write(Folder() / "full.dat",
          record + std::string(Platform::MaxSavedGameContentBytes - record.size(), ' '));
    EXPECT_EQ(Run({"save", "validate", (Folder() / "full.dat").string()}).exitCode, 0);
}

TEST_F(SaveToolsTest, TheToolsLeaveTheGamesLogAndTheDataFolderAsTheyWere)
{
    std::filesystem::create_directories(Data());
    // An unusual mode, set with chmod so that the umask cannot trim it. A tool that set the
    // folder's permissions again would show up in the comparison at the end.
    ASSERT_EQ(::chmod(Data().c_str(), 01777), 0);
    Write(Data() / "varnel.log", "the run that lost progress\n");
    Write(Folder() / "good.dat", R"({"Coins":120})");

    // A command that fails must leave the folder alone as well, so both outcomes are run before
    // the checks.
    EXPECT_EQ(Run({"save", "show", "--player", "pilot"}).exitCode, 1) << "no games-services data yet";
    EXPECT_EQ(Run({"save", "validate", (Folder() / "good.dat").string()}).exitCode, 0);

    EXPECT_EQ(Read(Data() / "varnel.log"), "the run that lost progress\n");
    // The old log must not have been moved aside under this name either.
    EXPECT_FALSE(std::filesystem::exists(Data() / "varnel.1.log"));
    // The word struct is needed here, since a function is called stat too.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(Data().c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions with the sticky bit.
    EXPECT_EQ(info.st_mode & 07777, 01777u);
}

} // namespace
} // namespace VarnelTest

namespace VarnelTest
{
namespace
{

// Imports as "tester" unless told otherwise, and starts the game as that same player, so both work
// on one cloud save.
class SaveImportTest : public AppFixture
{
protected:
    Outcome Import(const std::string& file, const std::string& player = "tester")
    {
        std::vector<std::string> args = {"save", "import", file};
        // An empty player leaves the option out altogether, which makes the tool fall back on
        // whoever signed in last.
        if (!player.empty())
        {
            args.insert(args.end(), {"--player", player});
        }
        return Run(args);
    }
    // A start of the game as tester that passes only if the main menu shows `text`.
    Outcome StartShowing(const std::string& text)
    {
        // Waiting for VARNEL first makes sure the menu is up before the text is looked for. A text
        // that never appears ends the run with a code other than 0.
        Write(Folder() / "menu.ui", "expect VARNEL\nexpect " + text + "\n");
        return Run({"--headless", "--fixed-step", "--player", "tester", "--ui-script",
                    (Folder() / "menu.ui").string()});
    }
};

TEST_F(SaveImportTest, AnImportedSaveIsWhatTheNextStartReadsEvenOverOneAlreadyPlayed)
{
    Write(Folder() / "rich.dat", R"({"Coins":4321,"Gems":77})");
    // Gives the player a cloud save with 1,000 coins first, so the import has something to
    // replace.
    ASSERT_EQ(StartShowing("1,000").exitCode, 0) << "a new profile, saved to the cloud";

    const Outcome imported = Import((Folder() / "rich.dat").string());
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("imported as the cloud save of 'tester'"), std::string::npos) << imported.out;
    // Straight after the import the record reads back as it was written, with whole numbers and no
    // added fields.
    EXPECT_EQ(Run({"save", "show", "--player", "tester"}).out, "{\"Coins\":4321,\"Gems\":77}\n");

    const Outcome next = StartShowing("4,321");
    EXPECT_EQ(next.exitCode, 0) << next.err;
    // The imported file says 4321, while the game writes 4321.0. The decimal therefore shows that
    // the game loaded the record and saved it again.
    EXPECT_NE(Run({"save", "show", "--player", "tester"}).out.find("\"Coins\":4321.0"), std::string::npos)
        << "the game saved the imported record again, not the one before";
}

TEST_F(SaveImportTest, ARefusedFileWritesNothing)
{
    Write(Folder() / "bad.dat", R"({"Coins":"many"})");
    Write(Folder() / "empty.dat", "");
    Write(Folder() / "good.dat", R"({"Coins":5})");
    // The first five cases fail on the file and the last two on the player: one with nobody to
    // fall back on, one with a line break in the name.
    const struct
    {
        std::string file;
        std::string player;
        const char* says;
    } cases[] = {
        {(Folder() / "bad.dat").string(), "tester", "/Coins"},
        {(Folder() / "empty.dat").string(), "tester", "empty"},
        {Folder().string(), "tester", "not a regular file"},
        {"/dev/zero", "tester", "not a regular file"},
        {(Folder() / "missing.dat").string(), "tester", "cannot read it"},
        {(Folder() / "good.dat").string(), "", "nobody has signed in here yet"},
        {(Folder() / "good.dat").string(), std::string("bad\nname"), "a player name is"},
    };
    for (const auto& c : cases)
    {
        const Outcome outcome = Import(c.file, c.player);
        EXPECT_EQ(outcome.exitCode, 1) << c.file;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << c.file << ": " << outcome.err;
        EXPECT_NE(outcome.err.find("nothing was imported"), std::string::npos) << outcome.err;
    }
    // The cases share one data folder, so this single check at the end covers them all.
    EXPECT_FALSE(std::filesystem::exists(Data() / "services.db")) << "no player and no save were made";
}

} // namespace
} // namespace VarnelTest
