#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace pruxa {

// One counter of the top bar: a number that counts up and an icon that bounces.
class TopBarResourceItem : public engine::Component {
  ENGINE_TYPE(TopBarResourceItem)
 public:
  engine::Ref<engine::Text> AmountText;
  engine::Ref<engine::RectTransform> Resource;
  float DarkModeAlpha = 0.5f;
  float LightModeAlpha = 1.0f;

  void Awake() override;
  void Show();
  void Hide();
  // Rises of more than one count up over 0.5 s; anything else is written at once.
  void SetAmount(int amount);
  void UpdateTextWithBounce(int amount);
  void BounceIcon();
  void SetMode(bool isDarkMode);
  // The number the text shows now (0 for a text that holds none).
  int ShownAmount() const;

 private:
  engine::Ref<engine::Image> resourceImage_;
  engine::Tween textTween_;
  engine::Sequence seq_;
};

}  // namespace pruxa
