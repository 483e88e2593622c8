/*
 * Fits the showroom picture to the screen height by blending two configurations, at start and
 * again when the ad banner hides. SetTexture stores the blend factor first, because GetPosY and
 * GetSize read it.
 */
#include "game/shop/showroom/ShopRenderTextureController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConstants.h"
#include "game/services/AdManager.h"

namespace pruxa {

void ShopRenderTextureController::Awake() {
  _isIpad = GameConstants::IsIpad();
  SetTexture();
  subscriptions_.Add(AdManager::OnHideBanner, this, &ShopRenderTextureController::OnBannerHide);
}

void ShopRenderTextureController::OnDestroy() { subscriptions_.Clear(); }

void ShopRenderTextureController::SetTexture() {
  // A height of 1920 gives 0, 2436 gives 1 and 2178 gives 0.5.
  _lerpValue = (static_cast<float>(engine::Screen::Height()) - kShortHeight) / kHeightSpan;
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return;
  rect->SetAnchoredPosition({0, GetPosY()});
  rect->SetSizeDelta({GetSize(), GetSize()});
}

float ShopRenderTextureController::GetPosY() const {
  if (!RenderTexture1920 || !RenderTexture2436) return 0;
  return engine::Mathf::Lerp(RenderTexture1920->PositionY, RenderTexture2436->PositionY, _lerpValue);
}

float ShopRenderTextureController::GetSize() const {
  // The iPad configuration replaces only the size; the position is still blended.
  if (_isIpad && IpadConfig) return IpadConfig->Size;
  if (!RenderTexture1920 || !RenderTexture2436) return 0;
  return engine::Mathf::Lerp(RenderTexture1920->Size, RenderTexture2436->Size, _lerpValue);
}

}  // namespace pruxa
