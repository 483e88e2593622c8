/*
 * Checks the geometry of the built-in shapes, the rules a mesh enforces on its arrays, and the
 * objects and renderers that use them. The shape tests run once per primitive type and share a
 * helper that inspects every vertex and triangle. Invalid input is mostly refused with a logged
 * error, so those tests pair a call with hw.ExpectLog and then look at what was left in the mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using engine::test::HeadlessWorld;

namespace {

// The size is that of the bounding box, so a flat shape has 0 on the axis where it has no
// thickness.
struct PrimitiveCase {
  PrimitiveType type;
  Vector3 size;
};

class PrimitiveMesh : public testing::TestWithParam<PrimitiveCase> {};

// A failed ASSERT leaves only this helper, not the test that called it. It is used where later
// lines would index out of range or lose their meaning.
void ExpectWellFormed(const Mesh& mesh, Vector3 size) {
  const auto& v = mesh.Vertices();
  const auto& n = mesh.Normals();
  const auto& uv = mesh.Uv();
  const auto& idx = mesh.Indices();
  ASSERT_FALSE(idx.empty());
  ASSERT_EQ(idx.size() % 3, 0u);
  ASSERT_EQ(n.size(), v.size());
  ASSERT_EQ(uv.size(), v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_NEAR(n[i].Magnitude(), 1.0f, 1e-5f) << "vertex " << i;
    EXPECT_TRUE(uv[i].x >= 0 && uv[i].x <= 1 && uv[i].y >= 0 && uv[i].y <= 1) << "vertex " << i;
  }
  for (size_t t = 0; t < idx.size(); t += 3) {
    // The largest of the three indices is checked before any of them is used to read a vertex.
    ASSERT_LT(std::max({idx[t], idx[t + 1], idx[t + 2]}), v.size());
    const Vector3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
    // The cross product is as long as twice the triangle's area, so a length near zero means a
    // collapsed triangle. Its direction follows the winding: (0,0,0), (0,1,0), (1,0,0) gives
    // (0,0,-1), a face towards negative z.
    const Vector3 face = Vector3::Cross(b - a, c - a);
    ASSERT_GT(face.Magnitude(), 1e-7f) << "degenerate triangle " << t / 3;
    // The three normals are summed without averaging, because only the sign of the dot product
    // matters.
    const Vector3 normal = n[idx[t]] + n[idx[t + 1]] + n[idx[t + 2]];
    EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << "triangle " << t / 3 << " faces inward";
  }
  // Centre and size are compared exactly, so round shapes need vertices right at their extremes,
  // in the coarse version too.
  EXPECT_EQ(mesh.GetBounds().center, Vector3::Zero());
  EXPECT_EQ(mesh.GetBounds().Size(), size);
}

TEST_P(PrimitiveMesh, IsWellFormedFacesOutwardAndHasItsSize) {
  const auto [type, size] = GetParam();
  auto mesh = Mesh::CreatePrimitive(type);
  EXPECT_EQ(mesh->Name(), EnumName(type));
  ExpectWellFormed(*mesh, size);
  // Round built-ins have a coarse copy of the same shape and size for when they are small on screen.
  const bool round = type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
  // The lookup goes by the mesh object and not by its shape, so a freshly created sphere has no
  // coarse version although the built-in sphere has one.
  const Mesh* coarse = Mesh::CoarseOf(Mesh::Builtin(type));
  EXPECT_EQ(Mesh::CoarseOf(mesh.get()), nullptr) << "only the shared built-ins are swapped";
  ASSERT_EQ(coarse != nullptr, round);
  if (!coarse) return;
  ExpectWellFormed(*coarse, size);
  // The coarse version may have at most half the indices: 1200 where the full mesh has 2400.
  EXPECT_LE(coarse->Indices().size() * 2, mesh->Indices().size());
  // The same pointer on a second call shows that the coarse mesh is kept, not built again.
  EXPECT_EQ(Mesh::CoarseOf(Mesh::Builtin(type)), coarse);
}

// The last argument names each case after its shape, so a failure reads as Sphere and not as a
// number. The names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, PrimitiveMesh,
                         testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                         PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                         PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                         PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                         PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                         PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}),
                         [](const auto& info) { return EnumName(info.param.type); });

TEST(Mesh, QuadFacesACameraLookingAlongZAndPlaneFacesUp) {
  auto quad = Mesh::CreatePrimitive(PrimitiveType::Quad);
  // A camera looking along positive z sees the sides that point back at it, hence normals towards
  // negative z.
  for (const Vector3& n : quad->Normals()) EXPECT_EQ(n, Vector3::Back());
  auto plane = Mesh::CreatePrimitive(PrimitiveType::Plane);
  for (const Vector3& n : plane->Normals()) EXPECT_EQ(n, Vector3::Up());
}

TEST(Mesh, BuiltinsAreSharedAndCreatedPrimitivesAreFresh) {
  EXPECT_EQ(Mesh::Builtin(PrimitiveType::Cube), Mesh::Builtin(PrimitiveType::Cube));
  EXPECT_NE(Mesh::CreatePrimitive(PrimitiveType::Cube).get(), Mesh::Builtin(PrimitiveType::Cube));
}

TEST(Mesh, BadTrianglesAreRefusedWithAnError) {
  HeadlessWorld hw;
  Mesh mesh("Tri");
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // A refused call leaves the index list as it was, here empty. Two indices do not make a
  // triangle, and index 3 lies past the last of three vertices.
  EXPECT_FALSE(mesh.SetIndices({0, 1}));
  hw.ExpectLog(LogLevel::Error, "multiple of 3");
  EXPECT_FALSE(mesh.SetIndices({0, 1, 3}));
  hw.ExpectLog(LogLevel::Error, "out of bounds");
  EXPECT_TRUE(mesh.Indices().empty());

  ASSERT_TRUE(mesh.SetIndices({0, 1, 2}));
  const uint64_t version = mesh.Version();
  // With two vertices left, index 2 has no target, so the whole index list goes. The higher
  // version tells users of the mesh that its contents changed.
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}});
  EXPECT_TRUE(mesh.Indices().empty()) << "indices past the new vertices are dropped";
  EXPECT_GT(mesh.Version(), version);
  mesh.SetNormals({{0, 0, 1}});
  hw.ExpectLog(LogLevel::Error, "one normal per vertex");
  EXPECT_TRUE(mesh.Normals().empty());
}

TEST(Mesh, CreatePrimitiveBuildsTheLookAndCallsTheColliderFactory) {
  HeadlessWorld hw;
  std::vector<PrimitiveType> made;
  // The factory is global and this lambda refers to a local vector, so it is removed right after
  // the one call that needs it.
  SetPrimitiveColliderFactory([&](GameObject&, PrimitiveType t) { made.push_back(t); });
  auto* parent = GameObject::Create("Parent");
  GameObject* go = CreatePrimitive(PrimitiveType::Capsule, parent->transform());
  SetPrimitiveColliderFactory(nullptr);

  EXPECT_EQ(go->Name(), "Capsule");
  EXPECT_EQ(go->transform()->Parent(), parent->transform());
  ASSERT_NE(go->GetComponent<MeshFilter>(), nullptr);
  EXPECT_EQ(go->GetComponent<MeshFilter>()->SharedMesh(), Mesh::Builtin(PrimitiveType::Capsule));
  ASSERT_NE(go->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(go->GetComponent<MeshRenderer>()->SharedMaterial(), DefaultMaterial());
  EXPECT_EQ(made, std::vector<PrimitiveType>{PrimitiveType::Capsule});
}

TEST(Mesh, BlendShapeWeightsFollowTheMeshShapes) {
  HeadlessWorld hw;
  auto mesh = std::make_shared<Mesh>("Body");
  mesh->AddBlendShape("Open");
  mesh->AddBlendShape("Wide");
  // Shapes are numbered from 0 in the order they were added, and an unknown name gives -1.
  EXPECT_EQ(mesh->GetBlendShapeIndex("Wide"), 1);
  EXPECT_EQ(mesh->GetBlendShapeIndex("None"), -1);
  // The mesh throws for an index past its two shapes, whereas the renderer's setter logs an error
  // for the same index and carries on.
  EXPECT_THROW(mesh->BlendShapeName(2), ArgumentOutOfRange);

  auto* r = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
  r->SetSharedMesh(mesh);
  r->SetBlendShapeWeight(1, 75);
  EXPECT_EQ(r->GetBlendShapeWeight(1), 75);
  EXPECT_EQ(r->GetBlendShapeWeight(0), 0);
  r->SetBlendShapeWeight(2, 10);
  hw.ExpectLog(LogLevel::Error, "blend shape index 2 out of range");
  // Reading a weight outside the range gives 0 instead of failing.
  EXPECT_EQ(r->GetBlendShapeWeight(-1), 0);
}

}  // namespace
