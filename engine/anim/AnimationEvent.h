#pragma once
#include <set>
#include <string>

#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Component;

// Raised when a state's (normalized) or a clip's (seconds) time crosses `time`; receivers match functionName.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  // Filled in when raised by an animator.
  AnimatorStateInfo animatorStateInfo;
  int layer = -1;
};

// To the source object's enabled components in order; false once a handler destroyed or disabled the source.
bool DeliverAnimationEvent(Component& source, const AnimationEvent& event, std::set<std::string>& warned);

// Occurrences of `at` (every `period` when `repeat`) within (from, to], or [from, to] when `inclusive`.
int EventCrossings(double from, double to, double at, double period, bool repeat, bool inclusive);

}  // namespace engine
