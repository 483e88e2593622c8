#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace pruxa {

// Which levels carry an offer: the listed ones, then every `loop`-th level from `loopStart`.
class OfferLevelController {
 public:
  OfferLevelController(std::vector<int> customLevels, int loopStart, int loop)
      : _customLevels(std::move(customLevels)), _loopStartLevel(loopStart), _loopLevelCount(loop) {}

  bool IsOfferLevel(int level) const {
    int index = 0;
    return IsOfferLevel(level, index);
  }
  // `offerIndex`: the position among all offers so far.
  bool IsOfferLevel(int level, int& offerIndex) const;

 private:
  std::vector<int> _customLevels;
  int _loopStartLevel;
  int _loopLevelCount;
};

}  // namespace pruxa
