#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Script on an animator state; each animator copies the controller's prototype, and the copy keeps its fields.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}

  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  // Behaviour classes that JSON controllers may name. Returns true so it can initialise a static.
  template <class T>
  static bool RegisterType(std::string name) {
    return RegisterFactory(std::move(name), [] { return std::make_unique<T>(); });
  }
  static bool RegisterFactory(std::string name, Factory factory);
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);  // null when unknown
};

}  // namespace engine
