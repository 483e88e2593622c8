/*
 * Launches copies of a resource icon one by one, scatters them around Base and flies them to the
 * matching counter. Play picks icon and counter and starts Spawn, which waits for one Item at a
 * time; the end of a copy's scatter calls Fly, which moves it on, bounces the counter and destroys
 * the copy. Objects used after a wait are held by reference and checked again, since they may be
 * gone by then.
 */
#include "game/ui/popups/ResourceAnimationController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneSingleton.h"
#include "game/services/Audio.h"
#include "game/services/TapticVurn.h"

namespace pruxa {

namespace {
// Clearing tapped_ is enough to restart the haptic limit, since lastTap_ is not looked at while it
// is false.
engine::StaticReset g_reset([] { ResourceAnimationController::ResetStatics(); });
}

void ResourceAnimationController::Awake() { ClaimInstance(this, Instance); }

void ResourceAnimationController::Show() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

void ResourceAnimationController::Hide() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}

void ResourceAnimationController::Play(ResourceTypes type, engine::Transform* baseTransform, int count,
                                       bool spreadingActive) {
  Show();
  const engine::Vector3 origin = baseTransform ? baseTransform->Position() : engine::Vector3(0, 0, 0);
  // Gem is the default: a type other than Crown or Ticket uses its icon and counter.
  engine::Ref<engine::GameObject> icon = GemTransform;
  engine::Ref<engine::Transform> target = GemTarget;
  if (type == ResourceTypes::Crown) {
    icon = CrownTransform;
    target = CrownTarget;
  } else if (type == ResourceTypes::Ticket) {
    icon = TicketTransform;
    target = TicketTarget;
  }
  StartRoutine(Spawn(icon, target, count, spreadingActive));
  // Item reads Base only after its short wait, so moving it here is in time. A second Play also
  // moves the start point for copies an earlier burst has yet to place.
  if (engine::Transform* base = Base.Get()) base->SetPosition(origin);
  // The sound plays once per burst, while the first crown is still on its way.
  if (type == ResourceTypes::Crown)
    engine::Tweens::DelayedCall(1.0f, [] {
      Audio::Play(AudioType::FillBar);
    }).SetTarget(*this);
}

engine::Routine ResourceAnimationController::Spawn(engine::Ref<engine::GameObject> icon,
                                                   engine::Ref<engine::Transform> target, int count,
                                                   bool spreadingActive) {
  // Item ends once its scatter has started, so copies overlap in flight. A count of 100 launches
  // 30; zero or less launches none.
  for (int i = 0; i < std::min(count, Max); ++i) co_await StartRoutine(Item(icon, target, spreadingActive));
}

engine::Routine ResourceAnimationController::Item(engine::Ref<engine::GameObject> icon,
                                                  engine::Ref<engine::Transform> target, bool spreadingActive) {
  engine::GameObject* templateIcon = icon.Get();
  if (!templateIcon) co_return;
  engine::Ref<engine::GameObject> item = engine::Instantiate(*templateIcon, transform(), false);
  ++launched_;
  co_await engine::Wait::Seconds(0.005f);
  engine::GameObject* go = item.Get();
  engine::Transform* base = Base.Get();
  if (!go) co_return;
  const engine::Vector3 from = base ? base->Position() : engine::Vector3(0, 0, 0);
  go->transform()->SetPosition(from);
  go->SetActive(true);
  const float x = from.x + engine::Random::Range(MinRandomX, MaxRandomX);
  // Without spreading, y goes from 0 to 200 above Base, so copies only rise; with it, from -200 to
  // 200.
  const float y = from.y + engine::Random::Range(spreadingActive ? MinRandomY : 0.0f, MaxRandomY);
  engine::Tweens::MoveX(*go->transform(), x, RandomMovementDuration).SetEase(engine::Ease::OutCubic);
  // X and y run for the same time, so only this tween carries the completion.
  engine::Tweens::MoveY(*go->transform(), y, RandomMovementDuration)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([this, item, target] {
        if (engine::GameObject* g = item.Get()) Fly(*g, target);
      });
}

void ResourceAnimationController::Fly(engine::GameObject& item, engine::Ref<engine::Transform> target) {
  engine::Transform* to = target.Get();
  if (!to) {
    engine::Destroy(item);
    return;
  }
  // Read once: a counter that moves during the flight is not followed.
  const engine::Vector3 end = to->Position();
  engine::Ref<ResourceAnimationController> self = this;
  // Fires halfway through the 1 s flight and checks then whether the burst is still active.
  engine::Tweens::DelayedCall(0.5f, [self] {
    if (ResourceAnimationController* burst = self.Get())
      if (burst->gameObject()->ActiveInHierarchy()) burst->Haptic();
  }).SetTarget(*this);
  engine::Ref<engine::GameObject> ref = &item;
  engine::Tweens::MoveX(*item.transform(), end.x, ResourceAnimationDuration).SetEase(engine::Ease::OutCubic);
  engine::Tweens::MoveY(*item.transform(), end.y, ResourceAnimationDuration)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([ref, target] {
        if (engine::Transform* t = target.Get()) {
          engine::Sequence bounce = engine::Tweens::NewSequence();
          bounce.Append(engine::Tweens::Scale(*t, 1.2f, ResourceBounceDuration))
              .Append(engine::Tweens::Scale(*t, 1.0f, ResourceBounceDuration));
          bounce.SetTarget(*t);
        }
        // Kept outside the counter check, so the copy goes even when the counter has been
        // destroyed.
        if (engine::GameObject* g = ref.Get()) engine::Destroy(*g);
      });
}

void ResourceAnimationController::Haptic() {
  // A time mark, not a flag cleared by a routine: a burst switched off mid-wait must not silence later ones.
  const float now = engine::Time::Now();
  // Measured from the last pulse played: with calls at 1.00, 1.05 and 1.12 s the second is dropped
  // and the third plays. The limit is static, so it holds across instances.
  if (tapped_ && now - lastTap_ < 0.1f) return;
  tapped_ = true;
  lastTap_ = now;
  TapticVurn::Light();
}

}  // namespace pruxa
