#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/render/ShaderProperty.h"

namespace Engine
{

// A shared material: every renderer that uses it sees a change at once. Parameters are
// named as shaders name them ("_Color", "_Tint", "_Rotation"); code that sets or reads
// one each frame keeps a ShaderProperty, the string forms are for content and tests.
class Material : public DataAsset
{
public:
    explicit Material(std::string shaderName = "Standard") : m_ShaderName(std::move(shaderName)) {}

    const std::string& ShaderName() const { return m_ShaderName; }

    void SetColor(ShaderProperty property, const Color& color) { Set(m_Colors, property, color); }
    void SetColor(std::string_view name, const Color& color) { SetColor(ShaderProperty(name), color); }
    // White when never set.
    Color GetColor(ShaderProperty property) const
    {
        const Color* found = Find(m_Colors, property);
        return found ? *found : Color::White();
    }
    Color GetColor(std::string_view name) const { return GetColor(ShaderProperty(name)); }
    bool HasColor(ShaderProperty property) const { return Find(m_Colors, property) != nullptr; }
    bool HasColor(std::string_view name) const { return HasColor(ShaderProperty(name)); }

    void SetFloat(ShaderProperty property, float value) { Set(m_Floats, property, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(ShaderProperty(name), value); }
    // 0 when never set.
    float GetFloat(ShaderProperty property) const
    {
        const float* found = Find(m_Floats, property);
        return found ? *found : 0.0f;
    }
    float GetFloat(std::string_view name) const { return GetFloat(ShaderProperty(name)); }
    bool HasFloat(ShaderProperty property) const { return Find(m_Floats, property) != nullptr; }
    bool HasFloat(std::string_view name) const { return HasFloat(ShaderProperty(name)); }

    // The main colour, "_Color": multiplies the vertex colours; alpha below 1 draws the
    // mesh blended after the opaque ones.
    Color MainColor() const { return GetColor(ShaderProperties::Color); }
    void SetMainColor(const Color& color) { SetColor(ShaderProperties::Color, color); }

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
    template <typename T> struct Entry
    {
        std::uint32_t id;
        T value;
    };

    // A material has a handful of parameters: a short list searched in order beats a hash.
    // Setting one that is already there changes it in place and allocates nothing.
    template <typename T>
    static void Set(std::vector<Entry<T>>& entries, ShaderProperty property, const T& value)
    {
        for (Entry<T>& entry : entries)
        {
            if (entry.id == property.Id())
            {
                entry.value = value;
                return;
            }
        }
        entries.push_back({property.Id(), value});
    }
    template <typename T> static const T* Find(const std::vector<Entry<T>>& entries, ShaderProperty property)
    {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry<T>& entry) { return entry.id == property.Id(); });
        return found == entries.end() ? nullptr : &found->value;
    }

    std::string m_ShaderName;
    std::vector<Entry<Color>> m_Colors;
    std::vector<Entry<float>> m_Floats;
};

} // namespace Engine
