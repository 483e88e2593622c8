/*
 * Clips sit in a vector and are addressed by index, as default_ and current_. Play and Stop only
 * set state; Advance moves time_, folds it into the clip's range, samples the pose, then fires the
 * events passed on the way. time_ itself stays unwrapped, so crossings can be counted over several
 * loops. A Play or Stop made inside an event handler changes epoch_, which makes the running
 * Advance stop delivering.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
  for (const auto& c : clip.curves)
    if (!AnimationClip::HasProperty(c.property))
      Log::Warning("Clip \"" + clip.name + "\" animates unknown property \"" + c.property + "\"",
                   gameObject() ? gameObject()->Name() : "");
  int existing = Index(clip.name);
  if (existing >= 0) {
    // The slot is reused, so default_ and current_ still refer to the same name.
    clips_[existing] = std::move(clip);
    return;
  }
  clips_.push_back(std::move(clip));
  if (default_ < 0) default_ = 0;
}

int Animation::Index(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  int i = Index(name);
  return i < 0 ? nullptr : &clips_[i];
}

void Animation::SetDefaultClip(std::string_view name) {
  if (int i = Index(name); i >= 0) default_ = i;
}

bool Animation::Play() {
  if (default_ < 0) return false;
  return Play(clips_[default_].name);
}

bool Animation::Play(std::string_view name) {
  int i = Index(name);
  if (i < 0) {
    Log::Warning("The animation \"" + std::string(name) + "\" does not exist", gameObject()->Name());
    return false;
  }
  ++epoch_;
  current_ = i;
  time_ = 0;
  playing_ = true;
  inclusiveStart_ = true;
  return true;
}

void Animation::Stop() {
  ++epoch_;
  playing_ = false;
}

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ && current_ >= 0 && clips_[current_].name == name;
}

void Animation::Awake() { world().System<AnimatorSystem>().Add(*this); }

// After a disable this starts the default clip from 0, whichever clip was playing before.
void Animation::OnEnable() {
  if (playAutomatically_) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Advance(float dt) {
  if (!playing_ || current_ < 0) return;
  const AnimationClip& clip = clips_[current_];
  double len = clip.length > 0 ? clip.length : 0;
  double prev = time_;
  time_ += dt;
  bool repeat = clip.wrap == WrapMode::Loop || clip.wrap == WrapMode::PingPong;
  double t = std::min(time_, len);
  if (len > 0 && clip.wrap == WrapMode::Loop) {
    t = std::fmod(time_, len);
  } else if (len > 0 && clip.wrap == WrapMode::PingPong) {
    // With len 2, time 2.5 is on the way back: p is 2.5 and t is 4 - 2.5 = 1.5.
    double p = std::fmod(time_, 2 * len);
    t = p <= len ? p : 2 * len - p;
  }
  bool ended = !repeat && clip.wrap != WrapMode::ClampForever && time_ >= len;
  clip.Sample(*gameObject(), static_cast<float>(t));
  // Cleared before events fire, so a handler that calls Play is not undone.
  if (ended) playing_ = false;

  bool inclusive = inclusiveStart_;
  inclusiveStart_ = false;
  // Without repeat the window ends at len: a 2 s ClampForever clip going from 2.5 to 2.6 gets the
  // window 2.5 to 2, which counts no crossing.
  double to = repeat ? time_ : std::min(time_, len);
  uint64_t epoch = epoch_;
  // Copies: a handler may add clips or restart this one.
  std::vector<AnimationEvent> events = clip.events;
  for (const AnimationEvent& e : events) {
    int n = 0;
    if (clip.wrap == WrapMode::PingPong && len > 0) {
      // Each pass crosses the event once: forward at e, backward at 2 len - e.
      double back = 2 * len - e.time;
      n = EventCrossings(prev, to, e.time, 2 * len, true, inclusive);
      // An event at len is met once per round trip, and one at 0 has back equal to the period,
      // already counted as its next occurrence.
      if (back != e.time && back < 2 * len) n += EventCrossings(prev, to, back, 2 * len, true, inclusive);
    } else {
      n = EventCrossings(prev, to, e.time, len, repeat, inclusive);
    }
    for (int k = 0; k < n; ++k)
      if (!DeliverAnimationEvent(*this, e, warnedEvents_) || epoch_ != epoch) return;
  }
}

}  // namespace engine
