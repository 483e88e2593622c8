/*
 * Forwards press and release to the drag rotation, which reads the pointer position itself, so the
 * event data goes unused.
 */
#include "game/shop/showroom/ShowRoomDragArea.h"

#include "game/shop/showroom/ShowRoomManuelRotation.h"

namespace pruxa {

void ShowRoomDragArea::OnPointerDown(engine::PointerEventData&) {
  if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->MouseDown();
}

void ShowRoomDragArea::OnPointerUp(engine::PointerEventData&) {
  if (ShowRoomManuelRotation* drag = ShowRoomManuelRotation::Instance.Get()) drag->MouseUp();
}

}  // namespace pruxa
