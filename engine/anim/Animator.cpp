/*
 * Steps a shared, read-only controller while keeping the changing part here: values_ runs parallel
 * to the controller's parameters and layers_ to its layers. Play and its variants only queue a
 * state; Evaluate applies it, or else looks for a transition, then advances time, runs the update
 * hooks and fires events, layer by layer. Hooks and event handlers may call back into the
 * animator, so each evaluation remembers epoch_ and gives up once it has changed.
 */
#include "engine/anim/Animator.h"

#include <exception>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

using Type = AnimatorParameterType;

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Current states, layer weights and parameter values are not taken over: Build sets them from the
// controller.
Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      applyRootMotion_(other.applyRootMotion_),
      fireEvents_(other.fireEvents_) {
  Build();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  Build();
}

void Animator::Build() {
  ++epoch_;
  // A callback may have caused this swap while its own behaviour is still running. Moving the
  // vector keeps the behaviours and layer data alive at the same addresses until the outermost
  // Evaluate ends.
  if (depth_ > 0) retired_.push_back(std::move(layers_));
  layers_.clear();
  values_.clear();
  if (!controller_) return;
  for (const auto& cl : controller_->Layers()) {
    LayerRun l;
    for (const auto& s : cl.states) {
      Behaviours instances;
      // The controller's prototype is shared, so each animator runs its own copy and behaviour
      // members do not mix between objects.
      for (const auto& b : s.behaviours) instances.push_back(b.copy(*b.prototype));
      l.behaviours.push_back(std::move(instances));
    }
    layers_.push_back(std::move(l));
  }
  ResetToDefaults();
}

void Animator::ResetToDefaults() {
  values_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->Parameters()) values_.push_back(p.defaultValue);
  for (size_t i = 0; i < layers_.size(); ++i) {
    LayerRun& l = layers_[i];
    l.state = -1;
    l.time = 0;
    l.entered = false;
    l.pendingState = -1;
    l.weight = controller_->Layers()[i].weight;
  }
}

void Animator::Awake() { world().System<AnimatorSystem>().Add(*this); }

// The first enable keeps what was set up before it. After a disable, parameters, weights and
// queued plays are reset, including those set while disabled.
void Animator::OnEnable() {
  if (resetOnEnable_) ResetToDefaults();
  resetOnEnable_ = false;
}

void Animator::OnDisable() {
  // A disable followed by an enable inside one callback would look unchanged to a plain enabled
  // test; the new epoch still ends the running evaluation.
  ++epoch_;
  resetOnEnable_ = true;
}

// ---------------------------------------------------------------- parameters

int Animator::Param(int id, std::string_view name, Type type) const {
  const std::string where = gameObject() ? gameObject()->Name() : "";
  if (!controller_) {
    Log::Warning("Animator has no controller", where);
    return -1;
  }
  int i = controller_->ParameterIndex(id);
  if (i < 0) {
    std::string what = name.empty() ? std::to_string(id) : "\"" + std::string(name) + "\"";
    Log::Warning("Animator parameter " + what + " does not exist", where);
    return -1;
  }
  const auto& p = controller_->Parameters()[i];
  if (p.type != type) {
    // Indexed by the enum's value, so the names must follow its order.
    static const char* const kTypes[] = {"float", "int", "bool", "trigger"};
    Log::Warning("Animator parameter \"" + p.name + "\" is not a " + kTypes[static_cast<int>(type)], where);
    return -1;
  }
  return i;
}

void Animator::Write(int id, std::string_view name, Type type, float value) {
  if (int i = Param(id, name, type); i >= 0) values_[i] = value;
}

float Animator::Read(int id, std::string_view name, Type type) const {
  int i = Param(id, name, type);
  return i >= 0 ? values_[i] : 0.0f;
}

// ---------------------------------------------------------------- layers and states

int Animator::GetLayerIndex(std::string_view name) const { return controller_ ? controller_->LayerIndex(name) : -1; }

// A bad layer index throws, while unknown parameters and states only warn. Without a controller
// there are no layers, so any index throws.
float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= LayerCount()) throw ArgumentOutOfRange("No animator layer " + std::to_string(layer));
  return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= LayerCount()) throw ArgumentOutOfRange("No animator layer " + std::to_string(layer));
  layers_[layer].weight = weight;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) throw ArgumentOutOfRange("No animator layer " + std::to_string(layer));
  AnimatorStateInfo info;
  const LayerRun& l = layers_[layer];
  // No state has been entered before the first evaluation or after a Rebind; the default info is
  // returned then.
  if (l.state < 0) return info;
  const auto& s = controller_->Layers()[layer].states[l.state];
  info.nameHash = s.nameHash;
  info.fullPathHash = s.fullPathHash;
  info.normalizedTime = static_cast<float>(l.time);
  info.length = s.length;
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

// A given layer is the only one searched: if layer 1 lacks the state, the result is -1 even when
// layer 0 has it.
int Animator::ResolveLayer(int stateHash, int layer, std::string_view name) const {
  if (controller_) {
    if (layer >= 0) {
      if (controller_->StateIndex(layer, stateHash) >= 0) return layer;
    } else {
      for (int i = 0; i < LayerCount(); ++i)
        if (controller_->StateIndex(i, stateHash) >= 0) return i;
    }
  }
  std::string what = name.empty() ? std::to_string(stateHash) : "\"" + std::string(name) + "\"";
  Log::Warning("Animator has no state " + what + (layer >= 0 ? " in layer " + std::to_string(layer) : ""),
               gameObject() ? gameObject()->Name() : "");
  return -1;
}

// Only the last request for a layer before its next step counts. One made from a callback for a
// later layer is still applied in the same evaluation; for the current layer it waits for the
// next.
void Animator::Request(int stateHash, std::string_view name, int layer, double normalizedTime, float fade) {
  int li = ResolveLayer(stateHash, layer, name);
  if (li < 0) return;
  LayerRun& l = layers_[li];
  l.pendingState = controller_->StateIndex(li, stateHash);
  l.pendingTime = normalizedTime;
  l.fadeDuration = fade;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  Request(stateHash, {}, layer, normalizedTime, 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  Request(StringToHash(state), state, layer, normalizedTime, 0);
}

void Animator::PlayInFixedTime(std::string_view state, int layer, float seconds) {
  int h = StringToHash(state);
  int li = ResolveLayer(h, layer, state);
  if (li < 0) return;
  // The length belongs to the state in that layer, so the layer is settled first and passed on.
  // 0.5 seconds into a state of length 2 becomes normalized time 0.25.
  float length = controller_->Layers()[li].states[controller_->StateIndex(li, h)].length;
  Request(h, state, li, seconds / length, 0);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
  Request(StringToHash(state), state, layer, normalizedTime, duration);
}

// Queued plays are dropped too, while layer weights stay. With entered false, the next step enters
// the default state without calling exit hooks.
void Animator::Rebind() {
  ++epoch_;
  for (LayerRun& l : layers_) {
    l.state = -1;
    l.time = 0;
    l.entered = false;
    l.pendingState = -1;
  }
}

// ---------------------------------------------------------------- evaluation

void Animator::Evaluate(float dt) {
  if (!controller_ || IsPendingDestroy()) return;
  auto hold = controller_;  // a callback may swap the controller while its layers are being read
  uint64_t epoch = epoch_;
  ++depth_;
  float scaled = dt * speed_;
  for (int i = 0; i < LayerCount(); ++i)
    if (!StepLayer(i, scaled, epoch)) break;
  // A nested Evaluate must not free layers that an outer one still uses, so only the outermost
  // clears them.
  if (--depth_ == 0) retired_.clear();
}

bool Animator::Call(int layer, Hook hook, uint64_t epoch) {
  LayerRun& l = layers_[layer];
  Behaviours& list = l.behaviours[l.state];
  // Taken once, so all behaviours of this hook see the same info. An exit hook gets the old state
  // because Enter changes it only afterwards.
  AnimatorStateInfo info = GetCurrentStateInfo(layer);
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      switch (hook) {
        case Hook::Enter: list[i]->OnStateEnter(*this, info, layer); break;
        case Hook::Update: list[i]->OnStateUpdate(*this, info, layer); break;
        case Hook::Exit: list[i]->OnStateExit(*this, info, layer); break;
      }
    } catch (const std::exception& e) {
      Log::Exception(e, "Animator on " + gameObject()->Name());
    }
    // Checked even after an exception, which is logged and does not keep the next behaviour from
    // running.
    if (!Alive(epoch)) return false;
  }
  return true;
}

bool Animator::Enter(int layer, int state, double time, uint64_t epoch) {
  LayerRun& l = layers_[layer];
  // State and time are set before the hook, so OnStateEnter already reads the new state from the
  // animator.
  l.state = state;
  l.time = time;
  l.inclusiveStart = true;
  return Call(layer, Hook::Enter, epoch);
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
  float v = values_[c.parameter];
  switch (c.mode) {
    case AnimatorConditionMode::If: return v != 0;
    case AnimatorConditionMode::IfNot: return v == 0;
    case AnimatorConditionMode::Greater: return v > c.threshold;
    case AnimatorConditionMode::Less: return v < c.threshold;
    // Both sides are cut to whole numbers: 2.9 equals 2 here.
    case AnimatorConditionMode::Equals: return static_cast<int>(v) == static_cast<int>(c.threshold);
    case AnimatorConditionMode::NotEqual: return static_cast<int>(v) != static_cast<int>(c.threshold);
  }
  return false;
}

int Animator::FindTransition(int layer) const {
  const auto& cl = controller_->Layers()[layer];
  const LayerRun& l = layers_[layer];
  auto fires = [&](int index) {
    const auto& t = cl.transitions[index];
    // Without conditions or exit time a transition would fire every evaluation: it is ignored.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.from < 0 && t.to == l.state && !t.canTransitionToSelf) return false;
    // l.time is not wrapped, so an exit time of 0.75 still holds at 2.1, in the third pass. The
    // time is the one before this evaluation's advance.
    if (t.hasExitTime && l.time < t.exitTime) return false;
    for (const auto& c : t.conditions)
      if (!Holds(c)) return false;
    return true;
  };
  // Any-state transitions come before the state's own, and in each list the first that fires wins.
  for (int i : cl.anyStateTransitions)
    if (fires(i)) return i;
  for (int i : cl.states[l.state].transitions)
    if (fires(i)) return i;
  return -1;
}

bool Animator::StepLayer(int layer, float dt, uint64_t epoch) {
  const auto& cl = controller_->Layers()[layer];
  if (cl.states.empty()) return true;
  LayerRun& l = layers_[layer];
  bool played = l.pendingState >= 0;
  if (played) {
    int target = l.pendingState;
    double t = l.pendingTime;
    // Cleared before the hooks, so a Play called from one of them stays queued instead of being
    // wiped.
    l.pendingState = -1;
    // If nothing was entered yet, the requested state replaces the default one, which then gets
    // neither enter nor exit calls.
    if (l.entered && !Call(layer, Hook::Exit, epoch)) return false;
    l.entered = true;
    if (!Enter(layer, target, t, epoch)) return false;
  } else if (!l.entered) {
    l.entered = true;
    if (!Enter(layer, cl.defaultState, 0, epoch)) return false;
  }
  // At most one transition is taken per step, and none in a step that applied a Play, so the
  // requested state is not left before its first update.
  if (!played) {
    int t = FindTransition(layer);
    if (t >= 0) {
      const auto& tr = cl.transitions[t];
      // Triggers are used up only by a transition that is taken, and before the exit hooks, so one
      // set there survives. Values are shared by the layers: a trigger used in layer 0 is gone for
      // layer 1.
      for (const auto& c : tr.conditions)
        if (c.mode == AnimatorConditionMode::If && controller_->Parameters()[c.parameter].type == Type::Trigger)
          values_[c.parameter] = 0;
      l.fadeDuration = tr.duration;
      if (!Call(layer, Hook::Exit, epoch)) return false;
      if (!Enter(layer, tr.to, 0, epoch)) return false;
    }
  }

  const auto& s = cl.states[l.state];
  double prev = l.time;
  // With dt 0.5, speed 2 and length 4 the time grows by 0.25. It runs on past 1 so loops can be
  // counted.
  l.time += static_cast<double>(dt) * s.speed / s.length;
  if (!Call(layer, Hook::Update, epoch)) return false;
  bool inclusive = l.inclusiveStart;
  // Cleared even when events are off, so turning them on later does not bring back an event at the
  // entry time.
  l.inclusiveStart = false;
  if (!fireEvents_) return true;
  for (const AnimationEvent& e : s.events) {
    // A looping state going from 0.9 to 3.2 passes an event at 0 three times, at 1, 2 and 3, and
    // delivers it three times.
    int n = EventCrossings(prev, l.time, e.time, 1.0, s.loop, inclusive);
    for (int k = 0; k < n; ++k) {
      // The event belongs to the shared controller, so the state info and layer go into a copy.
      AnimationEvent raised = e;
      raised.animatorStateInfo = GetCurrentStateInfo(layer);
      raised.layer = layer;
      // The first test ends the step when this animator was disabled or destroyed, the second also
      // when its controller was swapped or it was rebound.
      if (!DeliverAnimationEvent(*this, raised, warnedEvents_) || !Alive(epoch)) return false;
    }
  }
  return true;
}

}  // namespace engine
