#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs an AnimatorController in the animator phase: parameters, one state per layer, behaviours and events.
class Animator : public Component {
  ENGINE_TYPE(Animator)
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  Animator(const Animator& other);  // same controller and settings, own behaviours, default parameters

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // A different controller gets new behaviours and restarts from default states and parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Parameters by name or by StringToHash id. Unknown names and wrong types warn and do nothing (read 0).
  void SetTrigger(std::string_view name) { Write(StringToHash(name), name, AnimatorParameterType::Trigger, 1); }
  void SetTrigger(int id) { Write(id, {}, AnimatorParameterType::Trigger, 1); }
  void ResetTrigger(std::string_view name) { Write(StringToHash(name), name, AnimatorParameterType::Trigger, 0); }
  void ResetTrigger(int id) { Write(id, {}, AnimatorParameterType::Trigger, 0); }
  bool GetTrigger(std::string_view name) const {
    return Read(StringToHash(name), name, AnimatorParameterType::Trigger) != 0;
  }
  bool GetTrigger(int id) const { return Read(id, {}, AnimatorParameterType::Trigger) != 0; }
  void SetBool(std::string_view name, bool v) { Write(StringToHash(name), name, AnimatorParameterType::Bool, v); }
  void SetBool(int id, bool v) { Write(id, {}, AnimatorParameterType::Bool, v); }
  bool GetBool(std::string_view name) const { return Read(StringToHash(name), name, AnimatorParameterType::Bool) != 0; }
  bool GetBool(int id) const { return Read(id, {}, AnimatorParameterType::Bool) != 0; }
  void SetFloat(std::string_view name, float v) { Write(StringToHash(name), name, AnimatorParameterType::Float, v); }
  void SetFloat(int id, float v) { Write(id, {}, AnimatorParameterType::Float, v); }
  float GetFloat(std::string_view name) const { return Read(StringToHash(name), name, AnimatorParameterType::Float); }
  float GetFloat(int id) const { return Read(id, {}, AnimatorParameterType::Float); }
  void SetInteger(std::string_view name, int v) {
    Write(StringToHash(name), name, AnimatorParameterType::Int, static_cast<float>(v));
  }
  void SetInteger(int id, int v) { Write(id, {}, AnimatorParameterType::Int, static_cast<float>(v)); }
  int GetInteger(std::string_view name) const {
    return static_cast<int>(Read(StringToHash(name), name, AnimatorParameterType::Int));
  }
  int GetInteger(int id) const { return static_cast<int>(Read(id, {}, AnimatorParameterType::Int)); }

  // Weights are stored values (tweened by the game); every layer evaluates whatever its weight.
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;  // -1 when unknown
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool ApplyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
  bool FireEvents() const { return fireEvents_; }
  void SetFireEvents(bool fire) { fireEvents_ = fire; }

  // Applied at the next evaluation; layer -1 = the first layer with the state; unknown states only warn.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  void PlayInFixedTime(std::string_view state, int layer = -1, float seconds = 0);
  // Switching is instantaneous: a cross-fade is a Play that remembers its duration.
  void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0);

  // Back to the default states at the next evaluation, without exit callbacks; parameters are kept.
  void Rebind();
  // One evaluation now of dt seconds times Speed; the animator phase calls it with the frame's time.
  void Evaluate(float dt);

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  // The first behaviour instance of that type, layers and states in order.
  template <class T>
  T* GetBehaviour() const {
    for (const auto& l : layers_)
      for (const auto& perState : l.behaviours)
        for (const auto& b : perState)
          if (T* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Behaviours = std::vector<std::unique_ptr<StateMachineBehaviour>>;
  struct LayerRun {
    int state = -1;
    double time = 0;  // normalized, grows across loops
    bool entered = false;
    bool inclusiveStart = true;  // events exactly at the entry time fire on the first evaluation
    float weight = 1;
    int pendingState = -1;
    double pendingTime = 0;
    float fadeDuration = 0;
    std::vector<Behaviours> behaviours;  // per state, this animator's instances
  };
  enum class Hook { Enter, Update, Exit };

  void Build();              // behaviours and defaults from the controller
  void ResetToDefaults();    // parameters, weights and states
  // The parameter's index, or -1 after a warning; `name` only words the warning.
  int Param(int id, std::string_view name, AnimatorParameterType type) const;
  void Write(int id, std::string_view name, AnimatorParameterType type, float value);
  float Read(int id, std::string_view name, AnimatorParameterType type) const;
  bool StepLayer(int layer, float dt, uint64_t epoch);
  int FindTransition(int layer) const;
  bool Holds(const AnimatorController::Condition& c) const;
  bool Enter(int layer, int state, double time, uint64_t epoch);
  bool Call(int layer, Hook hook, uint64_t epoch);
  bool Alive(uint64_t epoch) const { return epoch_ == epoch && !IsPendingDestroy(); }
  void Request(int stateHash, std::string_view name, int layer, double normalizedTime, float fade);
  int ResolveLayer(int stateHash, int layer, std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  std::vector<LayerRun> layers_;
  std::vector<std::vector<LayerRun>> retired_;  // swapped out during an evaluation, freed after it
  int depth_ = 0;                                // evaluations running (a callback may evaluate again)
  std::set<std::string> warnedEvents_;
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool applyRootMotion_ = false;
  bool fireEvents_ = true;
  bool resetOnEnable_ = false;
  // Moves on whenever a callback's work must stop: disable, controller swap, rebind, destruction.
  uint64_t epoch_ = 0;
};

}  // namespace engine
