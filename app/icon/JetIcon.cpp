/*
 * Draws a round badge with a jet on it and returns it as RGBA bytes. Render lays a grid of sample
 * points over each pixel, maps them to a square from -1 to 1 and asks Shade about each one. Shade
 * tests the point against ellipses and triangles in a fixed order, front shape first. Render then
 * averages the colours of the samples that hit the badge and turns their share into the alpha.
 */
#include "app/icon/JetIcon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VarnelApp
{

namespace
{

struct Rgb
{
    float r, g, b;
};

// Edge function of a triangle: inside when all three agree in sign.
bool InTriangle(float x, float y, std::array<float, 6> t)
{
    // Twice the signed area of corner a, corner b and the point. For the wing triangle and the
    // point (0.2, 0.1) the three values are about 0.176, 0.148 and 0.12: one sign, so inside. Zero
    // counts for both signs, so points on an edge belong to the triangle.
    const auto edge = [&](int a, int b)
    { return (t[b * 2] - t[a * 2]) * (y - t[a * 2 + 1]) - (t[b * 2 + 1] - t[a * 2 + 1]) * (x - t[a * 2]); };
    const float e0 = edge(0, 1);
    const float e1 = edge(1, 2);
    const float e2 = edge(2, 0);
    return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
}

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Coordinates run from -1 to 1, y down. Returns the colour and coverage at one point.
bool Shade(float x, float y, Rgb& colour)
{
    const float radius = std::sqrt(x * x + y * y);
    // Outside the badge `colour` is left as it was, and Render must not count the sample.
    if (radius > 0.96f)
    {
        return false;
    }
    // The triangles describe the right half only; the mirrored x gives the left wing and tail fin
    // too.
    const float ax = std::abs(x);
    const bool cockpit = InEllipse(x, y, 0.0f, -0.38f, 0.07f, 0.16f);
    const bool body = InEllipse(x, y, 0.0f, 0.0f, 0.11f, 0.78f);
    const bool wings = InTriangle(ax, y, {0.0f, -0.30f, 0.74f, 0.30f, 0.0f, 0.30f});
    const bool tail = InTriangle(ax, y, {0.0f, 0.38f, 0.34f, 0.72f, 0.0f, 0.66f});
    const bool flame = InEllipse(x, y, 0.0f, 0.84f, 0.06f, 0.10f);
    // The order is the layering: the cockpit lies within the body's ellipse and would vanish if
    // the body were tested first.
    if (cockpit)
    {
        colour = {0.10f, 0.16f, 0.28f};
    }
    else if (body || wings || tail)
    {
        // A lit left side and a shaded right side give the silhouette some depth.
        const float light = x < 0.0f ? 0.96f : 0.80f;
        colour = {light, light, light * 1.02f};
    }
    else if (flame)
    {
        // Tested before the rim, because the flame reaches down to y 0.94 and the rim begins at
        // radius 0.90.
        colour = {1.0f, 0.62f, 0.16f};
    }
    else if (radius > 0.90f)
    {
        colour = {0.06f, 0.22f, 0.44f}; // rim
    }
    else
    {
        // Sky: deep at the top, pale towards the horizon.
        const float t = std::clamp((y + 1.0f) * 0.5f, 0.0f, 1.0f);
        colour = {0.10f + 0.25f * t, 0.38f + 0.30f * t, 0.72f + 0.20f * t};
    }
    return true;
}

} // namespace

std::vector<std::uint8_t> JetIcon::Render(int size)
{
    constexpr int Samples = 4; // per axis: smooth edges at 16 px too
    // Zeroed, so a pixel without a covered sample stays fully transparent. A negative size gives
    // an empty buffer and no loop runs.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(std::max(size, 0)) * std::max(size, 0) * 4, 0);
    for (int row = 0; row < size; ++row)
    {
        for (int column = 0; column < size; ++column)
        {
            Rgb sum{0, 0, 0};
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy)
            {
                for (int sx = 0; sx < Samples; ++sx)
                {
                    // Samples sit at the centres of a 4 x 4 grid within the pixel: at size 8,
                    // column 0 and sx 0 give 0.125 / 8 * 2 - 1 = -0.96875.
                    const float x = ((column + (sx + 0.5f) / Samples) / size) * 2.0f - 1.0f;
                    const float y = ((row + (sy + 0.5f) / Samples) / size) * 2.0f - 1.0f;
                    Rgb colour{};
                    if (Shade(x, y, colour))
                    {
                        sum.r += colour.r;
                        sum.g += colour.g;
                        sum.b += colour.b;
                        ++covered;
                    }
                }
            }
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(row) * size + column) * 4];
            if (covered > 0)
            {
                // Divides by the covered samples, not by all 16, so edge pixels keep their full
                // colour and only alpha fades. With 4 of 16 covered, alpha is 63.75, rounded to
                // 64.
                const auto channel = [&](float total) {
                    return static_cast<std::uint8_t>(
                        std::lround(std::clamp(total / covered, 0.0f, 1.0f) * 255.0f));
                };
                pixel[0] = channel(sum.r);
                pixel[1] = channel(sum.g);
                pixel[2] = channel(sum.b);
                pixel[3] = static_cast<std::uint8_t>(std::lround(255.0f * covered / (Samples * Samples)));
            }
        }
    }
    return pixels;
}

} // namespace VarnelApp
