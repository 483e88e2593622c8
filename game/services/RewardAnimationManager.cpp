/*
 * Animates a reward icon in two chained tweens and then destroys its game object. The second tween
 * starts from the first one's completion callback.
 */
#include "game/services/RewardAnimationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void RewardAnimationManager::Animate(engine::Transform& destination, int x, int y, int i) {
  engine::Ref<engine::Transform> target(&destination);
  engine::Transform* self = transform();
  // The delay staggers icons by index: for i = 3 it is 0.6 s, so the icon reaches its slot at 0.9
  // s.
  engine::Tweens::LocalMove(*self, {static_cast<float>(x), static_cast<float>(y), 0}, 0.3f)
      .SetDelay(0.3f + 0.1f * static_cast<float>(i))
      .OnComplete([self, target] {
        // A counter gone meanwhile leaves nothing to fly to.
        engine::Transform* to = target.Get();
        if (!to) {
          engine::Destroy(*self->gameObject());
          return;
        }
        // The counter's position is read once, here, so later movement of the counter is not
        // followed.
        engine::Tweens::Move(*self, to->Position(), 1.5f).SetEase(engine::Ease::OutSine).OnComplete([self] {
          engine::Destroy(*self->gameObject());
        });
      });
}

}  // namespace pruxa
