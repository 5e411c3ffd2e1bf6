#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace Engine
{

enum class Shading
{
    Flat,  // one normal per face: the faceted low-poly look
    Smooth // normals averaged over shared corners (caps and edges stay sharp)
};

// The parts of a procedural jet. Lengths in world units; the jet's nose points along
// +z, +y is up, and the fuselage is centred on the origin.
struct JetParameters
{
    float length = 6.0f;  // nose tip to tail
    float radius = 0.45f; // fuselage
    float noseLength = 1.8f;
    float wingSpan = 5.6f;  // tip to tip
    float wingChord = 2.4f; // at the root
    float wingSweep = 1.4f; // how far back the tip's leading edge sits
    float wingThickness = 0.14f;
    float tailHeight = 1.4f;
    float tailChord = 1.3f;
    float stabilizerSpan = 2.4f; // tip to tip
    int engineCount = 1;         // 0, 1 or 2 nozzles at the tail
    float engineRadius = 0.34f;
    float engineLength = 1.3f;
    int segments = 8; // around the fuselage and engines
    Color bodyColor{0.62f, 0.66f, 0.72f, 1.0f};
    Color wingColor{0.50f, 0.54f, 0.60f, 1.0f};
    Color accentColor{0.85f, 0.25f, 0.15f, 1.0f}; // fin and wing tips
    Color canopyColor{0.15f, 0.35f, 0.55f, 1.0f};
    Color engineColor{0.20f, 0.20f, 0.22f, 1.0f};
};

// Procedural low-poly meshes. Every mesh is valid (Mesh::IsValid), wound outwards and
// coloured by vertex; cylinders, cones and spheres stand on +y like common engines'
// primitives, centred at the origin.
class MeshBuilder
{
public:
    static MeshPtr Box(const glm::vec3& size, const Color& color = Color::White());
    // A frustum of cone: radiusBottom at y = -height/2, radiusTop at +height/2 (0 for a cone).
    static MeshPtr Cylinder(float radiusBottom, float radiusTop, float height, int segments,
                            const Color& color = Color::White(), Shading shading = Shading::Flat);
    static MeshPtr Cone(float radius, float height, int segments, const Color& color = Color::White(),
                        Shading shading = Shading::Flat);
    static MeshPtr Sphere(float radius, int segments, int rings, const Color& color = Color::White(),
                          Shading shading = Shading::Flat);
    // A gate: a half ring in the x-y plane (opening downwards to y = 0 at its feet) of
    // the given inner and outer radius and depth along z, standing on two pillars of
    // `legHeight` (0: none), so the opening's bottom is at y = -legHeight.
    static MeshPtr Arch(float innerRadius, float outerRadius, float depth, int segments, float legHeight,
                        const Color& color = Color::White());
    // A flat-shaded ground strip along +z from z = 0 to `length`, `width` wide centred on
    // x = 0, hilly by up to `amplitude` and rising towards both edges by `edgeRise` (a
    // valley to fly along). Coloured from `low` to `high` by height. Same seed, same strip.
    static MeshPtr TerrainStrip(float width, float length, int columns, int rows, float amplitude,
                                float edgeRise, std::uint32_t seed, const Color& low, const Color& high);
    static MeshPtr Jet(const JetParameters& parameters = {});

    // A closed convex solid of eight corners: the bottom face 0 1 2 3 and the top face
    // 4 5 6 7 above them, in the same order around. Faces wind outwards whatever the
    // corners' order around.
    static void AddHexahedron(Mesh& mesh, const std::array<glm::vec3, 8>& corners, const Color& color);
};

} // namespace Engine
