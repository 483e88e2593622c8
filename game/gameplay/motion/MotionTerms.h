#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/GameManager.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/runner/CharacterController.h"

namespace pruxa {

// Terms shared by the sliding and tilting states.
struct MotionTerms {
  // Forward speed-up once per update, fading out as the speed nears `maxSpeed` (by r to the `power`).
  static void IncreaseSpeed(CharacterController& body, float acceleration, float maxSpeed, int power = 4) {
    const float r = engine::Mathf::Clamp01(body.ForwardSpeed / maxSpeed);
    float rp = 1;
    for (int i = 0; i < power; ++i) rp *= r;
    body.ForwardSpeed += acceleration * (1 - rp) * engine::Time::FixedDeltaTime();
  }

  // The steering term of a tilt: a drag working against the present tilt rate counts `nonlinearity` times.
  static float NonLinearInputVelocity(float angularVelocity, float deltaX, float sensitivity, float nonlinearity) {
    const float x = -(deltaX * sensitivity);
    return angularVelocity * x < 0 ? x * nonlinearity : x;
  }

  // The arms layer of the tilting states, blended over `duration` seconds.
  static void TweenLayerWeight(engine::Animator& animator, int layer, float weight, float duration) {
    engine::Animator* a = &animator;
    engine::Tweens::To<float>([a, layer] { return a->GetLayerWeight(layer); },
                              [a, layer](float w) { a->SetLayerWeight(layer, w); }, weight, duration)
        .SetTarget(animator);
  }

  static void FailLevel() {
    if (GameManager::Instance) GameManager::Instance->FailLevel();
  }
};

}  // namespace pruxa
