#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/showroom/ShopTextureConfig.h"

namespace pruxa {

// Sizes and places the shop page's showroom picture between its tall and short screen configurations.
class ShopRenderTextureController : public engine::Component {
  ENGINE_TYPE(ShopRenderTextureController)
 public:
  static constexpr float kShortHeight = 1920, kHeightSpan = 516;

  // Editor data; the configs are shared data assets held by the resource cache.
  const ShopTextureConfig* RenderTexture1920 = nullptr;
  const ShopTextureConfig* RenderTexture2436 = nullptr;
  const ShopTextureConfig* IpadConfig = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void SetTexture();
  float GetPosY() const;
  float GetSize() const;
  void OnBannerHide() { SetTexture(); }

 private:
  float _lerpValue = 0;
  bool _isIpad = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
