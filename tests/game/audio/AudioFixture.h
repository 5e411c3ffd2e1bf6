#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// A fresh engine with a hand-driven clock, no voices left over, and preferences in a
// folder of the test's own.
class AudioFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::AudioMixer::Instance().Reset();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-audio-" + std::to_string(::getpid()) + "-" +
                    std::string(test->test_suite_name()) + "-" + test->name());
        std::filesystem::remove_all(m_Folder);
        Engine::Paths::SetConfigFolder(m_Folder);
        Engine::Preferences::Load();
        Engine::Preferences::DeleteAll();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Engine::AudioMixer::Instance().Reset();
        Engine::Preferences::DeleteAll();
        std::filesystem::remove_all(m_Folder);
    }

    // Preferences as stored on disk, read back by a fresh load.
    static void ReloadPreferencesFromDisk() { Engine::Preferences::Load(); }

    static Engine::AudioClipPtr Clip(float seconds, const char* name = "clip")
    {
        return std::make_shared<const Engine::AudioClip>(
            name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.25f));
    }

private:
    std::filesystem::path m_Folder;
};

} // namespace VarnelTest
