#pragma once
#include <functional>
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/challenge/ChallengePage.h"
#include "game/services/AdUtility.h"

namespace pruxa {

ENGINE_ENUM(ButtonType, int, PlayAgain = 0, Play = 1, Replay = 2, Locked = 3, PlayWithAdd = 4);

// The challenge list's one button, set for the active page: locked, play for gems or by video, replay a failed
// challenge by video, or play a won one again.
class ChallengeActionButton : public engine::Component {
  ENGINE_TYPE(ChallengeActionButton)
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> ButtonImage;
  // The five labels, one shown at a time.
  engine::Ref<engine::GameObject> ReplayGroup;
  engine::Ref<engine::Text> PlayAgainText, PlayText, LockedText, AdText;

  // `level` is the current level index + 1.
  void SetData(const ChallengePageData& pageData, int level);
  void SetButtonText(ButtonType type);
  void SetButtonInteractable(bool state);
  void OnPressButton();

  // Runs after a challenge was started from the button (the list screen hides itself).
  std::function<void()> onChallengeStarted;
  // What the last SetData showed; none when the button is hidden.
  bool HasType() const { return hasType_; }
  ButtonType Type() const { return type_; }

 private:
  void StartChallenge(const std::shared_ptr<CustomEventProgress>& record);
  void PlayWithGems(const std::shared_ptr<CustomEventProgress>& record, int cost);
  void PlayWithAd(const std::shared_ptr<CustomEventProgress>& record, RewardType rewardType);
  void Look(const char* sprite, engine::Color fallback);

  ButtonType type_ = ButtonType::Locked;
  bool hasType_ = false;
};

}  // namespace pruxa
