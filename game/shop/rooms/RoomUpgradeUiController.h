/*
 * Declares the room page, which keeps no copy of the model or its level: both are looked up again
 * when the buttons and texts are set. Its own state is the holders' resting positions.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class ModelSerializable;

// The shop's room page: the selected model's room and level, and one more level for a rewarded ad.
class RoomUpgradeUiController : public UiController {
  ENGINE_TYPE(RoomUpgradeUiController)
 public:
  using UiController::Show;
  static constexpr const char* kRoomSuffix = " Room";
  static constexpr const char* kMaxText = "You reached max room level!";
  static constexpr float ListFade = 0.3f, SlideOut = 0.5f, SlideBack = 0.3f, ShowObjectsDelay = 1.0f;
  // Distances from the resting positions: the side holders move along x in opposite directions,
  // the lower one down along y.
  static constexpr float SideSlide = 250, DownSlide = 2;

  // Editor data.
  std::vector<engine::Ref<engine::CanvasGroup>> HideList;  // the shop's parts faded away meanwhile
  engine::Ref<engine::Transform> RightHolders, LeftHolders;
  engine::Ref<engine::Button> UpgradeButton, MaxButton;
  engine::Ref<engine::Text> RoomText, RoomLevelText;

  void Show() override;
  void Hide() override;

  bool IsMaxRoomLevel() const;
  // Gives 0 while there is no ProgressionManager.
  static int GetRoomLevel(const ModelSerializable& model);

  void HideListApply(float fade, bool isActive, float duration);
  void InitButtons();
  void SetTexts();
  void HideObjectAndUpgrade();
  // Expects the holders' starts to be recorded, as ShowObjects moves them there afterwards.
  void UpgradeRoomAction();
  void ShowObjects();

 private:
  void RecordStarts();

  // Set by the first RecordStarts and not reset, so the positions are taken once.
  bool _started = false;
  engine::Ref<engine::Transform> _downHolders;
  engine::Vector3 _downHolderStart, _rightHolderStart, _leftHolderStart;
};

}  // namespace pruxa
