#pragma once

namespace pruxa {

struct PackShopPaths {
  static constexpr const char* kScreen = "UI/IAPShop";
  static constexpr const char* kShowcaseStage = "IAPShop/Showcase/StageOfStars";
  static constexpr const char* kShowcaseSet = "IAPShop/ShowcaseSet";
};

// The pack shop screen with its five row templates, and the featured showcase scene.
void RegisterPackShopContent();

}  // namespace pruxa
