/*
 * Checks that shader parameters are identified by name: equal names share an id, and values
 * written under a name can be read through the matching property, and the other way round. This is
 * tested for the properties themselves, for one material and its clone, and for the global floats
 * in RenderSettings. The globals are static state, so their test resets them at the start and
 * again at the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProperty.h"

namespace
{

using Engine::Material;
using Engine::RenderSettings;
using Engine::ShaderProperty;

TEST(ShaderPropertyTest, TheSameNameGivesTheSameIdAndDifferentNamesDiffer)
{
    const ShaderProperty rotation{"_Rotation"};
    EXPECT_EQ(rotation, Engine::ShaderProperties::Rotation);
    EXPECT_EQ(rotation.Id(), ShaderProperty("_Rotation").Id());
    EXPECT_EQ(rotation.Name(), "_Rotation");

    const ShaderProperty names[] = {
        ShaderProperty("_Color"),         ShaderProperty("_Tint"),  rotation,
        ShaderProperty("_CurveStrength"), ShaderProperty("_color"), ShaderProperty("")};
    // Compares each pair once, 15 pairs for 6 names. "_Color" and "_color" are both in the list,
    // so ids must tell upper and lower case apart.
    for (std::size_t i = 0; i < std::size(names); ++i)
    {
        for (std::size_t j = i + 1; j < std::size(names); ++j)
        {
            EXPECT_NE(names[i].Id(), names[j].Id()) << names[i].Name() << " / " << names[j].Name();
        }
    }
}

TEST(ShaderPropertyTest, MaterialReadsTheSameValueByIdOrByName)
{
    Material material;
    // Reading an unset parameter is allowed and gives a default. HasFloat is what tells "unset"
    // from "set to 0", and the reads before it must not have created the entry.
    EXPECT_EQ(material.GetColor(Engine::ShaderProperties::Tint), Engine::Color::White())
        << "white when unset";
    EXPECT_FLOAT_EQ(material.GetFloat("_Rotation"), 0.0f) << "0 when unset";
    EXPECT_FALSE(material.HasFloat(Engine::ShaderProperties::Rotation));

    material.SetFloat(Engine::ShaderProperties::Rotation, 42.0f);
    material.SetFloat("_Rotation", 43.0f); // the same parameter, changed in place
    material.SetColor("_Color", Engine::Color(0.1f, 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(material.GetFloat(Engine::ShaderProperties::Rotation), 43.0f);
    // MainColor reads the parameter named "_Color", which was set just above by its name.
    EXPECT_EQ(material.MainColor(), Engine::Color(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(material.HasColor("_Rotation")) << "colours and floats are apart";

    // The clone starts with the material's values, as its main colour shows below, but later
    // changes stay on its own side.
    const auto copy = material.Clone("copy");
    copy->SetFloat("_Rotation", 1.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Rotation"), 43.0f) << "a clone has its own parameters";
    EXPECT_EQ(copy->MainColor(), material.MainColor());
}

TEST(ShaderPropertyTest, GlobalFloatsAreSharedByIdAndNameAndResetToZero)
{
    // Clears whatever earlier code in the same process may have left in the globals.
    RenderSettings::Reset();
    EXPECT_FLOAT_EQ(RenderSettings::GetGlobalFloat(ShaderProperty("_NeverSetAnywhere")), 0.0f);
    // One value is written by name and read by property, the other the opposite way, so both
    // routes must reach the same slot.
    RenderSettings::SetGlobalFloat("_CurveStrength", 0.25f);
    RenderSettings::SetGlobalFloat(Engine::ShaderProperties::TiltStrength, 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::GetGlobalFloat(Engine::ShaderProperties::CurveStrength), 0.25f);
    EXPECT_FLOAT_EQ(RenderSettings::GetGlobalFloat("_TiltStrength"), 0.5f);
    RenderSettings::Reset();
    EXPECT_FLOAT_EQ(RenderSettings::GetGlobalFloat(Engine::ShaderProperties::CurveStrength), 0.0f);
}

} // namespace
