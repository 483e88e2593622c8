#pragma once
#include "engine/core/Event.h"
#include "engine/math/SaturatingInt.h"

namespace pruxa {

// A currency total kept in one preference: every change is saved and flushed at once, and the new total is
// announced after a delay of real time.
class SavedWallet {
 public:
  SavedWallet(const char* prefName, engine::StaticEvent<int>& changed) : prefName_(prefName), changed_(changed) {}

  void Load();
  void Add(int amount, float completeDelay) {
    count_ = engine::SaturatingAdd(count_, amount);
    Save(completeDelay);
  }
  void Save(float completeDelay);
  int Count() const { return count_; }

 private:
  const char* prefName_;
  engine::StaticEvent<int>& changed_;
  int count_ = 0;
};

}  // namespace pruxa
