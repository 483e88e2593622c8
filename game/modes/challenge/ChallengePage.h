#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CellView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CustomEventProgress.h"
#include "game/modes/challenge/ChallengeIcon.h"

namespace pruxa {

// What one page of the challenge list shows.
struct ChallengePageData {
  std::shared_ptr<CustomEventProgress> ChallengeConfig;
};

// One swiped page of the challenge list: the challenge's title, photo, level, state and difficulty; the page in
// the middle of the screen is drawn largest.
class ChallengePage : public engine::CellView {
  ENGINE_TYPE(ChallengePage)
 public:
  engine::Ref<engine::Text> Title, LevelText, DifficultyText;
  engine::Ref<engine::Image> Photo, Gradient;
  engine::Ref<ChallengeIcon> Icon;
  engine::Ref<engine::RectTransform> Background;
  float MinScale = 0.8f, MaxScale = 1.0f;

  void SetData(const ChallengePageData& data);
  void SetDifficulty(const CustomEventProgress& record);
  void RefreshCellView() override;

  // The background's scale for a page at world x `x`, `w` wide, on a screen `screenWidth` pixels wide.
  static float ScaleAt(float x, float w, float screenWidth, float minScale, float maxScale);
  const ChallengePageData& Data() const { return data_; }

 private:
  ChallengePageData data_;
};

}  // namespace pruxa
