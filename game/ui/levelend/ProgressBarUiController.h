#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/levelend/ProgressBarSlot.h"
#include "game/ui/levelend/ProgressBarV2Slot.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The bar under the top bar holding both slot rows; shown before a level and at a simplified level end.
class ProgressBarUiController : public UiController {
  ENGINE_TYPE(ProgressBarUiController)
 public:
  std::vector<engine::Ref<ProgressBarSlot>> _slots;
  std::vector<engine::Ref<ProgressBarV2Slot>> _slotsV2;
  engine::Ref<engine::GameObject> _backGround;
  engine::Ref<engine::Transform> _levelEndPos;
  engine::Ref<engine::RectTransform> _startPos;

  int Count() const { return static_cast<int>(_slots.size()); }
  int V2Count() const { return static_cast<int>(_slotsV2.size()); }

  // Hides itself instead while both designs are off.
  void Show() override;
  void Show(bool isLevelEnd);
  void UpdateProgressBarData(const std::vector<ProgressBarSlotData>& data);
  void UpdateProgressBarV2Data(const std::vector<ProgressBarSlotData>& data);
  void PlayLevelEndEffect();
};

}  // namespace pruxa
