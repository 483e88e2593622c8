/*
 * Generates the primitive shapes and guards the data of any mesh. Build fills a Builder with flat
 * grids or rings swept around y, and Make moves the resulting arrays into a Mesh through the
 * checked setters. Shared copies are made on first request and kept in one cache, full detail in
 * the first half and coarse in the second. Accepted changes to vertices, normals, uvs or indices
 * raise the version, while refused ones leave the mesh as it was.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

// Segments around the y axis of round primitives and rings from pole to pole of the sphere and capsule, in full
// and in the coarse copies drawn where a primitive is small on screen.
constexpr int kAround = 24, kDown = 16;
constexpr int kCoarseAround = 12, kCoarseDown = 6;  // around: a multiple of 4 keeps the bounds exact

// Collects the arrays of one shape. Grid and Lathe append and offset their indices by the vertices
// already present, so a shape can be put together from several calls. Set around and down before
// the first call.
struct Builder {
  int around = kAround, down = kDown;
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<uint32_t> idx;

  // A flat grid centred at `center`: its front faces `normal`, `up` runs along its height.
  void Grid(Vector3 center, Vector3 normal, Vector3 up, float width, float height, int cells) {
    // For the quad, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0).
    const Vector3 right = Vector3::Cross(normal, up);  // the viewer's right in a left-handed frame
    const auto base = static_cast<uint32_t>(v.size());
    // Both ends are included, so there is one more point than cells per side: the plane's 10 cells
    // give 11 x 11 = 121 vertices and 200 triangles.
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i) {
        const float s = static_cast<float>(i) / cells, t = static_cast<float>(j) / cells;
        v.push_back(center + right * ((s - 0.5f) * width) + up * ((t - 0.5f) * height));
        n.push_back(normal);
        uv.push_back({s, t});
      }
    const uint32_t row = cells + 1;
    for (int j = 0; j < cells; ++j)
      for (int i = 0; i < cells; ++i) {
        // From the front, a is bottom left, b bottom right, c top right and d top left. The order
        // a, c, b is clockwise; swapping two of them would turn the face away.
        const uint32_t a = base + j * row + i, b = a + 1, c = a + row + 1, d = a + row;
        idx.insert(idx.end(), {a, c, b, a, d, c});
      }
  }

  struct Ring {
    float radius, y, normalRadial, normalY, v;
  };
  // Rings swept around y; rings run from top to bottom as seen from outside. A ring of radius 0 is a pole.
  void Lathe(const std::vector<Ring>& rings) {
    const auto base = static_cast<uint32_t>(v.size());
    for (const Ring& r : rings)
      for (int i = 0; i <= around; ++i) {
        const double phi = 2.0 * std::numbers::pi * i / around;
        const auto c = static_cast<float>(std::cos(phi)), s = static_cast<float>(std::sin(phi));
        v.push_back({r.radius * c, r.y, r.radius * s});
        n.push_back(Vector3(r.normalRadial * c, r.normalY, r.normalRadial * s).Normalized());
        uv.push_back({static_cast<float>(i) / around, r.v});
      }
    const uint32_t row = around + 1;
    for (size_t k = 0; k + 1 < rings.size(); ++k)
      for (uint32_t i = 0; i < static_cast<uint32_t>(around); ++i) {
        // a and b lie on the upper ring, d and c below them. Triangle a, b, c collapses when the
        // upper ring is a pole, and a, c, d when the lower one is. A full sphere thus has 24 x (2
        // x 16 - 2) = 720 triangles.
        const uint32_t a = base + static_cast<uint32_t>(k) * row + i, b = a + 1, c = a + row + 1, d = a + row;
        if (rings[k].radius > 0) idx.insert(idx.end(), {a, b, c});  // pole rings give no degenerate triangles
        if (rings[k + 1].radius > 0) idx.insert(idx.end(), {a, c, d});
      }
  }
};

// Sphere of radius 0.5 split at the equator, halves moved apart by `stretch` (0: a sphere; 1: the capsule).
std::vector<Builder::Ring> RoundRings(float stretch, int down) {
  std::vector<Builder::Ring> rings;
  // A capsule has half = 0.5 and total = 2, so its poles sit at y = 1 and -1; a sphere has half =
  // 0 and total = 1.
  const float half = 0.5f * stretch, total = 1.0f + 2.0f * half;
  for (int j = 0; j <= down; ++j) {
    const double theta = std::numbers::pi * j / down;
    // Exact poles: sin(pi) in floating point is not 0, and a pole must be a single point.
    const float s = (j == 0 || j == down) ? 0.0f : static_cast<float>(std::sin(theta));
    const auto c = static_cast<float>(std::cos(theta));
    const float y = 0.5f * c + (j * 2 <= down ? half : -half);
    rings.push_back({0.5f * s, y, s, c, (y + total * 0.5f) / total});
    // The equator is added a second time for the lower half, and the band between the two rings is
    // the capsule's straight side: y 0.5 to -0.5, v 0.75 to 0.25. This needs an even ring count,
    // or no ring falls on the equator and the side would slant.
    if (stretch > 0 && j * 2 == down) rings.push_back({0.5f * s, 0.5f * c - half, s, c, (total * 0.5f - half) / total});
  }
  return rings;
}

Builder Build(PrimitiveType type, bool coarse) {
  Builder b;
  if (coarse) b.around = kCoarseAround, b.down = kCoarseDown;
  switch (type) {
    case PrimitiveType::Cube: {
      const std::array<std::pair<Vector3, Vector3>, 6> faces{{{Vector3::Forward(), Vector3::Up()},
                                                              {Vector3::Back(), Vector3::Up()},
                                                              {Vector3::Right(), Vector3::Up()},
                                                              {Vector3::Left(), Vector3::Up()},
                                                              {Vector3::Up(), Vector3::Forward()},
                                                              {Vector3::Down(), Vector3::Back()}}};
      // Each face gets its own 4 vertices, 24 in all, because a corner needs a different normal
      // and uv on each face it touches.
      for (auto [normal, up] : faces) b.Grid(normal * 0.5f, normal, up, 1, 1, 1);
      break;
    }
    case PrimitiveType::Plane: b.Grid(Vector3::Zero(), Vector3::Up(), Vector3::Forward(), 10, 10, 10); break;
    case PrimitiveType::Quad: b.Grid(Vector3::Zero(), Vector3::Back(), Vector3::Up(), 1, 1, 1); break;
    case PrimitiveType::Sphere: b.Lathe(RoundRings(0, b.down)); break;
    case PrimitiveType::Capsule: b.Lathe(RoundRings(1, b.down)); break;
    case PrimitiveType::Cylinder:
      // Cap, side and cap are separate sweeps so that the rim has a vertical normal on the caps
      // and a radial one on the side. The bottom cap runs from rim to pole, which makes its
      // triangles face down.
      b.Lathe({{0, 1, 0, 1, 1}, {0.5f, 1, 0, 1, 0}});
      b.Lathe({{0.5f, 1, 1, 0, 1}, {0.5f, -1, 1, 0, 0}});
      b.Lathe({{0.5f, -1, 0, -1, 1}, {0, -1, 0, -1, 0}});
      break;
  }
  return b;
}

std::array<std::shared_ptr<Mesh>, 12>& Cache() {  // full, then coarse
  static std::array<std::shared_ptr<Mesh>, 12> meshes;
  return meshes;
}
// Emptying the slots ends the cache's ownership, so raw pointers from Builtin and CoarseOf must
// not be kept across a reset.
StaticReset resetMeshes([] { Cache().fill(nullptr); });

std::shared_ptr<Mesh> Make(PrimitiveType type, bool coarse) {
  Builder b = Build(type, coarse);
  auto mesh = std::make_shared<Mesh>(EnumName(type));
  // Vertices go first: the other setters check against the vertex count and would refuse their
  // data on an empty mesh.
  mesh->SetVertices(std::move(b.v));
  mesh->SetNormals(std::move(b.n));
  mesh->SetUv(std::move(b.uv));
  mesh->SetIndices(std::move(b.idx));
  return mesh;
}

}  // namespace

Mesh::Mesh(std::string name) { SetName(std::move(name)); }

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  // One index out of range discards the whole list, since removing single entries would break the
  // grouping into threes.
  for (uint32_t i : indices_)
    if (i >= vertices_.size()) {
      Log::Error("Mesh.vertices is too small: the triangles reference vertices out of bounds", Name());
      indices_.clear();
      break;
    }
  RecalculateBounds();
  ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  // An empty list is accepted at any vertex count and removes the normals.
  if (!normals.empty() && normals.size() != vertices_.size()) {
    Log::Error("Mesh.normals needs one normal per vertex", Name());
    return;
  }
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetUv(std::vector<Vector2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size()) {
    Log::Error("Mesh.uv needs one coordinate per vertex", Name());
    return;
  }
  uv_ = std::move(uv);
  ++version_;
}

bool Mesh::SetIndices(std::vector<uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    Log::Error("Mesh.triangles must hold a multiple of 3 indices", Name());
    return false;
  }
  // All checks run before the move, so a refused list leaves the old triangles in place. An empty
  // list passes and clears them.
  for (uint32_t i : indices)
    if (i >= vertices_.size()) {
      Log::Error("Mesh.triangles references a vertex out of bounds", Name());
      return false;
    }
  indices_ = std::move(indices);
  ++version_;
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starts from a real vertex; starting from zero would stretch the box to the origin for a mesh
  // that lies away from it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& p : vertices_) {
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  bounds_.SetMinMax(lo, hi);
}

const std::string& Mesh::BlendShapeName(int index) const {
  if (index < 0 || index >= BlendShapeCount())
    throw ArgumentOutOfRange("Blend shape index " + std::to_string(index) + " out of range");
  return blendShapes_[index];
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
  // Names are not checked for duplicates when added; the lowest index wins.
  for (size_t i = 0; i < blendShapes_.size(); ++i)
    if (blendShapes_[i] == name) return static_cast<int>(i);
  return -1;
}

// Bypasses the cache, so changing the result does not affect the shared copies.
std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) { return Make(type, false); }

Mesh* Mesh::Builtin(PrimitiveType type) {
  auto& slot = Cache().at(static_cast<size_t>(type));
  if (!slot) slot = Make(type, false);
  return slot.get();
}

Mesh* Mesh::CoarseOf(const Mesh* mesh) {
  for (size_t i = 0; i < 6; ++i) {
    // Matches by address, so a mesh from CreatePrimitive gets null even if its shape is the same.
    // The null test is needed because a slot not yet filled also holds null and would match.
    if (!mesh || Cache()[i].get() != mesh) continue;
    const auto type = static_cast<PrimitiveType>(i);
    if (type != PrimitiveType::Sphere && type != PrimitiveType::Capsule && type != PrimitiveType::Cylinder) return nullptr;
    // The coarse copy sits six slots after the full one: the cylinder, type 2, uses slot 8.
    auto& slot = Cache()[6 + i];
    if (!slot) slot = Make(type, true);
    return slot.get();
  }
  return nullptr;
}

}  // namespace engine
