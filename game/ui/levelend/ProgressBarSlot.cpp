/*
 * Fills one slot of the plain row: the text or the image is switched on according to the data, and
 * then the element for the slot's state.
 */
#include "game/ui/levelend/ProgressBarSlot.h"

namespace pruxa {

void ShowStateElement(const std::vector<engine::Ref<engine::GameObject>>& states, ProgressBarSlotState state) {
  // The index is compared with the enum's number, so elements must stand in the order Previous,
  // Current, Next. Null entries are skipped.
  for (size_t i = 0; i < states.size(); ++i)
    if (engine::GameObject* element = states[i].Get()) element->SetActive(static_cast<int>(i) == static_cast<int>(state));
}

void ProgressBarSlot::UpdateBar(const ProgressBarSlotData& data) {
  engine::Text* text = _text.Get();
  engine::Image* image = _image.Get();
  if (text) text->gameObject()->SetActive(data.IsText);
  if (image) image->gameObject()->SetActive(!data.IsText);
  if (data.IsText && text) {
    text->SetText(data.Text);
    text->SetColor(data.Color);
  } else if (!data.IsText && image) {
    image->SetSprite(data.Sprite.Get());
    image->SetColor(data.Color);
  }
  ShowStateElement(_states, data.State);
}

}  // namespace pruxa
