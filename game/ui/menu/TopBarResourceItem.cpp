/*
 * Shows one resource counter. A new amount is compared with the number currently in the text,
 * which serves as the counter's only record of its value, and either written directly or counted
 * up by a tween. The icon bounce runs in a sequence of its own, so it can restart without
 * disturbing the count.
 */
#include "game/ui/menu/TopBarResourceItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void TopBarResourceItem::Awake() {
  if (engine::RectTransform* icon = Resource.Get()) resourceImage_ = icon->GetComponent<engine::Image>();
}

void TopBarResourceItem::Show() { gameObject()->SetActive(true); }
void TopBarResourceItem::Hide() { gameObject()->SetActive(false); }

int TopBarResourceItem::ShownAmount() const {
  engine::Text* text = AmountText.Get();
  return text ? engine::Culture::ParseInt(text->text()).value_or(0) : 0;
}

void TopBarResourceItem::SetAmount(int amount) {
  // Finishes a running count first, so the text holds its target when it is read below. Cut off at
  // 30 on the way from 10 to 50, it jumps to 50, and a new 60 counts from there.
  if (textTween_.IsActive()) textTween_.Complete();
  engine::Text* text = AmountText.Get();
  if (!text) return;
  int current = ShownAmount();
  // Widened because the difference of two ints can overflow. From 10, an 11 or a 3 is written at
  // once and a 12 counts up.
  if (static_cast<long long>(amount) - current <= 1) {
    text->SetText(std::to_string(amount));
    return;
  }
  engine::Ref<engine::Text> ref = text;
  // Shared by the getter and setter lambdas, which outlive this call.
  auto value = std::make_shared<float>(static_cast<float>(current));
  textTween_ = engine::Tweens::To<float>([value] { return *value; },
                                         [value, ref](float v) {
                                           *value = v;
                                           if (engine::Text* t = ref.Get()) t->SetText(std::to_string(static_cast<int>(v)));
                                         },
                                         static_cast<float>(amount), 0.5f)
                   .SetTarget(*text);
}

void TopBarResourceItem::UpdateTextWithBounce(int amount) {
  SetAmount(amount);
  BounceIcon();
}

void TopBarResourceItem::BounceIcon() {
  // Both scales are absolute, so a bounce cut off midway still ends at 1.0.
  seq_.Kill();
  engine::RectTransform* icon = Resource.Get();
  if (!icon) return;
  seq_ = engine::Tweens::NewSequence();
  seq_.Append(engine::Tweens::Scale(*icon, 1.25f, 0.15f).SetEase(engine::Ease::OutSine))
      .Append(engine::Tweens::Scale(*icon, 1.0f, 0.15f).SetEase(engine::Ease::InSine));
  seq_.SetTarget(*icon);
}

void TopBarResourceItem::SetMode(bool isDarkMode) {
  // Allows a call before Awake has looked up the image.
  if (!resourceImage_) Awake();
  engine::Image* image = resourceImage_.Get();
  if (!image) return;
  engine::Color c = image->color();
  c.a = isDarkMode ? DarkModeAlpha : LightModeAlpha;
  image->SetColor(c);
}

}  // namespace pruxa
