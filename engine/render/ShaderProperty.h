#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

// A material or global shader parameter ("_Color", "_Rotation", "_CurveStrength")
// turned into a small number once, so that setting and reading it each frame compares
// integers instead of hashing strings. The same name always gives the same id, in any
// order and from any thread; ids count up from 0 in the order names are first seen.
class ShaderProperty
{
public:
    explicit ShaderProperty(std::string_view name);

    std::uint32_t Id() const { return m_Id; }
    // The name it was made from; for logs and tests, never per frame.
    const std::string& Name() const;

    friend bool operator==(ShaderProperty a, ShaderProperty b) { return a.m_Id == b.m_Id; }

private:
    std::uint32_t m_Id;
};

// The parameters the engine's own shaders read.
namespace ShaderProperties
{
inline const ShaderProperty Color{"_Color"};
inline const ShaderProperty Tint{"_Tint"};
inline const ShaderProperty Rotation{"_Rotation"};
inline const ShaderProperty Emission{"_Emission"};
inline const ShaderProperty CurveStrength{"_CurveStrength"};
inline const ShaderProperty TiltStrength{"_TiltStrength"};
inline const ShaderProperty WorldShade{"_WorldShade"};
} // namespace ShaderProperties

} // namespace Engine
