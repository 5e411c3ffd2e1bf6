// `varnel save validate` and `varnel save show`: what they accept, and what they leave alone.
#include <sys/stat.h>

#include "AppFixture.h"
#include "platform/services/SavedGameTypes.h"

namespace VarnelTest
{
namespace
{

class SaveToolsTest : public AppFixture
{
};

TEST_F(SaveToolsTest, AWrittenRecordIsValidAndABrokenOneIsNot)
{
    Write(Folder() / "good.dat", R"({"Coins":120})");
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
    const std::filesystem::path fifo = Folder() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct
    {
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
        EXPECT_NE((outcome.out + outcome.err).find(c.says), std::string::npos)
            << c.file << ": " << outcome.out << outcome.err;
    }
}

TEST_F(SaveToolsTest, AFileAtTheLimitIsRead)
{
    const std::string record = R"({"Coins":1})";
    Write(Folder() / "full.dat",
          record + std::string(Platform::MaxSavedGameContentBytes - record.size(), ' '));
    EXPECT_EQ(Run({"save", "validate", (Folder() / "full.dat").string()}).exitCode, 0);
}

TEST_F(SaveToolsTest, TheToolsLeaveTheGamesLogAndTheDataFolderAsTheyWere)
{
    std::filesystem::create_directories(Data());
    ASSERT_EQ(::chmod(Data().c_str(), 01777), 0);
    Write(Data() / "varnel.log", "the run that lost progress\n");
    Write(Folder() / "good.dat", R"({"Coins":120})");

    EXPECT_EQ(Run({"save", "show", "--player", "pilot"}).exitCode, 1) << "no games-services data yet";
    EXPECT_EQ(Run({"save", "validate", (Folder() / "good.dat").string()}).exitCode, 0);

    EXPECT_EQ(Read(Data() / "varnel.log"), "the run that lost progress\n");
    EXPECT_FALSE(std::filesystem::exists(Data() / "varnel.1.log"));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(Data().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 01777u);
}

} // namespace
} // namespace VarnelTest
