#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the graphics below it (not its own) to its rect.
class RectMask2D : public Component {
  ENGINE_TYPE(RectMask2D)
};

// Clips the graphics below it to its own graphic's rect; ShowMaskGraphic says whether that graphic is drawn.
class Mask : public Component {
  ENGINE_TYPE(Mask)
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
