#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace pruxa {

// A progress bar that fills by stretching its own rectangle's width between two bounds.
class VurnCustomProgressionFill : public engine::Component {
  ENGINE_TYPE(VurnCustomProgressionFill)
 public:
  engine::Vector2 Bounds;  // the width at fill 0 and at fill 1

  void Awake() override { Init(); }
  void Init();
  // Clamped to 0..1.
  void SetFill(float normalizedAmount);
  // 0 when the two bounds are equal.
  float GetFill();
  engine::Image* GetImage();
  engine::Tween DOFillAmount(float newAmount, float duration, engine::Ease ease);
  engine::Vector2 CachedSize() const { return _cachedSize; }

 private:
  engine::Ref<engine::RectTransform> _layoutRect;
  engine::Vector2 _cachedSize;
  engine::Ref<engine::Image> _image;
};

}  // namespace pruxa
