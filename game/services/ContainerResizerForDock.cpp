/*
 * Switches a container's bottom edge between the dock offset and its original offset, which is
 * captured once, on first use.
 */
#include "game/services/ContainerResizerForDock.h"

#include "engine/core/GameObject.h"

namespace pruxa {

void ContainerResizerForDock::SetUpComponent() {
  rect_ = dynamic_cast<engine::RectTransform*>(transform());
  if (engine::RectTransform* r = rect_.Get()) realBottomOffset_ = r->OffsetMin().y;
}

void ContainerResizerForDock::UpdateContainer(bool isActive) {
  // Setup must happen before the offset is changed, or the raised value would be remembered as the
  // original.
  if (!rect_) SetUpComponent();
  engine::RectTransform* r = rect_.Get();
  if (!r) return;
  r->SetOffsetMin({r->OffsetMin().x, isActive ? BottomOffset : realBottomOffset_});
}

}  // namespace pruxa
