#pragma once
#include <vector>

namespace pruxa {

// The secret tap sequence on the settings switches that opens the debug console, when the remote setting
// allows listening for it. Expected sequence and switch are read once, when the gate is made.
class DebugConsoleUnlocker {
 public:
  DebugConsoleUnlocker();

  void Register(int index);
  void Reset() { combination_.clear(); }

  bool Listening() const { return listen_; }
  const std::vector<int>& CorrectCombination() const { return correctCombination_; }

 private:
  std::vector<int> combination_;
  std::vector<int> correctCombination_;
  bool listen_ = false;
};

}  // namespace pruxa
