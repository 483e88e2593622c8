#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

ENGINE_ENUM(PrimitiveType, int, Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5)

// Triangle mesh data on the CPU, ready for a backend to upload (it re-uploads when Version() moves).
// Front faces: Cross(b - a, c - a) points out of the surface, i.e. clockwise seen from the front in the
// left-handed scene.
class Mesh : public Object {
  ENGINE_TYPE(Mesh)
 public:
  explicit Mesh(std::string name = "Mesh");

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<Vector3>& Normals() const { return normals_; }
  const std::vector<Vector2>& Uv() const { return uv_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  // Drops indices that no longer fit (with an error), so a backend never reads past the vertices.
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);  // one per vertex, or empty
  void SetUv(std::vector<Vector2> uv);            // one per vertex, or empty
  // Refused with an error unless a multiple of 3, each below the vertex count.
  bool SetIndices(std::vector<uint32_t> indices);

  Bounds GetBounds() const { return bounds_; }
  void RecalculateBounds();
  uint64_t Version() const { return version_; }

  int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  void AddBlendShape(std::string name) { blendShapes_.push_back(std::move(name)); }
  const std::string& BlendShapeName(int index) const;  // throws ArgumentOutOfRange
  int GetBlendShapeIndex(std::string_view name) const;  // -1 when absent

  // A fresh mesh of the primitive: cube, sphere (diameter 1), capsule and cylinder (height 2, diameter 1, along
  // y), plane (10 x 10 in xz, facing up), quad (1 x 1 in xy, facing -z). All centred on the origin.
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
  // One shared copy per primitive, for renderers that only draw it (owned by the engine).
  static Mesh* Builtin(PrimitiveType type);
  // The same shape in fewer triangles, for a built-in round primitive drawn small on screen; null for any other mesh.
  static Mesh* CoarseOf(const Mesh* mesh);

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<uint32_t> indices_;
  std::vector<std::string> blendShapes_;
  Bounds bounds_;
  uint64_t version_ = 0;
};

}  // namespace engine
