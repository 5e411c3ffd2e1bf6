/*
 * Delivers settings as a JSON file and reads the numbers back as float and as int. Deliver writes
 * the file, points the RemoteSettings singleton at it and refreshes, in that order, after which
 * the getters answer from the new values. TearDown resets the singleton and removes the file.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/remote/RemoteSettings.h"

namespace
{

class RemoteSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // The process id and the test name keep runs that happen at the same time from sharing a
        // file.
        m_File = std::filesystem::temp_directory_path() /
                 ("varnel-remote-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    }
    void TearDown() override
    {
        Platform::RemoteSettings::Instance().Reset();
        std::filesystem::remove(m_File);
    }
    Platform::RemoteSettings& Deliver(const std::string& json)
    {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Refresh reads it.
        std::ofstream(m_File, std::ios::trunc) << json;
        Platform::RemoteSettings& settings = Platform::RemoteSettings::Instance();
        settings.SetFile(m_File);
        settings.Refresh();
        return settings;
    }

    std::filesystem::path m_File;
};

// A delivered number the asked type cannot hold is no value of that type: the default
// applies, as for a missing key, instead of a float overflow or an int cut to its low bits.
TEST_F(RemoteSettingsTest, NumbersPastTheRangeOfTheTypeGiveTheDefault)
{
    Platform::RemoteSettings& settings = Deliver(R"({"huge": 1e300, "big": 4294967297, "low": -2147483649,
        "top": 2147483647, "bottom": -2147483648, "half": 0.5, "max": 3.4028234663852886e38})");
    // The default is -1 in both columns, so -1 marks a refused number. 4294967297 is 2^32 + 1 and
    // would become 1 if cut to 32 bits; 0.5 has no int value and is refused, not rounded to 0. The
    // lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const struct
    {
        const char* key;
        float asFloat;
        int asInt;
    } cases[] = {
        {"huge", -1.0f, -1},
        {"big", 4294967297.0f, -1},
        {"low", -2147483649.0f, -1},
        {"top", 2147483647.0f, 2147483647},
        {"bottom", -2147483648.0f, -2147483647 - 1},
        {"half", 0.5f, -1},
        {"max", 3.4028234663852886e38f, -1},
        {"absent", -1.0f, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(settings.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(settings.GetInt(c.key, -1), c.asInt) << c.key;
    }
}

} // namespace
