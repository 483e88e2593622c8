/*
 * Wraps a section's button so that a player's tap and a click made by code run the same action,
 * while only the tap plays a sound and sends the event. Awake finds the button and the rectangle
 * that the other methods use; before it, they have nothing to act on.
 */
#include "game/shop/screen/SectionButton.h"

#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Params.h"
#include "game/core/Quilm.h"
#include "game/services/Audio.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

void SectionButton::Awake() {
  _sectionButton = gameObject()->GetComponent<engine::Button>();
  _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void SectionButton::SetOnSectionButtonClick(std::function<void()> action) {
  engine::Button* button = _sectionButton.Get();
  if (!button) return;
  // One action at a time: a new one replaces the old handler.
  button->onClick.Clear();
  button->onClick.Add([this, action = std::move(action)] {
    if (!_clickOriginInternal) {
      Audio::Play(AudioType::Button);
      Params params = Params::New()
                          .Set("page_id", engine::EnumName(ShopPageId))
                          .Set("section_id", engine::EnumName(SectionGridId));
      // Without a GameManager the event reports level 1.
      Quilm::Event("shop_section", GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1, &params);
    }
    // Cleared before the action, so the flag covers this click alone.
    _clickOriginInternal = false;
    if (action) action();
  });
}

void SectionButton::SetActiveColor(bool active) {
  engine::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  engine::Tweens::SizeDelta(*rect, active ? ActiveSize : DisabledSize, AnimationTime);
  // The size changes for each button, the height only where IsPosAnim is set.
  if (IsPosAnim) engine::Tweens::AnchorPosY(*rect, active ? ActiveY : DisabledY, AnimationTime);
}

void SectionButton::SetSectionNameAndGridId(const std::string& sectionName, ItemType shopPageId,
                                            RareType sectionGridId) {
  ShopPageId = shopPageId;
  SectionGridId = sectionGridId;
  if (engine::Text* text = gameObject()->GetComponentInChildren<engine::Text>(true))
    LocalizationHelper::SetTerm(*text, sectionName);
}

void SectionButton::Click() {
  _clickOriginInternal = true;
  if (engine::Button* button = _sectionButton.Get()) button->onClick.Raise();
  // Clears the flag again in case no handler ran, or the next real tap would pass as internal.
  _clickOriginInternal = false;
}

void SectionButton::SetInteractable(bool on) {
  if (engine::Button* button = _sectionButton.Get()) button->SetInteractable(on);
}

}  // namespace pruxa
