#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"

namespace pruxa {

// A primitive with a registered material, placed in its parent's space.
engine::GameObject* AddPart(engine::GameObject& parent, const char* name, engine::PrimitiveType type,
                            engine::Vector3 position, engine::Vector3 scale, const std::string& material);

// A plain coloured material registered by path (once per path).
void RegisterColorMaterial(const std::string& path, const std::string& name, engine::Color color);

// A box collider on `go`, in its space.
engine::BoxCollider* AddBox(engine::GameObject& go, engine::Vector3 center, engine::Vector3 size, bool trigger);

}  // namespace pruxa
