#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

namespace VarnelTest
{

// A data folder of its own per test, removed afterwards, and a dispatcher with no
// leftovers from other tests. The dispatcher's clock only moves forward, so Pump
// measures from its last time.
class ServicesTestFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnel-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        Engine::MainThreadDispatcher::Instance().Clear();
        Engine::Log::SetQuiet(true);
    }

    void TearDown() override
    {
        Engine::MainThreadDispatcher::Instance().Clear();
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }

    // A folder that does not exist yet, so the code under test creates it.
    std::string DataFolder() const { return (m_Root / "data").string(); }
    std::string DatabasePath() const { return (m_Root / "data" / "services.db").string(); }

    static std::size_t Pump(double seconds = 0.0)
    {
        auto& dispatcher = Engine::MainThreadDispatcher::Instance();
        return dispatcher.RunDue(dispatcher.Now() + seconds);
    }

    std::filesystem::path m_Root;
};

} // namespace VarnelTest
