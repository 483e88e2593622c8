#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace pruxa {

// The magnet countdown on the top bar: a fill that follows the share of the cool-down left.
class MagnetUIController : public engine::Component {
  ENGINE_TYPE(MagnetUIController)
 public:
  engine::Ref<engine::Image> filledImage;

  void OnEnable() override;
  void OnDisable() override;
  void CountDownImage(float amount);
  void Show();
  void Hide();

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
