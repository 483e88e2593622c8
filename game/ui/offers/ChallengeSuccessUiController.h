#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

class ChallengeProgress;

// Shown in place of the win screen after a won challenge: its one button pays the reward and goes on.
class ChallengeSuccessUiController : public UiController {
  ENGINE_TYPE(ChallengeSuccessUiController)
 public:
  using UiController::Show;
  void Show(ChallengeProgress* data, Action onComplete);

  engine::Ref<engine::Button> HideButton;
  engine::Ref<engine::Text> RewardText, ChallengeName, DifficultyText;
  engine::Ref<engine::Image> ChallengePhoto;

  const std::string& ShownPhoto() const { return shownPhoto_; }

 private:
  void SetHideButton(ChallengeProgress& data, Action onComplete);

  std::string shownPhoto_;
};

// Shared by the two challenge screens: the gem-tagged amount and the difficulty line.
struct ChallengeTexts {
  static std::string GemAmount(int amount);
  // The difficulty's member name, on an object active only while the difficulty system is on.
  static void SetDifficulty(engine::Text* text, const ChallengeProgress& data);
  // The record's photo (a picture under assets/ by path) on `image`; a record without one leaves it blank.
  static void SetPhoto(engine::Image* image, const ChallengeProgress& data);
};

}  // namespace pruxa
