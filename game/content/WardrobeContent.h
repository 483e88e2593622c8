#pragma once

#include "engine/core/Transform.h"

namespace pruxa {

class ShopExtensionMeshManager;

// The wardrobe's record types, the meshes and materials its records name and the hair templates (once).
void RegisterWardrobeContent();

// The scene's wardrobe: the record store over the shipped resource lists, and the lookup service over it.
ShopExtensionMeshManager* BuildWardrobe(engine::Transform* parent);

}  // namespace pruxa
