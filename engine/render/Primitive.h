#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// The white material primitives are created with, one shared instance owned by the engine.
Material* DefaultMaterial();

// An object named after the primitive with its built-in mesh, a MeshRenderer using DefaultMaterial() and,
// once a physics module registers one, the matching collider.
GameObject* CreatePrimitive(PrimitiveType type, Transform* parent = nullptr);

// Lets the physics module add its collider to each created primitive, without render depending on physics.
void SetPrimitiveColliderFactory(std::function<void(GameObject&, PrimitiveType)> factory);

}  // namespace engine
