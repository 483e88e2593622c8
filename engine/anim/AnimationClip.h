#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class GameObject;

// One animated float: an object ("" = the clip's own object, else a child path "a/b") and a property name.
struct AnimationClipCurve {
  std::string path;
  std::string property;
  AnimationCurve curve;
};

// Curves over `length` seconds, events in seconds; transform properties are built in, modules register others.
struct AnimationClip {
  std::string name;
  float length = 1;
  WrapMode wrap = WrapMode::Once;  // Once (Default), Loop, PingPong or ClampForever
  std::vector<AnimationClipCurve> curves;
  std::vector<AnimationEvent> events;

  void SetCurve(std::string path, std::string property, AnimationCurve curve);
  void AddEvent(AnimationEvent event);  // kept in time order

  // Writes every curve's value at `time` (seconds, already wrapped) to the objects under `root`.
  void Sample(GameObject& root, float time) const;

  using PropertySetter = std::function<void(GameObject& target, float value)>;
  static bool RegisterProperty(std::string name, PropertySetter setter);
  static bool HasProperty(std::string_view name);
};

}  // namespace engine
