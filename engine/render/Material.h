#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

namespace Engine
{

// A shared material: every renderer that uses it sees a change at once. Parameters are
// named as shaders name them ("_Color", "_Tint", "_Rotation").
class Material : public DataAsset
{
public:
    explicit Material(std::string shaderName = "Standard") : m_ShaderName(std::move(shaderName)) {}

    const std::string& ShaderName() const { return m_ShaderName; }

    void SetColor(const std::string& name, const Color& color) { m_Colors[name] = color; }
    // White when never set.
    Color GetColor(const std::string& name) const
    {
        const auto found = m_Colors.find(name);
        return found == m_Colors.end() ? Color::White() : found->second;
    }
    bool HasColor(const std::string& name) const { return m_Colors.contains(name); }

    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    // 0 when never set.
    float GetFloat(const std::string& name) const
    {
        const auto found = m_Floats.find(name);
        return found == m_Floats.end() ? 0.0f : found->second;
    }
    bool HasFloat(const std::string& name) const { return m_Floats.contains(name); }

    // The main colour, "_Color": multiplies the vertex colours; alpha below 1 draws the
    // mesh blended after the opaque ones.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }

    // A copy with its own parameters, for a renderer that must differ from its siblings.
    std::unique_ptr<Material> Clone(std::string name) const
    {
        auto copy = std::make_unique<Material>(m_ShaderName);
        copy->SetName(std::move(name));
        copy->m_Colors = m_Colors;
        copy->m_Floats = m_Floats;
        copy->unlit = unlit;
        copy->doubleSided = doubleSided;
        return copy;
    }

    // Ignores lights and fog shading: gates, exhausts, markers. "_Emission" (0..1) blends
    // a lit material towards its unlit colour instead.
    bool unlit = false;
    // Draws both faces: open strips, thin panels.
    bool doubleSided = false;

private:
    std::string m_ShaderName;
    std::unordered_map<std::string, Color> m_Colors;
    std::unordered_map<std::string, float> m_Floats;
};

} // namespace Engine
