/*
 * Tests the layers that turn save data into bytes on disk and back: gzip compression, AES
 * encryption, and the file functions that write records as CBOR or as encrypted JSON. Each test
 * gets its own folder, which also serves as the config folder, so a test can write crypto.json
 * there and have the Encryptor reload it. Damaged or missing input is expected to give an empty
 * optional, while a missing argument throws with the argument's name.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/data/ArgumentNullException.h"
#include "game/data/Compressor.h"
#include "game/data/Encryptor.h"
#include "game/data/FileManager.h"

namespace VarnelTest
{
namespace
{

using namespace Varnel::Data;

// Writes each byte as two digits, high half first: 0x1f becomes "1f". This lets ciphertext be
// compared with a readable constant.
std::string Hex(const Bytes& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes)
    {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// A private config and data folder per test, so crypto.json and record files never leak.
class CodecToolboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // Process id plus test name keeps parallel runs from sharing a folder.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-codec-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        m_OldConfig = Engine::Paths::ConfigFolder();
        Engine::Paths::SetConfigFolder(m_Folder);
        // The Encryptor keeps its settings between calls, so it must reload after the folder
        // changes or it would go on with the previous test's key.
        Encryptor::ReloadSettings();
    }
    void TearDown() override
    {
        // The old folder goes back before the reload; in the other order this test's crypto.json
        // would be read once more and carried into the next test.
        Engine::Paths::SetConfigFolder(m_OldConfig);
        Encryptor::ReloadSettings();
        std::filesystem::remove_all(m_Folder);
    }

    std::filesystem::path m_Folder;
    std::filesystem::path m_OldConfig;
};

TEST_F(CodecToolboxTest, ZipIsOneGzipMemberThatUnzipsToTheSameText)
{
    for (const std::string& text :
         {std::string(), std::string("a"), std::string("{\"Gems\":10.0} é 🚀"), std::string(100000, 'x')})
    {
        const Bytes zipped = Compressor::Zip(text);
        // A gzip member has a 10-byte header and an 8-byte trailer, so even empty text takes at
        // least 18 bytes. The two bytes checked next are the format's signature.
        ASSERT_GE(zipped.size(), 18u);
        EXPECT_EQ(zipped[0], 0x1f);
        EXPECT_EQ(zipped[1], 0x8b);
        EXPECT_EQ(Compressor::Unzip(zipped), text);
    }
}

TEST_F(CodecToolboxTest, UnzipRefusesAnythingButOneWholeMemberOfUtf8)
{
    Bytes whole = Compressor::Zip("some progress");
    // Cuts off the last four bytes, where gzip stores the uncompressed length.
    Bytes truncated(whole.begin(), whole.end() - 4);
    Bytes trailing = whole;
    trailing.push_back(0);
    Bytes flipped = whole;
    flipped[flipped.size() / 2] ^= 0xff;
    // Sound as gzip, but the bytes inside are not UTF-8, so this one has to fail at the text check
    // instead.
    const Bytes notUtf8 = Compressor::Zip("\xff\xfe");
    for (const Bytes& bad :
         std::vector<Bytes>{Bytes{}, Bytes{1, 2, 3}, truncated, trailing, flipped, notUtf8})
    {
        EXPECT_FALSE(Compressor::Unzip(bad).has_value()) << Hex(bad);
    }
}

TEST_F(CodecToolboxTest, CopyToMovesEveryByteAcrossBufferBoundaries)
{
    // Three full buffers and 17 bytes more, so the copy has to loop and then handle a partly
    // filled last buffer.
    std::string text(3 * Compressor::BufferSize + 17, '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        text[i] = static_cast<char>(i * 31);
    }
    std::istringstream source(text);
    std::ostringstream destination;
    Compressor::CopyTo(source, destination);
    EXPECT_EQ(destination.str(), text);
}

TEST_F(CodecToolboxTest, EncryptIsAes256CbcWithTheConfiguredKeyAndIv)
{
    // openssl enc -aes-256-cbc with the default key and IV bytes.
    EXPECT_EQ(Hex(Encryptor::Encrypt("hello")), "353733858e89f227946705f3b82f93bb");

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // settings are reloaded. The key's 32 characters give 256 bits and the IV's 16 fill one AES
    // block.
    std::ofstream(m_Folder / "crypto.json")
        << R"({"key":"0123456789abcdef0123456789abcdef","iv":"fedcba9876543210"})";
    Encryptor::ReloadSettings();
    EXPECT_EQ(Hex(Encryptor::Encrypt("hello")), "4369f252d11fc8b9354b69708387bd81");
}

TEST_F(CodecToolboxTest, AMalformedSettingFallsBackToTheDefaultKey)
{
    std::ofstream(m_Folder / "crypto.json") << R"({"key":"too short","iv":"fedcba9876543210"})";
    Encryptor::ReloadSettings();
    // The capture opens just before Encrypt, so the message naming crypto.json is expected while
    // encrypting.
    Engine::LogCapture log;
    const Bytes withBadKey = Encryptor::Encrypt("hello");
    EXPECT_TRUE(log.Contains("crypto.json"));
    EXPECT_EQ(Encryptor::Decrypt(withBadKey), "hello");
    // Key and IV are judged separately: with both at their defaults the result would equal this
    // constant.
    EXPECT_NE(Hex(withBadKey), "353733858e89f227946705f3b82f93bb"); // the IV setting still applies
}

TEST_F(CodecToolboxTest, CiphertextIsTheTextPaddedToWholeBlocksAndDecryptsBack)
{
    for (const std::size_t length : {1u, 15u, 16u, 17u, 32u, 100u})
    {
        const std::string text(length, 'q');
        const Bytes encrypted = Encryptor::Encrypt(text);
        // Padding is added even when the text fills its blocks: 15 bytes give 16, but 16 give 32.
        EXPECT_EQ(encrypted.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Encryptor::Decrypt(encrypted), text);
    }
    // The three leading bytes are the UTF-8 byte order mark, which is encrypted with the text and
    // dropped on decryption.
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt("\xEF\xBB\xBFwith mark")), "with mark");
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt("漢字")), "漢字");
}

TEST_F(CodecToolboxTest, MissingArgumentsFailWithTheirNamesInOrder)
{
    const Bytes some{1};
    // Returns the name carried by the exception, or "no error" if the call went through, so each
    // case fits on one line.
    const auto paramOf = [](auto call)
    {
        try
        {
            call();
        }
        catch (const ArgumentNullException& error)
        {
            return error.ParamName();
        }
        return std::string("no error");
    };
    EXPECT_EQ(paramOf([] { Encryptor::Encrypt(""); }), "plainText");
    EXPECT_EQ(paramOf([] { Encryptor::Decrypt({}); }), "cipherText");
    // Key and IV are both empty here and Key is named, which fixes the order of the checks: text
    // first, then Key, then IV.
    EXPECT_EQ(paramOf([&] { Encryptor::EncryptStringToBytes_Aes("x", {}, {}); }), "Key");
    EXPECT_EQ(paramOf([&] { Encryptor::EncryptStringToBytes_Aes("x", some, {}); }), "IV");
    EXPECT_EQ(paramOf([&] { Encryptor::DecryptStringFromBytes_Aes({}, {}, {}); }), "cipherText");
    EXPECT_EQ(paramOf([&] { Encryptor::DecryptStringFromBytes_Aes(some, {}, some); }), "Key");
    EXPECT_EQ(paramOf([&] { Encryptor::DecryptStringFromBytes_Aes(some, some, {}); }), "IV");
}

TEST_F(CodecToolboxTest, CiphertextThatDoesNotDecryptGivesNothing)
{
    Bytes encrypted = Encryptor::Encrypt("a secret of some length");
    // The 23 characters encrypt to 32 bytes, so this leaves 31, which is not a whole number of
    // blocks.
    Bytes shortened(encrypted.begin(), encrypted.end() - 1);
    Bytes tampered = encrypted;
    // Changing one ciphertext byte garbles the whole last block after decryption, including the
    // padding that is checked there.
    tampered.back() ^= 0x55;
    EXPECT_FALSE(Encryptor::Decrypt(shortened).has_value());
    EXPECT_FALSE(Encryptor::Decrypt(tampered).has_value());
}

TEST_F(CodecToolboxTest, FileManagerKeepsRecordsInCborAndReadsThemBack)
{
    PlayerSaveData record;
    record.Coins = 12.5f;
    record.OwnedShips.emplace_back("viper", Varnel::Data::ShipStatUpgrade(1, 2, 3, 4), 2);
    const std::filesystem::path file = m_Folder / "record.dat";

    ASSERT_TRUE(FileManager::Save(record, file));
    const std::optional<Bytes> bytes = FileManager::ReadFile(file);
    ASSERT_TRUE(bytes.has_value());
    // 12.5 is exact in both float and double, so the stored number can be compared without a
    // tolerance.
    EXPECT_EQ(SaveJson::Json::from_cbor(*bytes)["Coins"], 12.5);
    EXPECT_EQ(FileManager::Load<PlayerSaveData>(file), record);

    EXPECT_FALSE(FileManager::Load<PlayerSaveData>(m_Folder / "none.dat").has_value());
    std::ofstream(m_Folder / "junk.dat") << "not cbor at all";
    EXPECT_FALSE(FileManager::Load<PlayerSaveData>(m_Folder / "junk.dat").has_value());

    // A map header claiming 2^64 members (found by the fuzz target).
    const Bytes huge{0xbb, 0xfc, 0x75, 0x70, 0x67, 0x72, 0x61, 0x3a, 0x5b, 0x7b};
    // The claimed size must be refused as bad input, not used to reserve memory or allowed to
    // throw.
    EXPECT_FALSE(FileManager::JsonFromCbor<PlayerSaveData>(huge, "huge").has_value());

    // Saves to the path that already holds the record above; the three numbers read back show that
    // nothing of it remains.
    ASSERT_TRUE(FileManager::Save(std::vector<int>{1, 2, 3}, file)); // overwrites
    EXPECT_EQ(FileManager::Load<std::vector<int>>(file), (std::vector<int>{1, 2, 3}));
}

TEST_F(CodecToolboxTest, EncryptedFilesHoldIndentedJsonUnderTheCipher)
{
    MiscelleneousData record;
    record.MiscData["volume"] = "0.5";
    const std::filesystem::path file = m_Folder / "secret.dat";
    ASSERT_TRUE(FileManager::SaveEncrypted(record, file));

    // Decrypts the raw file directly instead of through LoadEncrypted, so the stored layout itself
    // is checked: a newline and two spaces before the member name mean indented JSON.
    const std::optional<std::string> text = Encryptor::Decrypt(*FileManager::ReadFile(file));
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\n  \"MiscData\""), std::string::npos);
    EXPECT_EQ(FileManager::LoadEncrypted<MiscelleneousData>(file), record);
    EXPECT_FALSE(FileManager::LoadEncrypted<MiscelleneousData>(m_Folder / "none.dat").has_value());
}

} // namespace
} // namespace VarnelTest
