#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace pruxa {

// The strip a banner ad sits on: its backdrop fades in and out with the banner; hidden until a banner shows.
class BannerController : public engine::Component {
  ENGINE_TYPE(BannerController)
 public:
  static inline engine::Ref<BannerController> Instance;

  engine::Ref<engine::RectTransform> BannerBackground;
  float AnimationDuration = 0.3f;

  void Awake() override;

  void Show();
  void Hide();
  void SetCanvasScaler(int value);
  void UpdateBannerSizeOnIpad();
};

}  // namespace pruxa
