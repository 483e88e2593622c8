/*
 * Builds state machine assets from parameters, layers, states, transitions, behaviours and events,
 * checking each piece as it is added. Names become hashes and indices during authoring, so a
 * parameter or state has to exist before a transition refers to it. AddTransition hands back a
 * builder that edits the stored transition, and ReadJson drives these same calls, so code and JSON
 * obey the same checks. Bad input throws; Load and FromJson catch that and give null or an Error
 * instead. A process-wide registry maps paths to builders and keeps the controllers they built.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

// A path can have a builder and no built controller, as before its first Load or after a build
// that threw. std::less<> lets both maps be searched with a string_view without making a string.
struct Registry {
  std::map<std::string, AnimatorController::Builder, std::less<>> builders;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> built;
};
// A function-local static is made on first use, so Register works from static initialisers
// elsewhere, whatever order those run in.
Registry& Controllers() {
  static Registry r;
  return r;
}
// Built controllers go between tests; the builders registered at start-up stay.
const StaticReset kResetBuilt([] { Controllers().built.clear(); });

[[noreturn]] void Fail(const std::string& message) { throw ArgumentOutOfRange(message); }

}  // namespace

// ---------------------------------------------------------------- transitions

AnimatorController::Transition& AnimatorController::TransitionBuilder::Get() {
  // Looked up by index at each call, because adding layers or transitions can move the vectors'
  // elements and leave a stored reference dangling.
  return c_.layers_[layer_].transitions[index_];
}

// Common end of the condition calls: resolves the name to a parameter index, checks that the mode
// suits the type, then appends. A refused condition throws before anything is stored.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Add(AnimatorConditionMode mode,
                                                                                  std::string_view parameter,
                                                                                  float threshold) {
  int p = c_.RequireParameter(parameter);
  AnimatorParameterType type = c_.parameters_[p].type;
  bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
  // If and IfNot take Bool or Trigger, Equals and NotEqual take Int alone, and the rest take Float
  // or Int. So Equals on a Float parameter throws, while Greater on an Int passes.
  bool ok = (mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot) ? !numeric
            : (mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual)
                ? type == AnimatorParameterType::Int
                : numeric;
  if (!ok) Fail("Condition does not fit the type of parameter \"" + std::string(parameter) + "\"");
  Get().conditions.push_back({mode, p, threshold});
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::If(std::string_view parameter) {
  return Add(AnimatorConditionMode::If, parameter, 0);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::IfNot(std::string_view parameter) {
  return Add(AnimatorConditionMode::IfNot, parameter, 0);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Greater(std::string_view parameter,
                                                                                      float threshold) {
  return Add(AnimatorConditionMode::Greater, parameter, threshold);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Less(std::string_view parameter,
                                                                                   float threshold) {
  return Add(AnimatorConditionMode::Less, parameter, threshold);
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Equals(std::string_view parameter,
                                                                                     int value) {
  // Thresholds are floats in every mode. Whole numbers up to 16777216 in size survive the cast
  // exactly; larger ones may be rounded.
  return Add(AnimatorConditionMode::Equals, parameter, static_cast<float>(value));
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::NotEqual(std::string_view parameter,
                                                                                       int value) {
  return Add(AnimatorConditionMode::NotEqual, parameter, static_cast<float>(value));
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::ExitTime(float normalizedTime) {
  // Written as a negated comparison so that NaN, for which >= is false, is refused too.
  if (!(normalizedTime >= 0)) Fail("Exit time must be >= 0");
  Get().hasExitTime = true;
  Get().exitTime = normalizedTime;
  return *this;
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::Duration(float seconds) {
  // A negative duration becomes 0 and is no error. NaN gives 0 as well with this argument order,
  // since std::max returns its first argument when the comparison is false.
  Get().duration = std::max(0.0f, seconds);
  return *this;
}
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::CanTransitionToSelf(bool can) {
  Get().canTransitionToSelf = can;
  return *this;
}

// ---------------------------------------------------------------- authoring

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  // The hash alone identifies a parameter, so two different names with the same hash count as
  // duplicates.
  int hash = StringToHash(name);
  if (parameterIndex_.count(hash)) Fail("Parameter \"" + name + "\" already exists");
  // Taken before the push_back below, this is the position the parameter is about to get.
  // Parameters are only appended, so the indices held by conditions stay right.
  parameterIndex_[hash] = static_cast<int>(parameters_.size());
  // Defaults are brought to the form of their type: 2.7 for an Int becomes 2, and 0.3 for a Bool
  // or Trigger becomes 1.
  if (type == AnimatorParameterType::Int) defaultValue = static_cast<float>(static_cast<int>(defaultValue));
  if (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger)
    defaultValue = defaultValue != 0 ? 1.0f : 0.0f;
  parameters_.push_back({std::move(name), hash, type, defaultValue});
}

// Returns the index that the other authoring calls take. Layers are only appended, so it stays
// good for the controller's life.
int AnimatorController::AddLayer(std::string name, float weight) {
  if (LayerIndex(name) >= 0) Fail("Layer \"" + name + "\" already exists");
  Layer l;
  l.name = std::move(name);
  l.weight = weight;
  layers_.push_back(std::move(l));
  return static_cast<int>(layers_.size()) - 1;
}

// The reference holds only until the next AddLayer, which may move the layers.
AnimatorController::Layer& AnimatorController::LayerAt(int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) Fail("No layer " + std::to_string(layer));
  return layers_[layer];
}

void AnimatorController::AddState(int layer, std::string name, float length, bool loop, float speed) {
  Layer& l = LayerAt(layer);
  // AddTransition reads this name as a source meaning any state, so a state called that could not
  // be told apart from it.
  if (name == AnyState) Fail("\"AnyState\" is reserved");
  // The negated form refuses NaN along with zero and negative lengths.
  if (!(length > 0)) Fail("State \"" + name + "\" needs a length > 0");
  int hash = StringToHash(name);
  // The lookup matches short names and full paths, so a name equal to an earlier state's
  // "Layer.State" path is refused too.
  if (StateIndex(layer, hash) >= 0) Fail("State \"" + name + "\" already exists in layer " + l.name);
  State s;
  s.nameHash = hash;
  // State "Run" in layer "Base" gets the hash of "Base.Run" here. Both hashes are taken before the
  // name is moved away below.
  s.fullPathHash = StringToHash(l.name + "." + name);
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  s.speed = speed;
  l.states.push_back(std::move(s));
  // Only the first state finds -1 here; later ones leave the default alone.
  if (l.defaultState < 0) l.defaultState = 0;
}

void AnimatorController::SetDefaultState(int layer, std::string_view state) {
  LayerAt(layer).defaultState = RequireState(layer, state);
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(int layer, std::string_view from,
                                                                        std::string_view to) {
  Layer& l = LayerAt(layer);
  Transition t;
  // Only the source may be AnyState. The target is looked up as a plain state name, and both
  // lookups come before the push_back, so an unknown name leaves the layer unchanged.
  t.from = from == AnyState ? -1 : RequireState(layer, from);
  t.to = RequireState(layer, to);
  int index = static_cast<int>(l.transitions.size());
  l.transitions.push_back(std::move(t));
  // The layer's list owns the transition; its index goes either to the any-state list or to the
  // source state's own list, so a reader can walk just those that apply.
  if (from == AnyState)
    l.anyStateTransitions.push_back(index);
  else
    l.states[l.transitions.back().from].transitions.push_back(index);
  return TransitionBuilder(*this, layer, index);
}

void AnimatorController::AddBehaviourPrototype(
    int layer, std::string_view state, std::unique_ptr<StateMachineBehaviour> proto,
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> copy) {
  int s = RequireState(layer, state);
  // The prototype is held by pointer, so it stays put when the vector grows, and the reference
  // AddBehaviour returned remains valid while the controller lives.
  layers_[layer].states[s].behaviours.push_back({std::move(proto), std::move(copy)});
}

void AnimatorController::AddEvent(int layer, std::string_view state, float normalizedTime, std::string function,
                                  std::string stringParameter) {
  AnimationEvent e;
  e.time = normalizedTime;
  e.functionName = std::move(function);
  e.stringParameter = std::move(stringParameter);
  AddEvent(layer, state, std::move(e));
}

void AnimatorController::AddEvent(int layer, std::string_view state, AnimationEvent event) {
  int s = RequireState(layer, state);
  // Both ends are allowed, and NaN fails the test.
  if (!(event.time >= 0 && event.time <= 1)) Fail("Event time must be within 0..1");
  auto& events = layers_[layer].states[s].events;
  // Keeps the list sorted without a later sort. Adding 0.5 to 0.2, 0.5, 0.8 puts it after the
  // existing 0.5, so events with equal times stay in the order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

// ---------------------------------------------------------------- reading

int AnimatorController::ParameterIndex(int hash) const {
  auto it = parameterIndex_.find(hash);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::LayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Accepts the hash of either "Run" or "Base.Run". A bad layer gives -1 here, whereas RequireState
// throws for it.
int AnimatorController::StateIndex(int layer, int nameHash) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameHash || states[i].fullPathHash == nameHash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::RequireState(int layer, std::string_view state) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) Fail("No layer " + std::to_string(layer));
  int s = StateIndex(layer, StringToHash(state));
  if (s < 0) Fail("No state \"" + std::string(state) + "\" in layer " + layers_[layer].name);
  return s;
}

int AnimatorController::RequireParameter(std::string_view name) const {
  int p = ParameterIndex(StringToHash(name));
  if (p < 0) Fail("No parameter \"" + std::string(name) + "\"");
  return p;
}

// ---------------------------------------------------------------- registry

bool AnimatorController::Register(std::string path, Builder builder) {
  Registry& r = Controllers();
  // Forgets the controller built by an earlier builder, so the next Load runs the new one. Holders
  // of the old controller keep it through their shared_ptr.
  r.built.erase(path);
  r.builders[std::move(path)] = std::move(builder);
  return true;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  Registry& r = Controllers();
  if (auto it = r.built.find(path); it != r.built.end()) return it->second;
  auto b = r.builders.find(path);
  if (b == r.builders.end()) {
    Log::Warning("No animator controller is registered at \"" + std::string(path) + "\"");
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>(std::string(path));
  // A controller is stored only after its builder has returned. When the builder throws, the
  // half-built one is discarded and the next Load tries again.
  try {
    b->second(*c);
  } catch (const std::exception& e) {
    Log::Exception(e, "AnimatorController " + std::string(path));
    return nullptr;
  }
  r.built.emplace(std::string(path), c);
  return c;
}

// ---------------------------------------------------------------- JSON

namespace {
AnimatorParameterType ParseParameterType(const std::string& s) {
  if (s == "Float") return AnimatorParameterType::Float;
  if (s == "Int") return AnimatorParameterType::Int;
  if (s == "Bool") return AnimatorParameterType::Bool;
  if (s == "Trigger") return AnimatorParameterType::Trigger;
  Fail("Unknown parameter type \"" + s + "\"");
}

void AddCondition(AnimatorController::TransitionBuilder& t, const nlohmann::json& c) {
  std::string mode = c.at("mode").get<std::string>();
  std::string p = c.at("parameter").get<std::string>();
  // Read for every mode, though If and IfNot ignore it. Equals and NotEqual cut it to a whole
  // number, so 2.7 is compared as 2.
  float v = c.value("threshold", 0.0f);
  if (mode == "If") t.If(p);
  else if (mode == "IfNot") t.IfNot(p);
  else if (mode == "Greater") t.Greater(p, v);
  else if (mode == "Less") t.Less(p, v);
  else if (mode == "Equals") t.Equals(p, static_cast<int>(v));
  else if (mode == "NotEqual") t.NotEqual(p, static_cast<int>(v));
  else Fail("Unknown condition mode \"" + mode + "\"");
}
}  // namespace

// The order matters: parameters come before layers, and in each layer states come before the
// default and the transitions, since later steps look up earlier names. A throw leaves what was
// already added in place, so a caller that catches it should discard the controller, as Load and
// FromJson do.
void AnimatorController::ReadJson(const nlohmann::json& data) {
  for (const auto& p : data.value("parameters", nlohmann::json::array()))
    AddParameter(p.at("name").get<std::string>(), ParseParameterType(p.at("type").get<std::string>()),
                 p.value("default", 0.0f));
  // Keys read with at() are required and throw when absent; those read with value() fall back to
  // the given default.
  for (const auto& l : data.at("layers")) {
    int li = AddLayer(l.at("name").get<std::string>(), l.value("weight", 1.0f));
    for (const auto& s : l.at("states")) {
      std::string sn = s.at("name").get<std::string>();
      AddState(li, sn, s.value("length", 1.0f), s.value("loop", true), s.value("speed", 1.0f));
      for (const auto& b : s.value("behaviours", nlohmann::json::array())) {
        std::string type = b.get<std::string>();
        auto proto = StateMachineBehaviour::Create(type);
        if (!proto) Fail("Unknown behaviour type \"" + type + "\"");
        // Data-made prototypes hold default values, so a fresh instance is their copy.
        AddBehaviourPrototype(li, sn, std::move(proto), [type](const StateMachineBehaviour&) {
          return StateMachineBehaviour::Create(type);
        });
      }
      for (const auto& e : s.value("events", nlohmann::json::array())) {
        AnimationEvent ev;
        ev.time = e.at("time").get<float>();
        ev.functionName = e.at("function").get<std::string>();
        ev.stringParameter = e.value("string", std::string());
        ev.floatParameter = e.value("float", 0.0f);
        ev.intParameter = e.value("int", 0);
        AddEvent(li, sn, std::move(ev));
      }
    }
    // Without this key the first state listed stays the default.
    if (l.contains("default")) SetDefaultState(li, l.at("default").get<std::string>());
    for (const auto& t : l.value("transitions", nlohmann::json::array())) {
      auto b = AddTransition(li, t.at("from").get<std::string>(), t.at("to").get<std::string>());
      for (const auto& cond : t.value("conditions", nlohmann::json::array())) AddCondition(b, cond);
      if (t.contains("exitTime")) b.ExitTime(t.at("exitTime").get<float>());
      b.Duration(t.value("duration", 0.0f));
      b.CanTransitionToSelf(t.value("canTransitionToSelf", false));
    }
  }
}

Result<std::shared_ptr<AnimatorController>> AnimatorController::FromJson(const nlohmann::json& data,
                                                                       std::string name) {
  auto c = std::make_shared<AnimatorController>(std::move(name));
  try {
    c->ReadJson(data);
  } catch (const std::exception& e) {
    return Error{0, std::string("Animator controller ") + (c->Name().empty() ? "" : "\"" + c->Name() + "\" ") +
                        "is invalid: " + e.what()};
  }
  return c;
}

Result<std::shared_ptr<AnimatorController>> AnimatorController::FromJsonText(std::string_view text,
                                                                           std::string name) {
  // With exceptions turned off, the parser reports bad text as a discarded value, which the next
  // line tests.
  nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
  if (data.is_discarded()) return Error{0, "Animator controller \"" + name + "\" is not valid JSON"};
  return FromJson(data, std::move(name));
}

}  // namespace engine
