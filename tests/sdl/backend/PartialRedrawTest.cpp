/*
 * Drives an offscreen window through small scene changes and checks two things after a change: how
 * much of the window the backend says it redrew, and whether the kept back buffer equals a whole
 * redraw. SetUp builds the scene and keeps pointers to the objects that are altered later.
 * RenderFrame advances one frame and sorts the redrawn region; PixelsAwayFromWholeRedraw then
 * compares pictures, which itself draws a frame, so the scene has to settle again afterwards.
 * ChangeStepByStep strings these together and runs at full and at reduced rendering height.
 */
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdl/backend/OffscreenWindowFixture.h"

#include "engine/backend/sdl/GlRegion.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace
{

// A menu-like frame: a still camera over the sky, a jet, a panel with a label. The back
// buffer is kept between frames, so each frame redraws only what it changed; after every
// change the kept picture must be the picture a whole redraw gives.
class PartialRedrawTest : public VarnelTest::OffscreenWindowFixture<360, 640>
{
protected:
    enum class Redrawn
    {
        Nothing,
        Part,
        Whole,
    };

    void SetUp() override
    {
        OffscreenWindowFixture::SetUp();
        // Comes after the base SetUp, as it uses the backend. Without a kept back buffer a partial
        // redraw would have no earlier picture to build on.
        m_Backend->KeepBackBufferForTests();
        RenderSettings::SetSkybox(&m_Sky);
        GameObject* camera = m_Camera = GameObject::Create("Main Camera");
        camera->GetTransform().SetPosition({0.0f, 1.0f, -12.0f});
        camera->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        camera->AddComponent<Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
        sun->AddComponent<Light>();
        m_Paint.SetMainColor(Color(1.0f, 0.55f, 0.05f));
        m_Jet = AddJet("Jet", {0.0f, 0.0f, 0.0f});

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel", canvas);
        panel->AddComponent<RectTransform>().Place({0.5f, 0.0f}, {600.0f, 200.0f}, {0.0f, 40.0f});
        m_Panel = &panel->AddConfigured<Image>(
            [](Image& image)
            {
                image.color = Color(0.05f, 0.1f, 0.3f);
                image.cornerRadius = 24.0f;
            });
        GameObject* label = GameObject::Create("Label", panel);
        label->AddComponent<RectTransform>().Stretch();
        m_Label = &label->AddConfigured<Text>(
            [](Text& text)
            {
                text.SetText("MISSION 1");
                text.fontSize = 72.0f;
            });
    }

    GameObject* AddJet(const std::string& name, const glm::vec3& position)
    {
        GameObject* jet = GameObject::Create(name);
        jet->GetTransform().SetPosition(position);
        jet->GetTransform().SetEulerAngles({-10.0f, 150.0f, 0.0f});
        // Jets hold m_Paint by address, so one SetMainColor call repaints those in the scene.
        jet->AddConfigured<MeshRenderer>(
            [this](MeshRenderer& renderer)
            {
                renderer.mesh = MeshBuilder::Jet(JetParameters{});
                renderer.material = &m_Paint;
            });
        return jet;
    }

    // Runs one frame of 1/30 s and reports what it redrew. Events come first, then the update,
    // then the drawing; LastRedrawn is read before another draw can replace it.
    Redrawn RenderFrame()
    {
        m_Backend->PollEvents();
        Frame(1.0 / 30.0);
        m_Backend->Render();
        const GlRegion redrawn = m_Backend->LastRedrawn();
        if (redrawn.Empty())
        {
            return Redrawn::Nothing;
        }
        // Whole means exactly {0, 0, 360, 640}; a region one pixel short counts as Part.
        return redrawn == GlRegion{0, 0, Width, Height} ? Redrawn::Whole : Redrawn::Part;
    }

    // Pixels of the kept frame that differ from a whole redraw of the same frame.
    int PixelsAwayFromWholeRedraw()
    {
        // Must be read before the screenshot, which draws over the kept picture. Read afterwards,
        // both copies would hold the whole redraw and a stale patch would go unnoticed.
        const std::vector<unsigned char> kept = m_Backend->ReadBackBuffer();
        EXPECT_TRUE(m_Backend->SaveScreenshot(m_Folder / "whole.png")); // draws the frame whole
        const std::vector<unsigned char> whole = m_Backend->ReadBackBuffer();
        if (kept.size() != whole.size() || kept.empty())
        {
            // There is nothing to compare, and -1 fails the callers' check against 0 instead of
            // passing as no difference.
            return -1;
        }
        int differing = 0;
        for (std::size_t i = 0; i < kept.size(); i += 3)
        {
            // Three bytes make a pixel. One that differs in two channels still adds 1, as the
            // conditional takes in the whole || chain.
            differing += kept[i] != whole[i] || kept[i + 1] != whole[i + 1] || kept[i + 2] != whole[i + 2] ? 1 : 0;
        }
        return differing;
    }

    Material m_Sky{"Skybox"};
    Material m_Paint;
    GameObject* m_Camera = nullptr;
    GameObject* m_Jet = nullptr;
    Image* m_Panel = nullptr;
    Text* m_Label = nullptr;

    void ChangeStepByStep();
};

// Applies the steps one after another to the same scene, so their order matters: the first jet is
// turned, moved and repainted before it is switched off, and the label gets its new text before
// its alpha goes to 0. A step passes when the redrawn extent is the expected one, no pixel differs
// from a whole redraw, and the scene then comes to rest.
void PartialRedrawTest::ChangeStepByStep()
{
    struct Step
    {
        const char* change;
        std::function<void()> apply;
        Redrawn expected;
    };
    // Filled in by the fifth step; the lambdas capture it by reference, so it has to outlive their
    // calls.
    GameObject* second = nullptr;
    // Two of the sky steps form a pair: a rotation of 0.01 must cost no redraw, while one of 5
    // shifts the sky visibly and needs the whole window.
    const std::vector<Step> steps = {
        {"nothing", [] {}, Redrawn::Nothing},
        {"the jet turned", [&] { m_Jet->GetTransform().Rotate({0.0f, 7.0f, 0.0f}); }, Redrawn::Part},
        {"the jet moved", [&] { m_Jet->GetTransform().SetPosition({1.0f, 0.5f, 0.0f}); }, Redrawn::Part},
        {"the jet's paint changed", [&] { m_Paint.SetMainColor(Color(0.2f, 0.8f, 0.3f)); }, Redrawn::Part},
        {"a second jet came", [&] { second = AddJet("Second", {-3.0f, 2.0f, 4.0f}); }, Redrawn::Part},
        {"the first jet went", [&] { m_Jet->SetActive(false); }, Redrawn::Part},
        {"the label's text changed", [&] { m_Label->SetText("MISSION 22"); }, Redrawn::Part},
        {"the panel's colour changed", [&] { m_Panel->color = Color(0.3f, 0.1f, 0.1f); }, Redrawn::Part},
        {"the label faded out", [&] { m_Label->color = Color(1.0f, 1.0f, 1.0f, 0.0f); }, Redrawn::Part},
        {"the sky turned by a fraction of a pixel", [&] { m_Sky.SetFloat(ShaderProperties::Rotation, 0.01f); },
         Redrawn::Nothing},
        {"the sky turned by degrees", [&] { m_Sky.SetFloat(ShaderProperties::Rotation, 5.0f); }, Redrawn::Whole},
        {"the sky's tint changed", [&] { m_Sky.SetColor("_Tint", Color(0.8f, 0.6f, 0.6f)); }, Redrawn::Whole},
    };
    ASSERT_EQ(RenderFrame(), Redrawn::Whole) << "the first frame has nothing to build on";
    // The sky's image is made once the camera has held still for a frame.
    RenderFrame();
    for (const Step& step : steps)
    {
        step.apply();
        EXPECT_EQ(RenderFrame(), step.expected) << "after: " << step.change;
        EXPECT_EQ(PixelsAwayFromWholeRedraw(), 0) << "after: " << step.change;
        // The whole redraw of the check above is a frame of its own: settle before the next.
        for (int i = 0; i < 3; ++i)
        {
            RenderFrame();
        }
        EXPECT_EQ(RenderFrame(), Redrawn::Nothing) << "a still frame after: " << step.change;
    }
    ASSERT_NE(second, nullptr);
    // A moving camera's sky is shaded behind the meshes, a still one's copied from its image:
    // the frame it moved in is compared once it holds still again.
    m_Camera->GetTransform().SetPosition({0.5f, 1.0f, -12.0f});
    m_Camera->GetTransform().LookAt({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(RenderFrame(), Redrawn::Whole) << "after the camera moved";
    EXPECT_EQ(RenderFrame(), Redrawn::Whole) << "and again when its sky is copied from the image once more";
    EXPECT_EQ(RenderFrame(), Redrawn::Nothing);
    EXPECT_EQ(PixelsAwayFromWholeRedraw(), 0);
}

TEST_F(PartialRedrawTest, EachFrameRedrawsWhatChangedAndShowsWhatAWholeRedrawShows)
{
    ChangeStepByStep();
}

TEST_F(PartialRedrawTest, SoDoesAViewDrawnSmallerAndStretched)
{
    // At most 320 rows for a window of 640. RenderFrame still measures against the full window, so
    // Part and Whole keep their meaning.
    Screen::SetRenderHeightLimit(Height / 2);
    ChangeStepByStep();
}

TEST_F(PartialRedrawTest, ParticlesRedrawTheWholeWindowUntilTheyAreGone)
{
    RenderFrame();
    RenderFrame();
    ASSERT_EQ(RenderFrame(), Redrawn::Nothing);
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->AddConfigured<ParticleSystem>(
        [](ParticleSystem& particles)
        {
            // The lifetime of 10 s outlasts the few frames of 1/30 s drawn here, so the cloud goes
            // away through Destroy and not by ageing.
            particles.main.startLifetime = 10.0f;
            particles.emission.rateOverTime = 60.0f;
        });
    RenderFrame();
    EXPECT_EQ(RenderFrame(), Redrawn::Whole) << "particles are not followed one by one";
    EXPECT_EQ(PixelsAwayFromWholeRedraw(), 0);
    GameObject::Destroy(smoke);
    EXPECT_EQ(RenderFrame(), Redrawn::Whole) << "the frame without them clears them away";
    EXPECT_EQ(PixelsAwayFromWholeRedraw(), 0);
    RenderFrame();
    EXPECT_EQ(RenderFrame(), Redrawn::Nothing);
}

} // namespace
