#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace pruxa {

// Diagnostic panel: the application version, and every frame the rate of the last frame.
class FpsPanelController : public engine::Component {
  ENGINE_TYPE(FpsPanelController)
 public:
  engine::Ref<engine::Text> VersionText, FpsText;

  void OnEnable() override;
  void Update() override;
};

}  // namespace pruxa
