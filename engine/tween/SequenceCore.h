#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of nested tweens and callbacks, played as one tween on sequence time.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Places `t` at `at` seconds; false (with a warning) when it cannot be nested.
  bool Insert(double at, const std::shared_ptr<TweenCore>& t);
  void InsertCallback(double at, Callback fn);
  void Extend(double by) { duration = static_cast<float>(duration + by); }
  void Shift(double by);
  double Length() const { return duration; }
  double LastStart() const { return lastStart_; }
  bool Frozen() const;  // started or dead: no more items

  void RewindNested() override;

 protected:
  void Show(int64_t loop, float f, bool forward) override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenCore> tween;
    Callback callback;
  };
  void Seek(double inner, bool forward);
  void RewindItems();

  std::vector<Item> items_;
  double lastStart_ = 0;
  double innerPrev_ = -1;  // below 0: before the start, so items at 0 are reached
  int64_t shownLoop_ = 0;
};

}  // namespace engine
