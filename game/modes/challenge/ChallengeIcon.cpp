/*
 * Keeps the last state it was given and draws one of three marks for it; the state is stored even
 * without an image, so Shown still answers.
 */
#include "game/modes/challenge/ChallengeIcon.h"

#include "game/modes/challenge/ChallengeSprites.h"

namespace pruxa {

void ChallengeIcon::SetData(CustomEventState state) {
  shown_ = state;
  engine::Image* image = Icon.Get();
  if (!image) return;
  switch (state) {
    case CustomEventState::NotStarted:
      ChallengeSprites::Apply(*image, "Lock", {0.45f, 0.42f, 0.5f, 1});
      break;
    case CustomEventState::Completed:
      ChallengeSprites::Apply(*image, "CheckMark", {0.22f, 0.75f, 0.42f, 1});
      break;
    case CustomEventState::Failed:
      ChallengeSprites::Apply(*image, "Cross", {0.88f, 0.22f, 0.25f, 1});
      break;
  }
}

}  // namespace pruxa
