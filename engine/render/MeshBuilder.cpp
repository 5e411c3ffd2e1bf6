/*
 * Generates low-poly primitives, an arch, a terrain strip and a whole jet as new shared meshes.
 * Callers list corners without caring about winding: the helpers compare each triangle with an
 * outward direction and swap two corners when it faces inwards. Box, arch, wings and fin all
 * reduce to one eight-corner solid, while round shapes are built segment by segment and optionally
 * smoothed. The jet joins such parts with Append after each has been shaded, so normals are not
 * averaged across the joints.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

namespace
{

// A triangle whose face normal points along `outward` (corners swapped when needed).
void AddFacing(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
               const glm::vec3& outward, const Color& color)
{
    // Only the sign of the dot product matters, so `outward` need not be unit length or exactly
    // perpendicular. A zero result keeps the order given.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f)
    {
        mesh.AddTriangle(a, c, b, color);
    }
    else
    {
        mesh.AddTriangle(a, b, c, color);
    }
}

void AddQuadFacing(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                   const glm::vec3& outward, const Color& color)
{
    // Corners must run around the edge, in either direction; the split is along a-c. Each half is
    // oriented on its own, so a slightly bent quad still faces outwards.
    AddFacing(mesh, a, b, c, outward, color);
    AddFacing(mesh, a, c, d, outward, color);
}

// A point on a circle around the y axis: angle 0 lies on +x, a quarter turn on +z.
glm::vec3 Ring(float radius, float angle, float y)
{
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Repeatable noise in 0..1, both ends included: the same seed and grid position give the same
// value on every call. TerrainStrip depends on this, since neighbouring cells compute their shared
// corners separately and would otherwise leave cracks.
float Hash(std::uint32_t seed, int x, int z)
{
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(x) * 0x27D4EB2Du) ^ (static_cast<std::uint32_t>(z) * 0x165667B1u);
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    h ^= h >> 16;
    // Keeps 24 bits because a float holds integers of that size exactly.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

Color Mix(const Color& a, const Color& b, float t)
{
    return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

// A quarter turn about x takes +y to +z, so a cylinder's top end and a cone's tip point to the
// nose. The turn is applied before the move, so `centre` is where the part's middle ends up.
glm::mat4 AlongZ(const glm::vec3& centre)
{
    // Primitives stand on +y; the jet's parts lie along +z.
    return glm::rotate(glm::translate(glm::mat4(1.0f), centre), glm::half_pi<float>(), glm::vec3(1, 0, 0));
}

} // namespace

// Corners 0-3 go around one face and 4-7 around the opposite one, with corner i + 4 joined to
// corner i. The solid should be convex, because outward is judged from its centre. Every face gets
// its own vertices, 36 in all, so the edges shade hard.
void MeshBuilder::AddHexahedron(Mesh& mesh, const std::array<glm::vec3, 8>& c, const Color& color)
{
    glm::vec3 centre(0.0f);
    for (const glm::vec3& corner : c)
    {
        centre += corner / 8.0f;
    }
    const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                             {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& f : faces)
    {
        // The direction from the solid's centre to the face's centre decides the winding, which is
        // why callers can mirror a shape by negating a coordinate without reordering its corners.
        const glm::vec3 faceCentre = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f;
        AddQuadFacing(mesh, c[f[0]], c[f[1]], c[f[2]], c[f[3]], faceCentre - centre, color);
    }
}

MeshPtr MeshBuilder::Box(const glm::vec3& size, const Color& color)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    // Half extents, so the box is centred on the origin: a size of 2 spans -1 to 1.
    const glm::vec3 h = size * 0.5f;
    AddHexahedron(*mesh,
                  {glm::vec3(-h.x, -h.y, -h.z),
                   {h.x, -h.y, -h.z},
                   {h.x, -h.y, h.z},
                   {-h.x, -h.y, h.z},
                   {-h.x, h.y, -h.z},
                   {h.x, h.y, -h.z},
                   {h.x, h.y, h.z},
                   {-h.x, h.y, h.z}},
                  color);
    return mesh;
}

MeshPtr MeshBuilder::Cylinder(float radiusBottom, float radiusTop, float height, int segments,
                              const Color& color, Shading shading)
{
    // Fewer than three segments would enclose no volume.
    segments = std::max(3, segments);
    const float bottom = -height * 0.5f;
    const float top = height * 0.5f;
    // Sides and caps are kept apart until the sides have been smoothed. In one mesh, Smooth would
    // weld the rim vertices they share and round off the sharp edge.
    Mesh side;
    Mesh caps;
    for (int i = 0; i < segments; ++i)
    {
        const float a0 = glm::two_pi<float>() * i / segments;
        const float a1 = glm::two_pi<float>() * (i + 1) / segments;
        // The middle of the segment, level with the ground: with 4 segments the first spans 0 to
        // 90 degrees and faces 45. The slope of a tapered side does not matter, as only the sign
        // is used.
        const glm::vec3 outward = Ring(1.0f, (a0 + a1) * 0.5f, 0.0f);
        const glm::vec3 b0 = Ring(radiusBottom, a0, bottom), b1 = Ring(radiusBottom, a1, bottom);
        const glm::vec3 t0 = Ring(radiusTop, a0, top), t1 = Ring(radiusTop, a1, top);
        // With a top radius of zero, t0 and t1 meet at the tip, so one triangle closes the side
        // and no top cap is needed.
        if (radiusTop > 0.0f)
        {
            AddQuadFacing(side, b0, b1, t1, t0, outward, color);
            AddFacing(caps, glm::vec3(0, top, 0), t0, t1, glm::vec3(0, 1, 0), color);
        }
        else
        {
            AddFacing(side, b0, b1, t0, outward, color);
        }
        if (radiusBottom > 0.0f)
        {
            AddFacing(caps, glm::vec3(0, bottom, 0), b0, b1, glm::vec3(0, -1, 0), color);
        }
    }
    if (shading == Shading::Smooth)
    {
        // On a cone this also welds the tip into a single vertex with one averaged normal.
        side.Smooth();
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = radiusTop > 0.0f ? "Cylinder" : "Cone";
    mesh->Append(side);
    mesh->Append(caps);
    return mesh;
}

MeshPtr MeshBuilder::Cone(float radius, float height, int segments, const Color& color, Shading shading)
{
    // A cylinder with no top radius; the height is centred on the origin, so the tip sits at
    // height / 2.
    return Cylinder(radius, 0.0f, height, segments, color, shading);
}

MeshPtr MeshBuilder::Sphere(float radius, int segments, int rings, const Color& color, Shading shading)
{
    segments = std::max(3, segments);
    // At least two, so that the ring touching the top pole and the one touching the bottom are
    // different; the loop below treats each specially.
    rings = std::max(2, rings);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    auto point = [&](int ring, int segment)
    {
        // Runs from 0 at the top pole to pi at the bottom: with 6 rings, ring 3 is the equator.
        const float polar = glm::pi<float>() * ring / rings;
        const float azimuth = glm::two_pi<float>() * segment / segments;
        return glm::vec3(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                         std::sin(polar) * std::sin(azimuth)) *
               radius;
    };
    for (int r = 0; r < rings; ++r)
    {
        for (int s = 0; s < segments; ++s)
        {
            const glm::vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1),
                            d = point(r + 1, s);
            // The sphere is centred on the origin, so the sum of a patch's corners already points
            // away from the centre.
            const glm::vec3 outward = a + b + c + d;
            if (r == 0)
            {
                AddFacing(*mesh, a, c, d, outward, color); // a == b at the pole
            }
            else if (r == rings - 1)
            {
                AddFacing(*mesh, a, b, c, outward, color); // c == d at the pole
            }
            else
            {
                AddQuadFacing(*mesh, a, b, c, d, outward, color);
            }
        }
    }
    if (shading == Shading::Smooth)
    {
        mesh->Smooth();
    }
    return mesh;
}

MeshPtr MeshBuilder::Arch(float innerRadius, float outerRadius, float depth, int segments, float legHeight,
                          const Color& color)
{
    segments = std::max(2, segments);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Arch";
    const float front = depth * 0.5f;
    const float back = -depth * 0.5f;
    for (int i = 0; i < segments; ++i)
    {
        // Sweeps half a circle from +x over the top to -x: with 4 segments each piece covers 45
        // degrees. The ring's ends rest at y = 0, where the legs begin.
        const float a0 = glm::pi<float>() * i / segments;
        const float a1 = glm::pi<float>() * (i + 1) / segments;
        const glm::vec2 d0(std::cos(a0), std::sin(a0));
        const glm::vec2 d1(std::cos(a1), std::sin(a1));
        // Each piece of the ring is a small convex block.
        const glm::vec2 i0 = d0 * innerRadius, i1 = d1 * innerRadius, o0 = d0 * outerRadius,
                        o1 = d1 * outerRadius;
        // The back face comes first, then the front in the same order, as AddHexahedron expects.
        AddHexahedron(*mesh,
                      {glm::vec3(i0, back), glm::vec3(o0, back), glm::vec3(o1, back), glm::vec3(i1, back),
                       glm::vec3(i0, front), glm::vec3(o0, front), glm::vec3(o1, front),
                       glm::vec3(i1, front)},
                      color);
    }
    if (legHeight > 0.0f)
    {
        // The legs mirror each other in x and hang from y = 0 to -legHeight, with the ring's own
        // inner and outer radius as their sides.
        for (const float side : {-1.0f, 1.0f})
        {
            const float x0 = side * innerRadius;
            const float x1 = side * outerRadius;
            AddHexahedron(*mesh,
                          {glm::vec3(x0, -legHeight, back),
                           {x1, -legHeight, back},
                           {x1, -legHeight, front},
                           {x0, -legHeight, front},
                           {x0, 0.0f, back},
                           {x1, 0.0f, back},
                           {x1, 0.0f, front},
                           {x0, 0.0f, front}},
                          color);
        }
    }
    return mesh;
}

MeshPtr MeshBuilder::TerrainStrip(float width, float length, int columns, int rows, float amplitude,
                                  float edgeRise, std::uint32_t seed, const Color& low, const Color& high)
{
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "TerrainStrip";
    // The greatest height the strip can reach, used to turn heights into a colour mix. The small
    // minimum avoids dividing by zero on flat ground.
    const float peak = std::max(1e-4f, amplitude + edgeRise);
    auto height = [&](int column, int row)
    {
        // Squaring makes both edges rise alike and leaves the middle low: with 4 columns, column 1
        // is at -0.5 and gets a quarter of edgeRise.
        const float across = static_cast<float>(column) / columns * 2.0f - 1.0f; // -1..1
        return Hash(seed, column, row) * amplitude + across * across * edgeRise;
    };
    auto corner = [&](int column, int row)
    {
        // The strip is centred on x but starts at z = 0 and runs forward to `length`.
        return glm::vec3(width * (static_cast<float>(column) / columns - 0.5f), height(column, row),
                         length * static_cast<float>(row) / rows);
    };
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const glm::vec3 a = corner(column, row), b = corner(column + 1, row);
            const glm::vec3 c = corner(column + 1, row + 1), d = corner(column, row + 1);
            // Each triangle has one colour, taken from its mean height. With amplitude 2 and
            // edgeRise 6 the peak is 8, so a mean of 4 mixes low and high equally.
            const float h1 = (a.y + b.y + c.y) / 3.0f;
            const float h2 = (a.y + c.y + d.y) / 3.0f;
            AddFacing(*mesh, a, b, c, glm::vec3(0, 1, 0), Mix(low, high, h1 / peak));
            AddFacing(*mesh, a, c, d, glm::vec3(0, 1, 0), Mix(low, high, h2 / peak));
        }
    }
    return mesh;
}

MeshPtr MeshBuilder::Jet(const JetParameters& p)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Jet";
    // The fuselage is centred on z with the nose at +length / 2. For length 10 and noseLength 3,
    // the tail is at -5, the nose base at 2 and the body is 7 long. noseLength must stay below
    // length to leave a body.
    const float tail = -p.length * 0.5f;
    const float noseBase = p.length * 0.5f - p.noseLength;
    const float bodyLength = noseBase - tail;
    const int segments = std::max(3, p.segments);

    // The body narrows to 0.8 of its radius at the tail and meets the nose cone at full radius. In
    // the example above its middle is at z = -1.5 and the cone's at 3.5, so they join at 2.
    mesh->Append(*Cylinder(p.radius * 0.8f, p.radius, bodyLength, segments, p.bodyColor, Shading::Smooth),
                 AlongZ({0.0f, 0.0f, tail + bodyLength * 0.5f}));
    mesh->Append(*Cone(p.radius, p.noseLength, segments, p.bodyColor, Shading::Smooth),
                 AlongZ({0.0f, 0.0f, noseBase + p.noseLength * 0.5f}));
    auto canopy = Sphere(1.0f, segments, 6, p.canopyColor, Shading::Smooth);
    // A unit sphere stretched into an ellipsoid. It reaches from 0.2 to 1.3 radii above the axis,
    // so its lower part is sunk into the body and only the top shows.
    mesh->Append(*canopy,
                 glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, p.radius * 0.75f, noseBase - p.radius}),
                            {p.radius * 0.6f, p.radius * 0.55f, p.radius * 1.8f}));

    // Wings: tapered slabs from the fuselage side to the tips, swept back.
    const float wingLead = tail + bodyLength * 0.62f;
    const float halfSpan = p.wingSpan * 0.5f;
    const float tipChord = p.wingChord * 0.35f;
    const float t = p.wingThickness * 0.5f;
    for (const float side : {-1.0f, 1.0f})
    {
        // Starts inside the body, whose radius is at least 0.8 of p.radius, so the joint is
        // hidden.
        const float root = side * p.radius * 0.7f;
        const float tip = side * halfSpan;
        const float tipLead = wingLead - p.wingSweep;
        // The lower face comes first, then the upper. Towards the tip the chord shrinks to 35
        // percent, the thickness to 40 percent, and the leading edge moves back by wingSweep.
        AddHexahedron(*mesh,
                      {glm::vec3(root, -t, wingLead),
                       {root, -t, wingLead - p.wingChord},
                       {tip, -t * 0.4f, tipLead - tipChord},
                       {tip, -t * 0.4f, tipLead},
                       {root, t, wingLead},
                       {root, t, wingLead - p.wingChord},
                       {tip, t * 0.4f, tipLead - tipChord},
                       {tip, t * 0.4f, tipLead}},
                      p.wingColor);
        // Coloured wing tip.
        mesh->Append(*Box({0.12f, p.wingThickness, tipChord}, p.accentColor),
                     glm::translate(glm::mat4(1.0f), {tip, 0.0f, tipLead - tipChord * 0.5f}));
        // Horizontal stabiliser.
        const float stabTip = side * p.stabilizerSpan * 0.5f;
        // The tailplane shares the wing's root position but is placed from the tail, its root
        // leading edge one tailChord ahead of it.
        const float stabLead = tail + p.tailChord;
        AddHexahedron(*mesh,
                      {glm::vec3(root, -t, stabLead),
                       {root, -t, tail + 0.1f},
                       {stabTip, -t * 0.5f, tail + 0.05f},
                       {stabTip, -t * 0.5f, stabLead - p.tailChord * 0.5f},
                       {root, t, stabLead},
                       {root, t, tail + 0.1f},
                       {stabTip, t * 0.5f, tail + 0.05f},
                       {stabTip, t * 0.5f, stabLead - p.tailChord * 0.5f}},
                      p.wingColor);
    }

    // Vertical fin, leaning back.
    const float finBase = p.radius * 0.6f;
    const float finTop = finBase + p.tailHeight;
    // Here the two faces are the left and right sides. The base is sunk to 0.6 of the radius, and
    // the top trailing edge reaches 0.2 behind the tail.
    AddHexahedron(*mesh,
                  {glm::vec3(-t, finBase, tail + p.tailChord * 1.3f),
                   {-t, finBase, tail},
                   {-t, finTop, tail - 0.2f},
                   {-t, finTop, tail + p.tailChord * 0.4f},
                   {t, finBase, tail + p.tailChord * 1.3f},
                   {t, finBase, tail},
                   {t, finTop, tail - 0.2f},
                   {t, finTop, tail + p.tailChord * 0.4f}},
                  p.accentColor);

    // Engine nozzles at the tail.
    const int engines = std::clamp(p.engineCount, 0, 2);
    for (int e = 0; e < engines; ++e)
    {
        // A single engine sits on the axis; a pair sits 0.75 radii to either side and slightly
        // lower. Counts above two are treated as two, and negative ones as none.
        const float x = engines == 1 ? 0.0f : (e == 0 ? -1.0f : 1.0f) * p.radius * 0.75f;
        const float y = engines == 1 ? 0.0f : -p.radius * 0.2f;
        // Centred 0.3 of its length ahead of the tail, so a fifth of the nozzle sticks out behind.
        // Its narrower end points backwards.
        mesh->Append(
            *Cylinder(p.engineRadius * 0.85f, p.engineRadius, p.engineLength, segments, p.engineColor),
            AlongZ({x, y, tail + p.engineLength * 0.3f}));
    }
    return mesh;
}

} // namespace Engine
