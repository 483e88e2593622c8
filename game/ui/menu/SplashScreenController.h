#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace pruxa {

// The splash scene: the title, the running campaign's logo, and the game scene's load progress.
class SplashScreenController : public engine::Component {
  ENGINE_TYPE(SplashScreenController)
 public:
  static constexpr int kGameSceneIndex = 2;
  // Below this the load has barely begun and the slider keeps its start value.
  static constexpr float kShownProgress = 0.1f;

  engine::Ref<engine::Image> GameName;
  engine::AssetHandle<engine::Sprite> ChinaName, OriginalName;
  engine::Ref<engine::Slider> ProgressBar;
  engine::Ref<engine::GameObject> DSLogo;

  void Start() override;
  void HandleDirectSalesLogo();

 private:
  engine::Routine Initialize();
};

}  // namespace pruxa
