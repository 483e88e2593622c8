#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace pruxa {

// On a runway segment: swaps its ground to plain green for green-screen capture.
class LevelSegment : public engine::Component {
  ENGINE_TYPE(LevelSegment)
 public:
  static constexpr const char* kGreenMaterial = "Materials/GreenScreen";

  engine::Ref<engine::Renderer> GroundMesh;
  engine::AssetHandle<engine::Material> DefaultMaterial;
  engine::AssetHandle<engine::Material> GreenMaterial;

  // Nothing happens unless both materials are set.
  void SetGreenPlatform(bool active);
};

}  // namespace pruxa
