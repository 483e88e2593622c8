#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// Legacy clip player: one clip at a time, scaled time; Once stops at the end, the other wraps play until Stop.
class Animation : public Component {
  ENGINE_TYPE(Animation)
 public:
  // The first clip added is the default one. Curves on unknown properties are warned about here.
  void AddClip(AnimationClip clip);
  const AnimationClip* GetClip(std::string_view name) const;
  void SetDefaultClip(std::string_view name);
  bool PlayAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

  // Restart the default (or named) clip from 0; false when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const;

  // The animator phase: time moves on, then the clip is sampled and crossed events fire.
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Index(std::string_view name) const;

  std::vector<AnimationClip> clips_;
  int default_ = -1;
  int current_ = -1;
  double time_ = 0;
  bool playing_ = false;
  bool inclusiveStart_ = true;
  bool playAutomatically_ = true;
  uint64_t epoch_ = 0;  // moves on with every Play and Stop, so events of an abandoned pass stop
  std::set<std::string> warnedEvents_;
};

}  // namespace engine
