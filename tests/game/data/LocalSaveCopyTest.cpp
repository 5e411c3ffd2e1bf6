/*
 * Exercises local save copies as real files in a temporary folder: who may take a copy, when, and
 * what becomes of files that cannot be used. Make opens a copy, Content fills in a sample, and
 * Write puts it on disk. Destroying the object that wrote a copy plays the end of its process, so
 * a later TakeLeftBehind on another object can find the file. Everything runs inside one test
 * process, so the order of making, releasing and taking decides each result.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/LocalSaveCopy.h"

namespace VarnelTest
{
namespace
{

using Varnel::Data::Bytes;
using Varnel::Data::LocalSaveCopy;

class LocalSaveCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // The process id and test name keep test programs running at the same time out of each
        // other's folders.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-copies-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    std::unique_ptr<LocalSaveCopy> Make(const std::string& player = "ace",
                                        const std::string& game = "cstrsv0.dat")
    {
        auto copy = LocalSaveCopy::Create(m_Folder, player, game);
        EXPECT_TRUE(copy);
        return copy;
    }

    static LocalSaveCopy::Content Content(const std::string& record, const std::string& player = "ace",
                                          const std::string& game = "cstrsv0.dat")
    {
        LocalSaveCopy::Content content;
        content.player = player;
        content.savedGame = game;
        // 0xff never occurs in valid UTF-8 and a 0 byte would end a C string, so treating these
        // bytes as text would show up as a difference.
        content.cloud = Bytes{0xff, 0, 'x'}; // cloud content need not be text
        content.base = "{\"Coins\":1.0}";
        content.record = record;
        return content;
    }

    std::filesystem::path m_Folder;
};

// A running process's copy is its own; once the process is gone the next one takes it,
// with everything it held.
TEST_F(LocalSaveCopyTest, ACopyIsLeftBehindOnlyOnceItsProcessIsGone)
{
    auto running = Make();
    LocalSaveCopy::Content written = Content("{\"Coins\":2.0}");
    written.sent = Bytes{'s'};
    written.absorbed = {"older.copy"};
    ASSERT_TRUE(running->Write(written));
    auto next = Make();
    EXPECT_TRUE(next->TakeLeftBehind().empty()) << "its process still holds it";

    // The same object that found nothing a moment ago now finds one copy, so what counts is who
    // holds the file at the time of the call, not when the taker was made.
    running.reset();
    const auto left = next->TakeLeftBehind();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].content.record, written.record);
    EXPECT_EQ(left[0].content.cloud, written.cloud);
    EXPECT_EQ(left[0].content.base, written.base);
    EXPECT_EQ(left[0].content.sent, written.sent);
    EXPECT_EQ(left[0].content.absorbed, written.absorbed);
    auto third = Make();
    EXPECT_TRUE(third->TakeLeftBehind().empty()) << "held by the process that took it";

    next->Remove(left[0]);
    EXPECT_FALSE(std::filesystem::exists(m_Folder / left[0].name));
}

TEST_F(LocalSaveCopyTest, OnlyCopiesOfThePlayerAndSavedGameAreTaken)
{
    // Each pair differs from the default taker in just one part, so matching on the player alone
    // or the saved game alone would let one through.
    for (const auto& [player, game] : {std::pair{"bo", "cstrsv0.dat"}, std::pair{"ace", "cstrsv6.dat"}})
    {
        Make(player, game)->Write(Content("{}", player, game));
    }
    EXPECT_TRUE(Make()->TakeLeftBehind().empty());
}

// A copy that another left-behind copy already absorbed was folded in once: it is removed,
// not folded in again.
TEST_F(LocalSaveCopyTest, ACopyAlreadyAbsorbedByAnotherIsRemovedNotTakenAgain)
{
    auto first = Make();
    first->Write(Content("{\"Coins\":2.0}"));
    const std::string firstName = first->Name();
    auto second = Make();
    LocalSaveCopy::Content absorbing = Content("{\"Coins\":3.0}");
    absorbing.absorbed = {firstName};
    second->Write(absorbing);
    // Both are released before the take, so the first is missing from the result because it was
    // absorbed, not because it is still held.
    first.reset();
    second.reset();

    const auto left = Make()->TakeLeftBehind();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].content.record, "{\"Coins\":3.0}");
    EXPECT_FALSE(std::filesystem::exists(m_Folder / firstName));
}

TEST_F(LocalSaveCopyTest, AnUnreadableCopyIsLeftWhereItIs)
{
    auto broken = Make();
    broken->Write(Content("{}"));
    // The name has to be read while the object still exists; the file is then spoiled only after
    // its release, so it is refused for its content.
    const std::filesystem::path path = m_Folder / broken->Name();
    broken.reset();
    std::ofstream(path, std::ios::trunc) << "half a file";
    Engine::LogCapture log;
    EXPECT_TRUE(Make()->TakeLeftBehind().empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Contains("cannot be read"));
}

// A file whose format member is not the whole number written is someone else's: it is
// left where it is, whatever the member holds, instead of ending the start with a throw.
TEST_F(LocalSaveCopyTest, ACopyWithAFormatOfAnotherKindIsLeftWhereItIs)
{
    // A careless conversion to an integer would turn 1.5 into 1, and 1e300 fits no integer type.
    const nlohmann::json formats[] = {"1", 1e300, nlohmann::json::array({1}), nullptr, 2, 1.5};
    for (const nlohmann::json& format : formats)
    {
        SCOPED_TRACE(format.dump());
        auto left = Make();
        left->Write(Content("{}"));
        const std::filesystem::path path = m_Folder / left->Name();
        left.reset();
        // Starts from a valid encoding and changes only the format member, so nothing else can be
        // the reason for the refusal.
        nlohmann::json file = nlohmann::json::from_cbor(LocalSaveCopy::Encode(Content("{}")));
        file["format"] = format;
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(file);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_FALSE(LocalSaveCopy::Decode(bytes));
        EXPECT_TRUE(Make()->TakeLeftBehind().empty());
        EXPECT_TRUE(std::filesystem::exists(path));
        // Clears the folder so that the next round's take meets only its own file.
        std::filesystem::remove(path);
    }
}

TEST_F(LocalSaveCopyTest, TheBytesOfACopyDecodeToWhatWasEncoded)
{
    LocalSaveCopy::Content content = Content("{\"Coins\":5.0}");
    // Present but empty, unlike the absent value after the reset below: the two compare as
    // different, so the encoding has to keep them apart.
    content.sent = Bytes{};
    content.absorbed = {"cstrsv0.dat.a.copy"};
    EXPECT_EQ(LocalSaveCopy::Decode(LocalSaveCopy::Encode(content)), content);
    content.cloud.reset();
    content.base.reset();
    content.sent.reset();
    EXPECT_EQ(LocalSaveCopy::Decode(LocalSaveCopy::Encode(content)), content);
}

} // namespace
} // namespace VarnelTest
