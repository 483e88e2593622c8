#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ResourceTypes.h"

namespace pruxa {

// The currency burst: up to 30 copies of a resource's icon scatter from a point and fly to its counter, which
// bounces as each arrives, with at most one light haptic pulse per 0.1 s.
class ResourceAnimationController : public engine::Component {
  ENGINE_TYPE(ResourceAnimationController)
 public:
  static inline engine::Ref<ResourceAnimationController> Instance;

  static constexpr int Max = 30;
  static constexpr float RandomMovementDuration = 0.5f;
  static constexpr float ResourceAnimationDuration = 1.0f;
  static constexpr float ResourceBounceDuration = 0.2f;
  static constexpr float MinRandomX = -200, MaxRandomX = 200, MinRandomY = -200, MaxRandomY = 200;

  engine::Ref<engine::Transform> Base;
  engine::Ref<engine::GameObject> GemTransform, TicketTransform, CrownTransform;
  engine::Ref<engine::Transform> GemTarget, TicketTarget, CrownTarget;

  void Awake() override;
  // `baseTransform` null: the world origin.
  void Play(ResourceTypes type, engine::Transform* baseTransform, int count, bool spreadingActive);
  void Show();
  void Hide();
  float GetResourceAnimDuration() const { return ResourceAnimationDuration; }
  // Items launched so far, for the tests' counting.
  int Launched() const { return launched_; }

 private:
  engine::Routine Spawn(engine::Ref<engine::GameObject> icon, engine::Ref<engine::Transform> target, int count,
                        bool spreadingActive);
  engine::Routine Item(engine::Ref<engine::GameObject> icon, engine::Ref<engine::Transform> target,
                       bool spreadingActive);
  void Haptic();
  void Fly(engine::GameObject& item, engine::Ref<engine::Transform> target);

  static inline bool tapped_ = false;
  static inline float lastTap_ = 0;

 public:
  static void ResetStatics() {
    Instance = nullptr;
    tapped_ = false;
  }
  int launched_ = 0;
};

}  // namespace pruxa
