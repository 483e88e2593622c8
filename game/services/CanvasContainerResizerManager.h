/*
 * Declares the scene-wide link between the banner and the containers that make room for it:
 * containers register themselves, and one call with the new banner state resizes them all.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/CanvasContainerResizer.h"

namespace pruxa {


// Keeps every registered container in step with the banner's visibility.
class CanvasContainerResizerManager : public engine::Component {
  ENGINE_TYPE(CanvasContainerResizerManager)
 public:
  static inline engine::Ref<CanvasContainerResizerManager> Instance;

  void Awake() override;
  void RegisterCanvasResizer(CanvasContainerResizer& r);
  void UnRegisterCanvasResizer(CanvasContainerResizer& r);
  void UpdateCanvasScales(bool state);
  void ResizeCanvasContainer(CanvasContainerResizer& r);
  bool BannerEnabled() const { return bannerEnable_; }
  size_t Count() const { return resizers_.size(); }

 private:
  // References, not owners: an entry can turn empty, so it is checked before use.
  std::vector<engine::Ref<CanvasContainerResizer>> resizers_;
  // Kept so that late registrations can be given the current state.
  bool bannerEnable_ = false;
};

}  // namespace pruxa
