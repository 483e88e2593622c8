/*
 * Assembles ready-to-draw objects from a shared built-in mesh and a shared default material
 * created on first use, then runs the registered collider callback, if there is one.
 */
#include "engine/render/Primitive.h"

#include "engine/core/Statics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
std::unique_ptr<Material>& Default() {
  static std::unique_ptr<Material> m;
  return m;
}
std::function<void(GameObject&, PrimitiveType)>& Factory() {
  static std::function<void(GameObject&, PrimitiveType)> f;
  return f;
}
// Only the material is dropped; the registered factory stays.
StaticReset resetDefault([] { Default().reset(); });
}  // namespace

Material* DefaultMaterial() {
  if (!Default()) Default() = std::make_unique<Material>("Default-Material", "Standard");
  return Default().get();
}

void SetPrimitiveColliderFactory(std::function<void(GameObject&, PrimitiveType)> factory) {
  Factory() = std::move(factory);
}

GameObject* CreatePrimitive(PrimitiveType type, Transform* parent) {
  GameObject* go = GameObject::Create(EnumName(type), parent);
  go->AddComponent<MeshFilter>(Mesh::Builtin(type));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
  // Runs last, so the callback sees the mesh and renderer in place. Calling an empty std::function
  // would throw.
  if (Factory()) Factory()(*go, type);
  return go;
}

}  // namespace engine
