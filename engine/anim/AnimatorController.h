#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Result.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A state machine asset, built once (builder or JSON) and shared read-only by the animators using it.
class AnimatorController {
 public:
  static constexpr std::string_view AnyState = "AnyState";

  struct Parameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // as a number for Int, nonzero for Bool
  };
  struct Condition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into Parameters()
    float threshold = 0;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = -1;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized
    float duration = 0;
    bool canTransitionToSelf = false;
  };
  struct Behaviour {
    std::unique_ptr<StateMachineBehaviour> prototype;
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> copy;
  };
  struct State {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    float length = 1;
    bool loop = true;
    float speed = 1;
    std::vector<Behaviour> behaviours;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<int> transitions;        // indices into the layer's transitions, in the order added
  };
  struct Layer {
    std::string name;
    float weight = 1;
    int defaultState = -1;  // the first state added unless set
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<int> anyStateTransitions;
  };

  // Chained set-up of the transition just added.
  class TransitionBuilder {
   public:
    TransitionBuilder& If(std::string_view parameter);
    TransitionBuilder& IfNot(std::string_view parameter);
    TransitionBuilder& Greater(std::string_view parameter, float threshold);
    TransitionBuilder& Less(std::string_view parameter, float threshold);
    TransitionBuilder& Equals(std::string_view parameter, int value);
    TransitionBuilder& NotEqual(std::string_view parameter, int value);
    TransitionBuilder& ExitTime(float normalizedTime);
    TransitionBuilder& Duration(float seconds);
    TransitionBuilder& CanTransitionToSelf(bool can = true);

   private:
    friend class AnimatorController;
    TransitionBuilder(AnimatorController& c, int layer, int index) : c_(c), layer_(layer), index_(index) {}
    TransitionBuilder& Add(AnimatorConditionMode mode, std::string_view parameter, float threshold);
    Transition& Get();
    AnimatorController& c_;
    int layer_, index_;
  };

  AnimatorController() = default;
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& Name() const { return name_; }

  // Authoring. Unknown layers, states or parameters and bad values throw ArgumentOutOfRange.
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  int AddLayer(std::string name, float weight = 1);
  void AddState(int layer, std::string name, float length = 1, bool loop = true, float speed = 1);
  void SetDefaultState(int layer, std::string_view state);
  TransitionBuilder AddTransition(int layer, std::string_view from, std::string_view to);
  template <class B, class... Args>
  B& AddBehaviour(int layer, std::string_view state, Args&&... args) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, B> && std::is_copy_constructible_v<B>);
    auto proto = std::make_unique<B>(std::forward<Args>(args)...);
    B& ref = *proto;
    AddBehaviourPrototype(layer, state, std::move(proto), [](const StateMachineBehaviour& p) {
      return std::unique_ptr<StateMachineBehaviour>(std::make_unique<B>(static_cast<const B&>(p)));
    });
    return ref;
  }
  void AddEvent(int layer, std::string_view state, float normalizedTime, std::string function,
                std::string stringParameter = {});
  void AddEvent(int layer, std::string_view state, AnimationEvent event);

  // Reading.
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  int ParameterIndex(int hash) const;  // -1 when unknown
  int LayerIndex(std::string_view name) const;
  int StateIndex(int layer, int nameHash) const;

  // Controllers by path: builders register at start-up; Load builds once and shares the result.
  using Builder = std::function<void(AnimatorController&)>;
  static bool Register(std::string path, Builder builder);
  static std::shared_ptr<const AnimatorController> Load(std::string_view path);  // null (and a warning) if unknown

  // Keys mirror the builder calls; behaviours are named by their registered type.
  static Result<std::shared_ptr<AnimatorController>> FromJson(const nlohmann::json& data, std::string name = {});
  // The same into this controller (a registered builder may read its data this way); throws on bad data.
  void ReadJson(const nlohmann::json& data);
  static Result<std::shared_ptr<AnimatorController>> FromJsonText(std::string_view text, std::string name = {});

 private:
  void AddBehaviourPrototype(int layer, std::string_view state, std::unique_ptr<StateMachineBehaviour> proto,
                             std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> copy);
  Layer& LayerAt(int layer);
  int RequireState(int layer, std::string_view state) const;
  int RequireParameter(std::string_view name) const;

  std::string name_;
  std::vector<Parameter> parameters_;
  std::unordered_map<int, int> parameterIndex_;
  std::vector<Layer> layers_;
};

}  // namespace engine
