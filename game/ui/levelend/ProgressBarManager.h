#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/levelend/ProgressBarSlotData.h"

namespace pruxa {

// Fills the level progress bar with the window of levels around the current one whenever a level is
// initialized, and hides it when the level starts.
class ProgressBarManager : public engine::Component {
  ENGINE_TYPE(ProgressBarManager)
 public:
  static inline engine::Ref<ProgressBarManager> Instance;
  // The current slot of the V2 row at the last build.
  static inline int CurrentPart = 0;
  static inline engine::StaticReset resetCurrentPart_{[] { CurrentPart = 0; }};

  engine::Ref<engine::Sprite> _heelSprite, _petSprite, _jewelSprite, _directSalesBonus;
  engine::Ref<engine::Image> _bg;
  engine::Color _previousColor, _currentColor, _nextColor;
  engine::Ref<engine::GameObject> _levelRect, _progressBarV1, _progressBarV2;
  ProgressBarV2SpriteSO v2SpriteSo;
  engine::Ref<engine::Sprite> _characterSprite;

  static bool IsV1BarEnabled();
  static bool IsV2BarEnabled();
  static bool IsBarEnabled() { return IsV1BarEnabled() || IsV2BarEnabled(); }
  bool ProgressBarEnabled() const { return progressBarEnabled_; }
  bool ProgressBarV2Enabled() const { return progressBarV2Enabled_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetProgressBarSlots(bool status);
  void UpdateBar();
  void UpdateBarV2();
  void DisableBar();
  void SetBar();
  void SetV2Bar();
  void SetCharacterSprite();
  void SetBackground();
  engine::Sprite* GetCurrentSprite(ProgressBarSlotState state, bool isHeel) const;
  static ProgressBarSlotState GetLevelState(int dataLevel, int currentLevel, int slot, int currentSlot);
  engine::Color GetContentColor(ProgressBarSlotState state) const;
  static bool IsDirectSalesBonus(int level);
  // The first level (0-based) of the window of `slots` levels holding `currentLevel`.
  static int WindowStart(int currentLevel, int slots) { return slots > 0 ? currentLevel - currentLevel % slots : currentLevel; }

 private:
  static int CurrentLevel();
  static bool IsSpecialLevel();

  bool progressBarEnabled_ = false;
  bool progressBarV2Enabled_ = false;
  bool listening_ = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa
