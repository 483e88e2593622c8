#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/CustomEventProgress.h"

namespace pruxa {

// A page's state mark: a lock before the challenge is played, a check mark once won, a cross once failed.
class ChallengeIcon : public engine::Component {
  ENGINE_TYPE(ChallengeIcon)
 public:
  engine::Ref<engine::Image> Icon;
  void SetData(CustomEventState state);
  CustomEventState Shown() const { return shown_; }

 private:
  CustomEventState shown_ = CustomEventState::NotStarted;
};

}  // namespace pruxa
