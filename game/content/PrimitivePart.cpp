/*
 * Building blocks for placing coloured primitives and box colliders in code. AddPart looks its
 * material up by path, which RegisterColorMaterial can supply beforehand.
 */
#include "game/content/PrimitivePart.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"

namespace pruxa {

using engine::Resources;

engine::GameObject* AddPart(engine::GameObject& parent, const char* name, engine::PrimitiveType type,
                            engine::Vector3 position, engine::Vector3 scale, const std::string& material) {
  engine::GameObject* go = engine::CreatePrimitive(type, parent.transform());
  go->SetName(name);
  go->transform()->SetLocalPosition(position);
  go->transform()->SetLocalScale(scale);
  // When the path loads nothing, the part keeps whatever material CreatePrimitive gave it.
  if (auto* m = Resources::Load<engine::Material>(material))
    go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
  return go;
}

void RegisterColorMaterial(const std::string& path, const std::string& name, engine::Color color) {
  // Name and colour are captured by copy, because the factory may run after this call's arguments
  // are gone.
  Resources::RegisterAsset<engine::Material>(path, [name, color] {
    auto m = std::make_unique<engine::Material>(name, "Standard");
    m->SetColor(color);
    return m;
  });
}

engine::BoxCollider* AddBox(engine::GameObject& go, engine::Vector3 center, engine::Vector3 size, bool trigger) {
  auto* box = go.AddComponent<engine::BoxCollider>();
  // Centre and size are in the object's own space, so its scale applies to them too.
  box->SetCenter(center);
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

}  // namespace pruxa
