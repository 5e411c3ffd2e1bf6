/*
 * Checks generated meshes by their geometry: winding, vertex normals, bounds, and triangle and
 * vertex counts. One parameterised test runs the same rules over a table of convex solids, and
 * separate tests cover shading, appending with a transform, and the jet, terrain and arch shapes.
 * Most winding checks take a triangle's normal from FaceNormal and compare it with a direction
 * known to point outwards or up, so they depend on the order of the indices and not on the stored
 * normals.
 */
#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

using namespace Engine;

namespace
{

// Takes the normal from the index order: it points to the side from which a, b, c run
// counter-clockwise. It is not normalised, its length being twice the triangle's area, so callers
// that need more than its sign normalise it first. A triangle without area gives zero and fails
// the "greater than 0" checks. The indices are not range-checked here.
glm::vec3 FaceNormal(const Mesh& mesh, std::size_t triangle)
{
    const glm::vec3& a = mesh.vertices[mesh.indices[triangle * 3]];
    const glm::vec3& b = mesh.vertices[mesh.indices[triangle * 3 + 1]];
    const glm::vec3& c = mesh.vertices[mesh.indices[triangle * 3 + 2]];
    return glm::cross(b - a, c - a);
}

// Convex solids centred on the origin: every face winds outwards and every vertex
// normal points away from the centre.
struct ConvexCase
{
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores, as GoogleTest requires.
    std::string name;
    // Called inside the test body, so a mesh is built when its test runs and not while the table
    // is being set up.
    std::function<MeshPtr()> build;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
};

class ConvexMeshTest : public ::testing::TestWithParam<ConvexCase>
{
};

TEST_P(ConvexMeshTest, IsValidClosedAndWoundOutwards)
{
    const MeshPtr mesh = GetParam().build();
    // Validity comes first and is fatal, because the loops below use the indices and normals
    // without checking them.
    ASSERT_TRUE(mesh->IsValid());
    ASSERT_GT(mesh->TriangleCount(), 0u);
    for (std::size_t t = 0; t < mesh->TriangleCount(); ++t)
    {
        // The origin lies inside these solids, so the vector from it to a triangle's centre leaves
        // through that triangle. An outward normal therefore has a positive dot product with it,
        // and a flipped triangle a negative one.
        const glm::vec3 centroid =
            (mesh->vertices[mesh->indices[t * 3]] + mesh->vertices[mesh->indices[t * 3 + 1]] +
             mesh->vertices[mesh->indices[t * 3 + 2]]) /
            3.0f;
        EXPECT_GT(glm::dot(FaceNormal(*mesh, t), centroid), 0.0f) << "triangle " << t;
    }
    for (std::size_t v = 0; v < mesh->vertices.size(); ++v)
    {
        EXPECT_NEAR(glm::length(mesh->normals[v]), 1.0f, 1e-4f);
        EXPECT_GT(glm::dot(mesh->normals[v], mesh->vertices[v]), 0.0f) << "vertex " << v;
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        EXPECT_NEAR(mesh->BoundsMin()[axis], GetParam().boundsMin[axis], 1e-4f);
        EXPECT_NEAR(mesh->BoundsMax()[axis], GetParam().boundsMax[axis], 1e-4f);
    }
}

// The bounds follow from the arguments: the box takes full edge lengths, so 2, 4, 6 gives 1, 2, 3
// to each side. The cone has radius 2, height 3 and 6 sides; its corners lie 60 degrees apart, so
// x reaches 2 but z only 2 * sin(60) = 1.732, and y runs from -1.5 to 1.5. With 8 or 12 sides
// there are corners on both axes and the full radius is reached. The lambda at the end names each
// test after its case.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConvexMeshTest,
    ::testing::Values(
        ConvexCase{"Box",
                   [] {
                       return MeshBuilder::Box({2.0f, 4.0f, 6.0f});
                   },
                   {-1, -2, -3},
                   {1, 2, 3}},
        ConvexCase{"FlatCylinder",
                   [] { return MeshBuilder::Cylinder(1.0f, 1.0f, 2.0f, 8); },
                   {-1, -1, -1},
                   {1, 1, 1}},
        ConvexCase{"SmoothCylinder",
                   []
                   { return MeshBuilder::Cylinder(1.0f, 0.5f, 2.0f, 12, Color::White(), Shading::Smooth); },
                   {-1, -1, -1},
                   {1, 1, 1}},
        ConvexCase{"Cone",
                   [] { return MeshBuilder::Cone(2.0f, 3.0f, 6); },
                   {-2, -1.5f, -1.7320508f},
                   {2, 1.5f, 1.7320508f}},
        ConvexCase{"FlatSphere", [] { return MeshBuilder::Sphere(2.0f, 8, 6); }, {-2, -2, -2}, {2, 2, 2}},
        ConvexCase{"SmoothSphere",
                   [] { return MeshBuilder::Sphere(2.0f, 8, 6, Color::White(), Shading::Smooth); },
                   {-2, -2, -2},
                   {2, 2, 2}}),
    [](const ::testing::TestParamInfo<ConvexCase>& info) { return info.param.name; });

TEST(MeshBuilderTest, FlatShadingGivesEveryCornerItsFaceNormal)
{
    const MeshPtr mesh = MeshBuilder::Sphere(1.0f, 6, 4);
    for (std::size_t t = 0; t < mesh->TriangleCount(); ++t)
    {
        const glm::vec3 face = glm::normalize(FaceNormal(*mesh, t));
        for (int corner = 0; corner < 3; ++corner)
        {
            // For unit normals a dot product above 0.9999 allows a deviation of about 0.8 degrees,
            // which is room for rounding but not for a normal blended with a neighbouring face.
            EXPECT_GT(glm::dot(mesh->normals[mesh->indices[t * 3 + corner]], face), 0.9999f);
        }
    }
}

TEST(MeshBuilderTest, SmoothSphereSharesCornersAndPointsNormalsOutOfTheCentre)
{
    const MeshPtr flat = MeshBuilder::Sphere(3.0f, 10, 8);
    const MeshPtr smooth = MeshBuilder::Sphere(3.0f, 10, 8, Color::White(), Shading::Smooth);
    EXPECT_EQ(smooth->TriangleCount(), flat->TriangleCount());
    // A flat mesh stores three vertices for each triangle, as the 36 of a box with 12 triangles
    // show. Fewer than a third of that means fewer shared vertices than triangles.
    EXPECT_LT(smooth->vertices.size(), flat->vertices.size() / 3);
    for (std::size_t v = 0; v < smooth->vertices.size(); ++v)
    {
        // The limit is loose on purpose of shape and not of rounding: 0.93 accepts normals up to
        // about 21 degrees away from the exact radial direction.
        EXPECT_GT(glm::dot(smooth->normals[v], glm::normalize(smooth->vertices[v])), 0.93f);
    }
}

// Flat, the box has 6 faces * 2 triangles * 3 corners = 36 vertices. Smoothing merges those at the
// same position into the 8 corners, and flattening splits them again. Both steps rewrite vertices
// and indices together, so validity is checked after each.
TEST(MeshBuilderTest, BoxWeldsToEightCornersWhenSmoothed)
{
    const MeshPtr box = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(box->vertices.size(), 36u);
    box->Smooth();
    EXPECT_EQ(box->vertices.size(), 8u);
    EXPECT_TRUE(box->IsValid());
    box->Flatten();
    EXPECT_EQ(box->vertices.size(), 36u);
    EXPECT_TRUE(box->IsValid());
}

TEST(MeshBuilderTest, AppendingAMirroredCopyKeepsItsFacesOutwards)
{
    Mesh combined;
    // The matrix mirrors first and then moves: a corner at x 0.5 goes to -0.5 and then to 4.5.
    // Mirroring one axis reverses the winding of every triangle, so Append has to turn the index
    // order round or the faces would point inwards.
    const glm::mat4 mirror =
        glm::scale(glm::translate(glm::mat4(1.0f), {5.0f, 0.0f, 0.0f}), {-1.0f, 1.0f, 1.0f});
    combined.Append(*MeshBuilder::Box({1.0f, 1.0f, 1.0f}), mirror);
    for (std::size_t t = 0; t < combined.TriangleCount(); ++t)
    {
        // Subtracting the offset of 5 brings the box back around the origin. Without it, the side
        // facing the origin would seem to be wound the wrong way.
        const glm::vec3 centroid =
            (combined.vertices[combined.indices[t * 3]] + combined.vertices[combined.indices[t * 3 + 1]] +
             combined.vertices[combined.indices[t * 3 + 2]]) /
                3.0f -
            glm::vec3(5.0f, 0.0f, 0.0f);
        EXPECT_GT(glm::dot(FaceNormal(combined, t), centroid), 0.0f);
        // The stored normals are transformed separately from the winding, so they need a check of
        // their own; the first corner of each triangle is sampled.
        EXPECT_GT(glm::dot(combined.normals[combined.indices[t * 3]], centroid), 0.0f);
    }
}

TEST(MeshBuilderTest, JetFollowsItsParametersAndPointsAlongPlusZ)
{
    JetParameters parameters;
    parameters.length = 8.0f;
    parameters.wingSpan = 7.0f;
    parameters.engineCount = 2;
    const MeshPtr jet = MeshBuilder::Jet(parameters);
    ASSERT_TRUE(jet->IsValid());
    // A length of 8 centred on the origin puts the nose at +4. The tail is only required to pass
    // -3.9, not to end at an exact value.
    EXPECT_NEAR(jet->BoundsMax().z, 4.0f, 1e-3f) << "nose tip";
    EXPECT_NEAR(jet->BoundsMax().x - jet->BoundsMin().x, 7.0f + 0.12f, 1e-3f) << "span with the tip caps";
    EXPECT_NEAR(jet->BoundsMax().y, parameters.radius * 0.6f + parameters.tailHeight, 1e-3f) << "fin on top";
    EXPECT_LT(jet->BoundsMin().z, -3.9f);
    // Faces look away from the jet's long axis (skin out, wing tops up, bottoms down):
    // an inside-out part would be culled away on screen.
    int away = 0;
    int towards = 0;
    for (std::size_t t = 0; t < jet->TriangleCount(); ++t)
    {
        const glm::vec3 centroid =
            (jet->vertices[jet->indices[t * 3]] + jet->vertices[jet->indices[t * 3 + 1]] +
             jet->vertices[jet->indices[t * 3 + 2]]) /
            3.0f;
        // Dropping z from the centre leaves the direction straight out from the long axis. The
        // result also grows with the distance from that axis, and the 0.01 margin leaves out faces
        // that look mainly along z or lie close to it, which count for neither side.
        const float side =
            glm::dot(glm::normalize(FaceNormal(*jet, t)), glm::vec3(centroid.x, centroid.y, 0.0f));
        away += side > 0.01f ? 1 : 0;
        towards += side < -0.01f ? 1 : 0;
    }
    EXPECT_GT(away, towards * 2) << "the canopy's underside and the engines' inner sides face the axis";

    // Only the engine count changes, so the drop in triangles has to come from the engines.
    parameters.engineCount = 0;
    EXPECT_LT(MeshBuilder::Jet(parameters)->TriangleCount(), jet->TriangleCount());
}

TEST(MeshBuilderTest, TerrainStripIsRepeatableFacesUpAndRisesAtTheEdges)
{
    const Color low = Color::Green();
    const Color high = Color::White();
    // a and b share every argument, while other differs only in the seed, 8 instead of 7. The
    // vertices are compared exactly, with no tolerance, so the same seed must give the same bits.
    const MeshPtr a = MeshBuilder::TerrainStrip(100.0f, 200.0f, 10, 20, 5.0f, 30.0f, 7, low, high);
    const MeshPtr b = MeshBuilder::TerrainStrip(100.0f, 200.0f, 10, 20, 5.0f, 30.0f, 7, low, high);
    const MeshPtr other = MeshBuilder::TerrainStrip(100.0f, 200.0f, 10, 20, 5.0f, 30.0f, 8, low, high);
    ASSERT_TRUE(a->IsValid());
    // The 10 by 20 cells have two triangles each, 400 in all.
    EXPECT_EQ(a->TriangleCount(), 10u * 20u * 2u);
    EXPECT_EQ(a->vertices, b->vertices);
    EXPECT_NE(a->vertices, other->vertices);
    for (std::size_t t = 0; t < a->TriangleCount(); ++t)
    {
        EXPECT_GT(FaceNormal(*a, t).y, 0.0f);
    }
    // Along z the strip starts at 0 and runs to its full length instead of being centred. Across x
    // only the total width is checked.
    EXPECT_NEAR(a->BoundsMin().z, 0.0f, 1e-4f);
    EXPECT_NEAR(a->BoundsMax().z, 200.0f, 1e-4f);
    EXPECT_NEAR(a->BoundsMax().x - a->BoundsMin().x, 100.0f, 1e-4f);
    // The edge rise of 30 is the lower limit, and the height argument of 5 may add to it, so the
    // highest vertex lies between 30 and 35.
    EXPECT_GE(a->BoundsMax().y, 30.0f) << "edges lifted by edgeRise";
    EXPECT_LE(a->BoundsMax().y, 35.0f);
}

TEST(MeshBuilderTest, ArchOpensAboveItsLegsAndWindsOutwardsPerBlock)
{
    const MeshPtr arch = MeshBuilder::Arch(8.0f, 10.0f, 2.0f, 12, 5.0f);
    ASSERT_TRUE(arch->IsValid());
    EXPECT_NEAR(arch->BoundsMax().y, 10.0f, 1e-3f);
    EXPECT_NEAR(arch->BoundsMin().y, -5.0f, 1e-3f);
    EXPECT_NEAR(arch->BoundsMax().x, 10.0f, 1e-3f);
    // Nothing inside the opening.
    for (const glm::vec3& v : arch->vertices)
    {
        // The opening is a half disc of radius 8 above y 0, continued straight down between the
        // legs. Raising negative y to 0 measures points down there by x alone: (7, -3) gives 7 and
        // would fail, while (6, 6) gives about 8.49 and is fine. The limit of 7.99 lets vertices
        // on the inner surface, at 8, pass.
        EXPECT_FALSE(std::abs(v.x) < 7.99f && v.y < 7.99f &&
                     glm::length(glm::vec2(v.x, std::max(v.y, 0.0f))) < 7.99f);
    }
}

} // namespace
