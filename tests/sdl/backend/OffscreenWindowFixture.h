#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineFixture.h"

namespace VarnelTest
{

// The real backend drawing into an offscreen window of Width x Height pixels, with a
// folder of its own for the test's pictures; the engine's reset takes render settings and
// screen back around each test. Without `Portrait` the picture fills a window of any shape.
template <int W, int H, bool Portrait = true> class OffscreenWindowFixture : public EngineFixture
{
protected:
    static constexpr int Width = W;
    static constexpr int Height = H;

    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::Screen::SetResolution(Width, Height, false);
        Engine::Screen::SetKeepPortrait(Portrait);
        Engine::Screen::SetVSyncCount(0);
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-sdl-" + std::to_string(::getpid()) + "-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_Folder);
        m_Backend = std::make_unique<Engine::SdlBackend>();
        ASSERT_TRUE(m_Backend->Open()) << "needs SDL_VIDEODRIVER=offscreen and Mesa";
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        m_Backend.reset();
        std::filesystem::remove_all(m_Folder);
    }

    // Draws `frames` frames of `seconds` each and writes the last one to the test's folder.
    std::filesystem::path Shoot(int frames = 1, double seconds = 1.0 / 30.0)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Backend->PollEvents();
            Frame(seconds);
            m_Backend->Render();
        }
        const std::filesystem::path file = m_Folder / "frame.png";
        EXPECT_TRUE(m_Backend->SaveScreenshot(file));
        return file;
    }

    std::unique_ptr<Engine::SdlBackend> m_Backend;
    std::filesystem::path m_Folder;
};

} // namespace VarnelTest
