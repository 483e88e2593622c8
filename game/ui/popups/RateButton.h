#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace pruxa {

// One star of the rate popup: its button reports its 1-based rating; its lit image fades and pops.
class RateButton : public engine::Component {
  ENGINE_TYPE(RateButton)
 public:
  static constexpr float kLightFade = 0.15f, kLightScale = 0.25f, kOutTime = 0.25f;

  void Initialize(std::function<void(int)> rateCallback, int rate);
  // After `delay`, lights (alpha 1, out-back pop) or goes out (alpha 0, in-quad shrink); ends what runs first.
  void SetImageActive(bool isActive, float delay);
  void SetImageActiveInstant(bool isActive);
  void SetButtonActive(bool isActive);
  int Rate() const { return rate_; }

  engine::Ref<engine::Button> Button;
  // The lit star's image, on the first child.
  engine::Ref<engine::Image> Image;

 private:
  std::function<void(int)> rateCallback_;
  int rate_ = 0;
};

}  // namespace pruxa
