/*
 * Runs one page tab. SetOnPageButtonClick must come first: it looks up the button, image and
 * rectangle that the other methods work on, and until then they change nothing on screen. A press
 * by the player and a call to Click both end in the same listener; the shared flag
 * _clickOriginInternal tells them apart, so that sound and analytics belong to the player's press.
 */
#include "game/shop/screen/ShopPageButton.h"

#include <exception>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Params.h"
#include "game/core/Quilm.h"
#include "game/services/Audio.h"
#include "game/shop/showroom/ShowroomLocator.h"

namespace pruxa {

void ShopPageButton::SetOnPageButtonClick(std::function<void()> action) {
  _image = gameObject()->GetComponent<engine::Image>();
  _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  _pageButton = gameObject()->GetComponent<engine::Button>();
  engine::Button* button = _pageButton.Get();
  if (!button) return;
  button->onClick.Clear();
  // The action is moved into the listener, so it lives as long as the listener does.
  button->onClick.Add([this, action = std::move(action)] {
    if (!_clickOriginInternal) {
      Audio::Play(AudioType::Button);
      Params params = Params::New().Set("page_id", engine::EnumName(ShopPageId));
      Quilm::Event("shop_page", GameManager::Instance ? GameManager::Instance->GetLevelPlusOne() : 1, &params);
    }
    // Lowered before the action runs, so a press raised from within the action counts as the
    // player's.
    _clickOriginInternal = false;
    if (action) action();
  });
}

void ShopPageButton::SetActiveStatus(bool active) {
  engine::Image* image = _image.Get();
  engine::RectTransform* rect = _rectTransform.Get();
  if (!image || !rect) return;
  image->SetSprite(active ? ActiveSprite : DisabledSprite);
  engine::Tweens::Color(*image, active ? ActiveColor : DisabledColor, AnimationTime);
  engine::Tweens::SizeDelta(*rect, active ? ActiveSize : DisabledSize, AnimationTime);
  // Lighting a tab also tells the showroom which page to render; darkening one does not.
  if (active) ShowroomLocator::GetShowroom().OnCameraRender(ShopPageId);
}

void ShopPageButton::Click() {
  _clickOriginInternal = true;
  try {
    if (engine::Button* button = _pageButton.Get()) button->onClick.Raise();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[SHOP_MANAGER] Page button failed ") + e.what() + ":");
  }
  // Covers the paths where the listener did not lower the flag, such as a missing button;
  // otherwise the next real press would be silent and unreported.
  _clickOriginInternal = false;
}

void ShopPageButton::SetInteractable(bool on) {
  if (engine::Button* button = _pageButton.Get()) button->SetInteractable(on);
}

}  // namespace pruxa
