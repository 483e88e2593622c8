#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace pruxa {

// A container that lifts its bottom edge while the dock shows.
class ContainerResizerForDock : public engine::Component {
  ENGINE_TYPE(ContainerResizerForDock)
 public:
  float BottomOffset = 0;  // editor data

  void SetUpComponent();
  void UpdateContainer(bool isActive);

 private:
  engine::Ref<engine::RectTransform> rect_;
  float realBottomOffset_ = 0;
};

}  // namespace pruxa
