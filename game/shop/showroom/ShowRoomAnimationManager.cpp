#include "game/shop/showroom/ShowRoomAnimationManager.h"

namespace pruxa {

void ShowRoomAnimationManager::SetHandOpening() {
  if (engine::Animator* animator = Animator.Get()) animator->SetFloat("HandOpening", HandOpening);
}

}  // namespace pruxa
