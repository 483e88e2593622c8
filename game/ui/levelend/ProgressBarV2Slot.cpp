/*
 * Paints one slot from a ProgressBarSlotData and later flips it to its finished look. UpdateBar
 * gathers the texts and images that belong to the slot's state into two scratch lists, fills one
 * kind and hides the other, then shows the state's object. For a current slot it also fills the
 * previous-state look, because PlayEffect swaps objects without writing content, so UpdateBar has
 * to run first.
 */
#include "game/ui/levelend/ProgressBarV2Slot.h"

#include "engine/tween/Tweens.h"
#include "game/ui/levelend/ProgressBarSlot.h"
#include "game/ui/levelend/ProgressBarV2MaskAnimator.h"

namespace pruxa {

namespace {

template <class T>
void SetActive(T* element, bool active) {
  if (element) element->gameObject()->SetActive(active);
}

}  // namespace

void ProgressBarV2Slot::UpdateBar(const ProgressBarSlotData& data) {
  _textsToSet.clear();
  _imagesToSet.clear();
  switch (data.State) {
    case ProgressBarSlotState::Previous:
      _textsToSet = {PreviousStateText.Get()};
      _imagesToSet = {PreviousStateImage.Get()};
      break;
    case ProgressBarSlotState::Current:
      for (auto& t : CurrentStateText) _textsToSet.push_back(t.Get());
      for (auto& i : CurrentStateImage) _imagesToSet.push_back(i.Get());
      break;
    case ProgressBarSlotState::Next:
      _textsToSet = {NextStateText.Get()};
      _imagesToSet = {NextStateImage.Get()};
      break;
  }
  if (engine::Image* picture = CharacterImage.Get()) {
    if (data.ModelSprite) {
      picture->SetSprite(data.ModelSprite.Get());
      SetActive(picture, true);
    } else {
      SetActive(picture, false);
      // Without a picture the slot takes the width of the empty rect and keeps its own height, and
      // the mask switches to its short widths to match.
      if (engine::RectTransform* empty = _emptyImageRect.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
          rect->SetSizeDelta({empty->SizeDelta().x, rect->SizeDelta().y});
        if (ProgressBarV2MaskAnimator* mask = ProgressBarV2MaskAnimator::Instance.Get()) mask->SetShortActive(true);
      }
    }
  }
  const bool current = data.State == ProgressBarSlotState::Current;
  if (data.IsText) {
    for (engine::Image* image : _imagesToSet) SetActive(image, false);
    for (engine::Text* text : _textsToSet)
      if (text) {
        text->SetText(data.Text);
        SetActive(text, true);
      }
    // The finished look gets the same text now, ready for PlayEffect to reveal it.
    if (current && PreviousStateText) {
      PreviousStateText->SetText(data.Text);
      SetActive(PreviousStateText.Get(), true);
      SetActive(PreviousStateImage.Get(), false);
    }
  } else {
    for (engine::Text* text : _textsToSet) SetActive(text, false);
    for (engine::Image* image : _imagesToSet)
      if (image) {
        image->SetSprite(data.Sprite.Get());
        SetActive(image, true);
      }
    if (current && PreviousStateImage) {
      engine::Sprite* finished = nullptr;
      // With no sprite set assigned, finished stays null and the image is given a null sprite.
      if (_spriteSo) finished = data.IsHeel ? _spriteSo->PreviousHeel.Get() : _spriteSo->PreviousPet.Get();
      PreviousStateImage->SetSprite(finished);
      SetActive(PreviousStateImage.Get(), true);
      SetActive(PreviousStateText.Get(), false);
    }
  }
  ShowStateElement(_states, data.State);
}

void ProgressBarV2Slot::PlayEffect() {
  engine::Tweens::DelayedCall(1, [this] {
    // Index 1 is the current look and index 0 the finished one; the size checks let a slot with
    // fewer states pass.
    if (_states.size() > 1 && _states[1]) _states[1]->SetActive(false);
    if (!_states.empty() && _states[0]) _states[0]->SetActive(true);
  }).SetTarget(*this).OnComplete([] {
    if (ProgressBarV2MaskAnimator* mask = ProgressBarV2MaskAnimator::Instance.Get()) mask->Play();
  });
}

}  // namespace pruxa
