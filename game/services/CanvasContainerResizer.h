#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace pruxa {

// A screen container that makes room for the banner: inset top and bottom while the banner shows.
class CanvasContainerResizer : public engine::Component {
  ENGINE_TYPE(CanvasContainerResizer)
 public:
  // Editor data.
  float OffsetTop = 0;
  float OffsetBottom = 120;
  bool DisableOnIpad = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void UpdateCanvasScale(bool state);

 private:
  engine::Ref<engine::RectTransform> rect_;
  bool isIpad_ = false;
};

}  // namespace pruxa
