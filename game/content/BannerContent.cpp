/*
 * Builds the banner strip as one object tree. The root carries the canvas, its scaling and a
 * canvas group, and below it lies a backdrop along the bottom edge. The controller sits on the
 * root, is handed the backdrop's rect and goes back to the caller.
 */
#include "game/content/BannerContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ScreenParts.h"
#include "game/services/ScreenMatchUpdater.h"
#include "game/services/ads/BannerController.h"

namespace pruxa {

using namespace screen_parts;

namespace {
constexpr float kBackdropHeight = kBannerBackdropHeight;
}  // namespace

BannerController* PlaceBanner() {
  engine::GameObject* root = engine::GameObject::CreateUi("BannerCanvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(30);  // over every screen: the ad covers them
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->SetMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  root->AddComponent<ScreenMatchUpdater>();  // the same match as the screens it covers
  auto* group = root->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  // With both switches off, touches on the strip reach the screens beneath.
  group->SetBlocksRaycasts(false);
  canvas->Fit();

  engine::GameObject* backdrop = Node("BannerBackground", root->transform(), {0.5f, 0}, {0, kBackdropHeight / 2},
                                      {1080, kBackdropHeight});
  auto* rt = static_cast<engine::RectTransform*>(backdrop->transform());
  // The anchors span the width, so a width delta of 0 means as wide as the canvas. Pivot and
  // position then replace the centred placement Node was given.
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetSizeDelta({0, kBackdropHeight});
  rt->SetPivot({0.5f, 0});
  rt->SetAnchoredPosition({0, 0});
  Fill(*backdrop, kTile);

  auto* banner = root->AddComponent<BannerController>();
  banner->BannerBackground = rt;
  return banner;
}

}  // namespace pruxa
