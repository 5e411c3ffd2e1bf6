#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace
{

using Engine::Input;
using Engine::RenderSettings;
using Engine::Screen;

// What one test leaves behind in the engine's statics the next one must not find: keys
// and touches, a changed window, a sky and fog.
TEST(RuntimeTest, ResetPutsTheInputTheScreenAndTheRenderSettingsBack)
{
    Engine::Material sky("Sky");
    Input::KeyDown(Engine::Key::Space);
    Input::TouchDown(3, {100.0f, 200.0f});
    Input::Update(1.0f / 60.0f);
    ASSERT_TRUE(Input::GetKey(Engine::Key::Space));
    ASSERT_EQ(Input::Touches().size(), 1u);
    Screen::SetResolution(480, 854, true);
    RenderSettings::SetSkybox(&sky);
    RenderSettings::SetGlobalFloat("_CurveStrength", 2.0f);
    RenderSettings::fog = true;

    Engine::Runtime::Reset();

    EXPECT_FALSE(Input::GetKey(Engine::Key::Space));
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    EXPECT_EQ(RenderSettings::GetGlobalFloat("_CurveStrength"), 0.0f);
    EXPECT_FALSE(RenderSettings::fog);
}

} // namespace
