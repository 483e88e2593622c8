#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine::test {

// Callbacks in the order they ran, as "State.Hook", "late", "event:Name"...
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

// Records its state's callbacks and counts its own entries.
class TraceBehaviour : public StateMachineBehaviour {
 public:
  explicit TraceBehaviour(std::string state = "") : state_(std::move(state)) {}
  int entries = 0, updates = 0, exits = 0;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
    ++entries;
    Trace().push_back(state_ + ".Enter");
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
    ++updates;
    Trace().push_back(state_ + ".Update");
  }
  void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
    ++exits;
    Trace().push_back(state_ + ".Exit");
  }

 private:
  std::string state_;
};

// Marks the end of the script phases in the trace.
class LateMarker : public Component {
 public:
  void LateUpdate() override { Trace().push_back("late"); }
};

// Answers animation events, recording each.
class EventSink : public Component {
 public:
  std::vector<std::string> received;
  bool handles = true;
  bool OnAnimationEvent(const AnimationEvent& e) override {
    received.push_back(e.functionName);
    Trace().push_back("event:" + e.functionName);
    return handles;
  }
};

}  // namespace engine::test
