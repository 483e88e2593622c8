#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// Handle to a sequence: a timeline of tweens and callbacks played as one tween (Linear ease unless set).
// Items are added before it starts; a nested tween leaves the tween system and obeys only its sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

  Sequence& Append(const Tween& t);                // at the end
  Sequence& Join(const Tween& t);                  // at the previous item's start
  Sequence& Insert(float at, const Tween& t);      // at an absolute time
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);        // shifts every item
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  SequenceCore* Seq() const;
};

}  // namespace engine
