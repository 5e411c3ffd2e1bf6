/*
 * Renders real frames into an offscreen 360 x 640 window, saves them as pictures and judges them
 * by their pixels, often by counting an expected colour in a chosen rectangle. BuildWorld and
 * BuildPanel set up the scene on request, Shoot runs some frames and yields the screenshot's path,
 * and Picture reads it back. Tests that change the sky tint, the camera or post-processing do so
 * after BuildWorld, since that creates what they change. Two further tests cover the quit event
 * and a screenshot that cannot be written.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "sdl/backend/OffscreenWindowFixture.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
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
#include "sdl/PngPicture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

using VarnelTest::Rgb;
using Picture = VarnelTest::PngPicture;

// Blue sky or its white clouds.
bool IsSky(Rgb c)
{
    // Blue must be strong and at least level with red, while green may exceed it by up to 10,
    // which lets near-white clouds through.
    return c.b > 150 && c.b >= c.r && c.b + 10 >= c.g;
}
bool IsJetOrange(Rgb c)
{
    return c.r > 120 && c.g > 40 && c.b < 60 && c.r > c.g + 30;
}
bool IsRedParticle(Rgb c)
{
    return c.r > 150 && c.g < 90 && c.b < 90;
}
bool IsWhiteText(Rgb c)
{
    return c.r > 200 && c.g > 200 && c.b > 200;
}
// The panel's colour (0.05, 0.1, 0.3) is about (13, 26, 77) in bytes, which sits inside these
// limits.
bool IsPanel(Rgb c)
{
    return c.r < 40 && c.g < 50 && c.b > 50 && c.b < 110;
}

class SdlBackendTest : public VarnelTest::OffscreenWindowFixture<360, 640>
{
protected:
    // A jet in the middle of the view against the sky, a red particle cloud low on the left.
    void BuildWorld()
    {
        m_Sky.SetColor("_Tint", Color::White());
        RenderSettings::SetSkybox(&m_Sky);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({0.0f, 1.0f, -12.0f});
        camera->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
        camera->AddComponent<Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
        sun->AddComponent<Light>();

        m_Paint.SetMainColor(Color(1.0f, 0.55f, 0.05f));
        GameObject* jet = GameObject::Create("Jet");
        jet->GetTransform().SetEulerAngles({-10.0f, 150.0f, 0.0f});
        jet->AddConfigured<MeshRenderer>(
            [this](MeshRenderer& renderer)
            {
                // The parts are white so that the orange of m_Paint is the one hue on the jet,
                // which IsJetOrange can then count.
                JetParameters parameters;
                const Color white = Color::White();
                parameters.bodyColor = parameters.wingColor = parameters.accentColor =
                    parameters.engineColor = white;
                renderer.mesh = MeshBuilder::Jet(parameters);
                renderer.material = &m_Paint;
            });

        GameObject* smoke = GameObject::Create("Smoke");
        smoke->GetTransform().SetPosition({-4.0f, -4.0f, 0.0f});
        smoke->AddConfigured<ParticleSystem>(
            [](ParticleSystem& particles)
            {
                particles.main.startColor = Color(1.0f, 0.1f, 0.1f);
                particles.main.startSize = 1.2f;
                particles.main.startSpeed = 0.5f;
                particles.main.startLifetime = 10.0f;
                // Fading would mix the red with the sky behind it and could push it out of
                // IsRedParticle's range.
                particles.fadeOut = false;
                particles.emission.rateOverTime = 120.0f;
                particles.shape.shape = ParticleShape::Sphere;
                particles.shape.radius = 1.0f;
            });
    }

    // A dark blue panel across the lower part of the window with a white label in it.
    void BuildPanel()
    {
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel", canvasObject);
        panel->AddComponent<RectTransform>().Place({0.5f, 0.0f}, {600.0f, 200.0f}, {0.0f, 40.0f});
        panel->AddConfigured<Image>(
            [](Image& image)
            {
                image.color = Color(0.05f, 0.1f, 0.3f);
                image.cornerRadius = 24.0f;
            });
        GameObject* label = GameObject::Create("Label", panel);
        label->AddComponent<RectTransform>().Stretch();
        label->AddConfigured<Text>(
            [](Text& text)
            {
                text.SetText("MISSION 1");
                text.fontSize = 72.0f;
                text.bold = true;
            });
    }

    // Ten frames give the smoke time to put out enough particles; tests that do not count them ask
    // for fewer frames.
    std::filesystem::path Shoot(int frames = 10) { return OffscreenWindowFixture::Shoot(frames); }

    Material m_Sky{"Skybox"};
    Material m_Paint;
};

TEST_F(SdlBackendTest, SceneShowsSkyJetParticlesAndLabel)
{
    BuildWorld();
    BuildPanel();
    const std::filesystem::path file = Shoot();
    // Kept for a human look when VARNEL_KEEP_SCREENSHOT names a file.
    if (const char* keep = std::getenv("VARNEL_KEEP_SCREENSHOT"))
    {
        // This overload throws when the copy fails, which fails the test; overwriting lets a
        // second run reuse the name.
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    }
    const Picture picture(file);
    ASSERT_TRUE(picture.Loaded());
    ASSERT_EQ(picture.Width(), Width);
    ASSERT_EQ(picture.Height(), Height);

    EXPECT_GT(picture.Count(0, 0, Width, 40, IsSky), Width * 40 * 8 / 10) << "sky along the top";
    EXPECT_GT(picture.Count(Width / 2 - 30, Height / 2 - 20, Width / 2 + 30, Height / 2 + 20, IsJetOrange),
              600)
        << "the jet's paint in the middle";
    EXPECT_GT(picture.Count(0, Height / 2, Width / 2, Height * 3 / 4, IsRedParticle), 200) << "particles";

    // The panel is 600 x 200 reference pixels (half that here) centred 40 above the bottom.
    const int panelTop = Height - 20 - 100;
    // With panelTop at 520 the panel covers columns 30 to 330 and rows 520 to 620. The patch
    // checked below is 30 x 10 = 300 pixels, of which more than 250 must match.
    const int panelLeft = Width / 2 - 150;
    EXPECT_GT(picture.Count(panelLeft + 10, panelTop + 5, panelLeft + 40, panelTop + 15, IsPanel), 250)
        << "panel colour beside the label";
    const int text = picture.Count(panelLeft, panelTop + 30, panelLeft + 300, panelTop + 70, IsWhiteText);
    // The strip holds 300 x 40 = 12000 pixels, so the strokes must cover more than 400 and fewer
    // than 6000.
    EXPECT_GT(text, 400) << "label strokes";
    EXPECT_LT(text, 300 * 40 / 2) << "a label, not a white box";
}

TEST_F(SdlBackendTest, SkyFollowsTintOfTheSkyMaterial)
{
    BuildWorld();
    // Must follow BuildWorld, which sets the tint to white.
    m_Sky.SetColor("_Tint", Color(0.2f, 1.0f, 0.2f));
    const Picture picture(Shoot(2));
    ASSERT_TRUE(picture.Loaded());
    const auto greenish = [](Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; };
    EXPECT_GT(picture.Count(0, 0, Width, 40, greenish), Width * 40 * 8 / 10);
}

// A camera holding still has its sky copied from an image: once it turns, the image must
// show the new view, not the one it was shaded for.
TEST_F(SdlBackendTest, TheSkyKeptForAStillCameraFollowsTheCameraWhenItTurns)
{
    BuildWorld();
    // Five frames without movement let the sky image be made and used before the camera turns.
    const Picture still(Shoot(5));
    Camera::Main()->GetTransform().LookAt({0.0f, 12.0f, 0.0f}); // up, towards the zenith's deeper blue
    // A single frame, so that an image left over from the old view would show here.
    const Picture turned(Shoot(1));
    const Picture settled(Shoot(5));
    ASSERT_TRUE(still.Loaded() && turned.Loaded() && settled.Loaded());
    int changed = 0;
    int matching = 0;
    for (int y = 0; y < 40; ++y)
    {
        for (int x = 0; x < Width; x += 4)
        {
            const Rgb a = still.At(x, y);
            const Rgb b = turned.At(x, y);
            const Rgb c = settled.At(x, y);
            // Addition binds tighter than the comparison, so the three channel differences are
            // summed first. More than 12 counts as a new sky; the line below allows up to 6 for
            // the same one.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12 ? 1 : 0;
            matching += std::abs(b.r - c.r) + std::abs(b.g - c.g) + std::abs(b.b - c.b) <= 6 ? 1 : 0;
        }
    }
    // 90 columns times 40 rows make 3600 samples: more than 1800 must change and more than 3420
    // must match.
    const int sampled = 40 * Width / 4;
    EXPECT_GT(changed, sampled / 2) << "the top of the picture shows the sky of the new view";
    EXPECT_GT(matching, sampled * 95 / 100) << "and the same sky on the frames after";
}

TEST_F(SdlBackendTest, PostProcessingDarkensTheCornersAndKeepsTheCentre)
{
    BuildWorld();
    const Picture plain(Shoot(2));
    Camera::Main()->postProcessing = true;
    const std::filesystem::path file = Shoot(1);
    if (const char* keep = std::getenv("VARNEL_KEEP_POST_SCREENSHOT"))
    {
        std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    }
    const Picture processed(file);
    ASSERT_TRUE(plain.Loaded() && processed.Loaded());
    const auto brightness = [](Rgb c) { return c.r + c.g + c.b; };
    // A plain sum of 600, for example, must drop below 450.
    EXPECT_LT(brightness(processed.At(2, 2)), brightness(plain.At(2, 2)) * 3 / 4);
    EXPECT_LT(brightness(processed.At(Width - 3, Height - 3)),
              brightness(plain.At(Width - 3, Height - 3)) * 3 / 4);
    // Taken a quarter of the way down, above the jet in the middle; a difference of 60 out of a
    // possible 765 is allowed.
    EXPECT_NEAR(brightness(processed.At(Width / 2, Height / 4)), brightness(plain.At(Width / 2, Height / 4)),
                60);
}

TEST_F(SdlBackendTest, ClosingTheWindowAsksTheApplicationToQuit)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error.
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    m_Backend->PollEvents();
    EXPECT_TRUE(Application::QuitRequested());
    // The request is held by Application and not by this fixture, so if left set it could reach a
    // later test.
    Application::ClearQuit();
}

TEST_F(SdlBackendTest, ScreenshotIntoMissingFolderFailsWithLogLine)
{
    // Must exist before the failing call to catch its log line.
    LogCapture capture;
    BuildWorld();
    m_Backend->Render();
    EXPECT_FALSE(m_Backend->SaveScreenshot(m_Folder / "no such folder" / "shot.png"));
    EXPECT_TRUE(capture.Contains("Cannot write screenshot"));
}

} // namespace
