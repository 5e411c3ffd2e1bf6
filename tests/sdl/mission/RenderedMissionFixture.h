#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Screen.h"
#include "scenario/ScenarioFixture.h"

namespace VarnelTest
{

// The whole game, drawn by the real backend into a small offscreen window, so a test
// can look at what the player would see.
class RenderedMissionFixture : public ScenarioFixture
{
protected:
    void SetUp() override
    {
        ScenarioFixture::SetUp();
        Engine::Screen::SetResolution(360, 640, false); // after the engine's reset
        m_Backend = std::make_unique<Engine::SdlBackend>();
        ASSERT_TRUE(m_Backend->Open()) << "needs SDL_VIDEODRIVER=offscreen and Mesa";
    }
    void TearDown() override
    {
        ScenarioFixture::TearDown();
        m_Backend.reset();
    }

    // Draws the current frame and writes it to a PNG named after `name` in the temp folder.
    std::filesystem::path Capture(const std::string& name)
    {
        const auto file = std::filesystem::temp_directory_path() /
                          ("varnel-" + std::to_string(::getpid()) + "-" + name + ".png");
        m_Backend->Render();
        EXPECT_TRUE(m_Backend->SaveScreenshot(file));
        return file;
    }

    std::unique_ptr<Engine::SdlBackend> m_Backend;
};

} // namespace VarnelTest
