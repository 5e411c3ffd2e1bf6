// What the window backend's scene pass draws, checked by pixels: meshes that share a
// mesh and a material are drawn together, a single sun and other lights take different
// shader paths, and fog is worked out per vertex.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdl/backend/OffscreenWindowFixture.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "sdl/PngPicture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace
{

using VarnelTest::Rgb;
using Picture = VarnelTest::PngPicture;

int Brightness(Rgb c)
{
    return c.r + c.g + c.b;
}

// A landscape window: the 3D pass fills it, as no portrait UI is laid out here.
class SceneRendererTest : public VarnelTest::OffscreenWindowFixture<240, 160, false>
{
protected:
    void SetUp() override
    {
        OffscreenWindowFixture::SetUp();
        RenderSettings::ambientLight = Color(0.1f, 0.1f, 0.1f);
        // Black background, looking along +z at the origin from 10 units away.
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddConfigured<Camera>(
            [](Camera& c)
            {
                c.clearFlags = CameraClearFlags::SolidColor;
                c.backgroundColor = Color(0.0f, 0.0f, 0.0f);
            });
    }

    // A sun shining along +z, at the faces that look at the camera.
    static void AddSun() { GameObject::Create("Sun")->AddComponent<Light>(); }

    Material& AddMaterial(const Color& color)
    {
        m_Materials.push_back(std::make_unique<Material>());
        m_Materials.back()->SetMainColor(color);
        return *m_Materials.back();
    }

    static GameObject* AddBox(const MeshPtr& mesh, Material& material, const glm::vec3& position)
    {
        GameObject* box = GameObject::Create("Box");
        box->GetTransform().SetPosition(position);
        box->AddConfigured<MeshRenderer>(
            [&](MeshRenderer& renderer)
            {
                renderer.mesh = mesh;
                renderer.material = &material;
            });
        return box;
    }

    // The picture's pixel where `world` shows (screen y runs up, picture rows down).
    static Rgb PixelOf(const Picture& picture, const glm::vec3& world)
    {
        const glm::vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(screen.x), Height - 1 - static_cast<int>(screen.y));
    }

    std::filesystem::path Shoot() { return OffscreenWindowFixture::Shoot(1, 1.0 / 60.0); }

    std::vector<std::unique_ptr<Material>> m_Materials;
};

TEST_F(SceneRendererTest, EveryBoxOfASharedMeshShowsAtItsOwnPlaceInItsOwnMaterial)
{
    AddSun();
    const MeshPtr cube = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    Material& red = AddMaterial(Color(1.0f, 0.1f, 0.1f));
    Material& green = AddMaterial(Color(0.1f, 1.0f, 0.1f));
    Material& glass = AddMaterial(Color(0.1f, 0.2f, 1.0f, 0.6f));
    // Two opaque batches created interleaved, then a blended box after them, and a
    // scaled and turned one, whose faces must stay lit as the others'.
    struct Placed
    {
        Material* material;
        glm::vec3 position;
    };
    const std::vector<Placed> boxes = {{&red, {-4.0f, 1.5f, 0.0f}},  {&green, {-2.0f, 1.5f, 0.0f}},
                                       {&red, {0.0f, 1.5f, 0.0f}},   {&green, {2.0f, 1.5f, 0.0f}},
                                       {&glass, {4.0f, 1.5f, 0.0f}}, {&red, {0.0f, -2.0f, 0.0f}}};
    for (const Placed& placed : boxes)
    {
        AddBox(cube, *placed.material, placed.position);
    }
    GameObject* last = AddBox(cube, green, {3.0f, -2.0f, 0.0f});
    last->GetTransform().SetLocalScale({2.0f, 1.0f, 0.5f});
    last->GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});

    const Picture picture(Shoot());
    ASSERT_TRUE(picture.Loaded());
    const auto isRed = [](Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; };
    const auto isGreen = [](Rgb c) { return c.g > 150 && c.r < 60 && c.b < 60; };
    const auto isBlue = [](Rgb c) { return c.b > 90 && c.r < 40 && c.g < 60; };
    for (const Placed& placed : boxes)
    {
        const Rgb c = PixelOf(picture, placed.position);
        const bool expected = placed.material == &red     ? isRed(c)
                              : placed.material == &green ? isGreen(c)
                                                          : isBlue(c);
        EXPECT_TRUE(expected) << "box at x " << placed.position.x << ", y " << placed.position.y << ": "
                              << c.r << " " << c.g << " " << c.b;
    }
    const Rgb turned = PixelOf(picture, {3.0f, -2.0f, 0.0f});
    EXPECT_TRUE(isGreen(turned)) << turned.r << " " << turned.g << " " << turned.b;
    EXPECT_NEAR(turned.g, PixelOf(picture, {-2.0f, 1.5f, 0.0f}).g, 8) << "a scaled box faces the sun alike";
    // Between the boxes the background shows: nothing is drawn twice or out of place.
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f})
    {
        EXPECT_LT(Brightness(PixelOf(picture, {x, 1.5f, 0.0f})), 30) << "gap at x " << x;
    }
}

TEST_F(SceneRendererTest, APointLightLightsOnlyWhatIsWithinItsRange)
{
    // A wide wall facing the camera, a point light in front of its left end.
    Material& white = AddMaterial(Color::White());
    AddBox(MeshBuilder::Box({12.0f, 3.0f, 1.0f}), white, {0.0f, 0.0f, 0.0f});
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->GetTransform().SetPosition({-4.0f, 0.0f, -1.5f});
    lamp->AddConfigured<Light>(
        [](Light& light)
        {
            light.type = LightType::Point;
            light.range = 4.0f;
            light.intensity = 2.0f;
        });

    const Picture picture(Shoot());
    ASSERT_TRUE(picture.Loaded());
    const int lit = Brightness(PixelOf(picture, {-4.0f, 0.0f, -0.5f}));
    const int far = Brightness(PixelOf(picture, {4.0f, 0.0f, -0.5f}));
    EXPECT_GT(lit, 400);
    EXPECT_LT(far, 100) << "out of range: the ambient light only";
}

TEST_F(SceneRendererTest, FogTurnsFarMeshesToTheFogColourAndLeavesNearOnesAlone)
{
    AddSun();
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0.0f, 0.0f, 1.0f);
    RenderSettings::fogStart = 20.0f;
    RenderSettings::fogEnd = 40.0f;
    const MeshPtr cube = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    Material& red = AddMaterial(Color(1.0f, 0.1f, 0.1f));
    AddBox(cube, red, {-1.5f, 0.0f, 0.0f});
    // Fifty units from the camera, beyond the end of the fog; big enough to be seen.
    AddBox(MeshBuilder::Box({5.0f, 5.0f, 1.0f}), red, {8.0f, 0.0f, 40.0f});

    const Picture picture(Shoot());
    ASSERT_TRUE(picture.Loaded());
    const Rgb nearBox = PixelOf(picture, {-1.5f, 0.0f, -0.5f});
    const Rgb farBox = PixelOf(picture, {8.0f, 0.0f, 39.5f});
    EXPECT_GT(nearBox.r, 150);
    EXPECT_LT(nearBox.b, 60);
    EXPECT_LT(farBox.r, 20);
    EXPECT_GT(farBox.b, 230);
}

} // namespace
