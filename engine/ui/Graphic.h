#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// Something a canvas draws in its rect: a colour, whether it catches rays, whether masks clip it.
class Graphic : public Component {
 public:
  const char* TypeName() const override { return "Graphic"; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  bool Maskable() const { return maskable_; }
  void SetMaskable(bool v) { maskable_ = v; }
  RectTransform* rectTransform() const;

  // Layout sizes of the content (0 when it has no natural size).
  virtual Vector2 PreferredSize() const { return {0, 0}; }

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  bool maskable_ = true;
};

}  // namespace engine
