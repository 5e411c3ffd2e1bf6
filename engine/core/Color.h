/*
 * A plain value type of four floats that starts as opaque black, with named constants, HSV
 * conversion, blending and conversion to a glm vector.
 */
#pragma once

#include <glm/vec4.hpp>

namespace Engine
{

// Linear RGBA, each channel 0..1.
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Black with zero alpha, so blending from it darkens as well as fades: halfway to White is 0.5
    // in all four channels.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }

    // hue, saturation and value in 0..1; hue wraps.
    static Color HSVToRGB(float hue, float saturation, float value);
    // t is clamped to 0..1, so the result never overshoots either end.
    static Color Lerp(const Color& from, const Color& to, float t);

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    // Compares floats exactly; computed colours may miss a constant by rounding.
    bool operator==(const Color&) const = default;
};

} // namespace Engine
