/*
 * Insets a container while the banner shows. It registers with the manager on start, which
 * immediately calls UpdateCanvasScale with the current state, and unregisters when destroyed.
 */
#include "game/services/CanvasContainerResizer.h"

#include "engine/core/GameObject.h"
#include "game/core/GameConstants.h"
#include "game/services/CanvasContainerResizerManager.h"

namespace pruxa {

void CanvasContainerResizer::Awake() {
  rect_ = dynamic_cast<engine::RectTransform*>(transform());
  isIpad_ = GameConstants::IsIpad();
}

void CanvasContainerResizer::Start() {
  if (CanvasContainerResizerManager::Instance) CanvasContainerResizerManager::Instance->RegisterCanvasResizer(*this);
}

void CanvasContainerResizer::OnDestroy() {
  if (CanvasContainerResizerManager::Instance) CanvasContainerResizerManager::Instance->UnRegisterCanvasResizer(*this);
}

// Only the Y offsets change. With a top of 50 and a bottom of 120, showing the banner sets them to
// -50 and 120; hiding it sets both to zero, not to the values laid out in the scene.
void CanvasContainerResizer::UpdateCanvasScale(bool state) {
  if (DisableOnIpad && isIpad_) return;
  engine::RectTransform* rect = rect_.Get();
  if (!rect) return;
  // The top offset is measured down from the top edge.
  const float top = state ? OffsetTop : 0, bottom = state ? OffsetBottom : 0;
  rect->SetOffsetMax({rect->OffsetMax().x, -top});
  rect->SetOffsetMin({rect->OffsetMin().x, bottom});
}

}  // namespace pruxa
