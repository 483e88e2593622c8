#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"

namespace pruxa {

// The reductions of a piece of scenery, each from its optimization level on (see OptimizationManager).
// Every lit renderer under `root` drawn with a "Materials/<name>" material gets its unlit copy.
void AddMaterialReduction(engine::GameObject& root, int level);
// Every round primitive under `root` gets its coarse mesh.
void AddMeshReduction(engine::GameObject& root, int level);
// The objects hidden together.
void AddGroupReduction(engine::GameObject& root, std::initializer_list<engine::GameObject*> targets, int level);

// The unlit copy of a registered material (registered once per path).
std::string LowCostMaterial(const std::string& path);

}  // namespace pruxa
