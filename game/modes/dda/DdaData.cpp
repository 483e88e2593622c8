/*
 * Builds a sample configuration of three segments measured by fail count.
 */
#include "game/modes/dda/DdaData.h"

#include <numeric>

namespace pruxa {

DdaData DdaData::GenerateData() {
  // Both ends are included: 1 to 15 gives 15 numbers.
  auto range = [](int from, int to) {
    std::vector<int> out(static_cast<size_t>(to - from + 1));
    std::iota(out.begin(), out.end(), from);
    return out;
  };
  // Levels 1 to 10 followed by the tail, so five tail levels make 15 in total.
  auto withTail = [&](std::vector<int> tail) {
    std::vector<int> out = range(1, 10);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
  };
  DdaData data;
  data.systemEnable = false;
  data.startLevel = 10;
  data.type = DdaType::FailCount;
  data.segmentList = {{"FailCount_S1", 0.3f, range(1, 15)},
                      {"FailCount_S2", 0.5f, withTail({100, 101, 103, 104, 105})},
                      {"FailCount_S3", 0.5f, withTail({200, 201, 203, 204, 205})}};
  return data;
}

}  // namespace pruxa
