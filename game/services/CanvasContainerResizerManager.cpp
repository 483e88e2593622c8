/*
 * Remembers the latest banner state and applies it to registered containers, both when the state
 * changes and when a container joins.
 */
#include "game/services/CanvasContainerResizerManager.h"

#include <algorithm>

#include "game/core/SceneSingleton.h"
#include "game/services/CanvasContainerResizer.h"

namespace pruxa {

void CanvasContainerResizerManager::Awake() { ClaimInstance(this, Instance); }

void CanvasContainerResizerManager::RegisterCanvasResizer(CanvasContainerResizer& r) {
  // A repeated registration adds no second entry, but the container is still resized below, so one
  // that joins after the banner appeared gets its inset.
  if (std::find_if(resizers_.begin(), resizers_.end(), [&](const auto& x) { return x.Get() == &r; }) == resizers_.end())
    resizers_.push_back(&r);
  ResizeCanvasContainer(r);
}

void CanvasContainerResizerManager::UnRegisterCanvasResizer(CanvasContainerResizer& r) {
  // Also sweeps out entries whose container is already gone.
  std::erase_if(resizers_, [&](const auto& x) { return x.Get() == &r || !x.Get(); });
}

void CanvasContainerResizerManager::UpdateCanvasScales(bool state) {
  bannerEnable_ = state;
  for (auto& ref : resizers_)
    if (CanvasContainerResizer* r = ref.Get()) r->UpdateCanvasScale(state);
}

void CanvasContainerResizerManager::ResizeCanvasContainer(CanvasContainerResizer& r) { r.UpdateCanvasScale(bannerEnable_); }

}  // namespace pruxa
