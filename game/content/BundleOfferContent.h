#pragma once
#include "engine/math/Vector3.h"

namespace pruxa {

struct BundleOfferPaths {
  static constexpr const char* kScreen = "UI/BundleOffer";
  static constexpr const char* kAnimator = "Animators/BundleOfferModel";
  static constexpr const char* kRenderTexture = "BundleOffer/UiRenderTexture";
  static constexpr const char* kShowcase = "BundleOffer/Showcase/";  // + the model's name
};

// Far from the runway and the showroom, so no other camera films the showcase.
inline constexpr engine::Vector3 kBundleStageOrigin{-2000, 0, 0};

// Registers the bundle offer's screen, its showcase templates and animator, and its data assets.
void RegisterBundleOfferContent();
// The stage in the game scene where the bundle offer places a showcase, with the camera that films it.
void BuildBundleOfferStage();

}  // namespace pruxa
