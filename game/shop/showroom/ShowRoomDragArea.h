#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace pruxa {

// The touch surface over the showroom model: its press and release drive the drag rotation.
class ShowRoomDragArea : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_TYPE(ShowRoomDragArea)
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace pruxa
