/*
 * Ties the shared hand hint to two game events: level initialization starts the drag and level
 * start ends it. `shown_` records that this component started the hint, so it ends only a hint it
 * began itself.
 */
#include "game/ui/hints/FirstLevelDragHint.h"

#include "game/core/GameManager.h"
#include "game/core/VurnGameManager.h"
#include "game/ui/hints/HoldAndDragTutorial.h"

namespace pruxa {

// The flag keeps a repeated enable from subscribing twice, which would run each handler twice per
// event.
void FirstLevelDragHint::OnEnable() {
  if (listening_) return;
  listening_ = true;
  subscriptions_.Add(GameManager::OnLevelInitialized, this, &FirstLevelDragHint::OnLevelInitialized);
  subscriptions_.Add(VurnGameManager::OnLevelStart, this, &FirstLevelDragHint::OnLevelStart);
}

void FirstLevelDragHint::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  subscriptions_.Clear();
}

void FirstLevelDragHint::OnLevelInitialized() {
  GameManager* game = GameManager::Instance.Get();
  HoldAndDragTutorial* hint = HoldAndDragTutorial::Instance.Get();
  if (!game || !hint) return;
  const bool firstLevel = game->GetLevel() == 0 && !game->IsCustomEventLevel();
  if (shown_ && !firstLevel) OnLevelStart();  // another level was built before the tap: the waiting hint goes
  // Building the first level again while the hint is up changes nothing, so a second gesture is
  // not started over the first.
  if (!firstLevel || shown_) return;
  shown_ = true;
  hint->LeftToRightSwipe(Height);
}

void FirstLevelDragHint::OnLevelStart() {
  if (!shown_) return;
  shown_ = false;
  if (HoldAndDragTutorial* hint = HoldAndDragTutorial::Instance.Get()) hint->InputStarted();
}

}  // namespace pruxa
