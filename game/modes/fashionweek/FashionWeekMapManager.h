#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/modes/FashionLeagueData.h"
#include "game/modes/fashionweek/FashionLeagueMapItem.h"
#include "game/modes/fashionweek/FashionWeekScroll.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The league's city map: a row of league cities the player drags through, opened from the league screen and
// closed by its exit button. The screen holds the exit button; the cities, camera and scenery are its map
// scene, made once when the screen is.
class FashionWeekMapManager : public UiController {
  ENGINE_TYPE(FashionWeekMapManager)
 public:
  static inline engine::Ref<FashionWeekMapManager> Instance;

  std::vector<engine::Ref<FashionLeagueMapItem>> FashionLeagueMapItems;
  engine::Ref<pruxa::FashionWeekScroll> FashionWeekScroll;
  engine::Ref<engine::Camera> FashionWeekCamera;
  engine::Ref<engine::GameObject> Environment;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::GameObject> ExitButtonBackground;
  // The map scene the screen makes when it has none set, and where it stands, away from the runway.
  const engine::Template* MapTemplate = nullptr;
  engine::Vector3 MapPosition{-4000, 0, 0};

  void Awake() override;
  void OnDestroy() override;

  // Opens on the league's own list at its current league.
  void Show() override;
  void ShowMap(const std::vector<FashionLeagueData>& customEventProgressesList, int activeItemIndex);
  void HideMap();
  void ActivateExitButton();
  void DeactivateExitButton();
  bool IsMapOpen() const { return open_; }
  engine::GameObject* MapScene() const { return map_.Get(); }

 private:
  void TakeMapParts(engine::GameObject& map);

  engine::Ref<engine::GameObject> map_;
  engine::Tween exitDelay_;
  engine::Subscriptions exitSubscription_;
  bool open_ = false;
  bool fogBefore_ = false;  // the scene's fog, given back when the map closes
};

}  // namespace pruxa
