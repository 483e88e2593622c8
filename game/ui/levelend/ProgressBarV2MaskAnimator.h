#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace pruxa {

// The V2 row's growing mask (up to the current slot) and the shine that runs over it at a level end.
class ProgressBarV2MaskAnimator : public engine::Component {
  ENGINE_TYPE(ProgressBarV2MaskAnimator)
 public:
  static inline engine::Ref<ProgressBarV2MaskAnimator> Instance;
  static constexpr float MaskHeight = 79.22f;

  engine::Ref<engine::Transform> ShineEffect, LastPlace;
  engine::Ref<engine::RectTransform> ShortRect;
  float _time = 0.7f;
  std::vector<float> _levelWidths = {135, 270, 390, 498, 729};
  std::vector<float> _levelWidthsShort = {145, 280, 400, 510, 643};

  void Awake() override;
  void Start() override;
  void SetMaskPosition(int index);
  void SetShortActive(bool active);
  bool IsShort() const { return _isShort; }
  void Play();

 private:
  engine::Vector3 _firstPlace;
  bool _isShort = false;
};

}  // namespace pruxa
