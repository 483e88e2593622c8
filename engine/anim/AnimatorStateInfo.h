#pragma once
#include <string_view>

namespace engine {

// 32-bit FNV-1a of the name's bytes: parameter and state ids.
int StringToHash(std::string_view name);

// The state a layer is in, as behaviours and game code see it.
struct AnimatorStateInfo {
  int nameHash = 0;
  int fullPathHash = 0;  // "Layer.State"
  float normalizedTime = 0;  // whole part = completed loops
  float length = 0;          // seconds
  float speed = 1;
  bool loop = false;

  // The state's short name or its "Layer.State" path.
  bool IsName(std::string_view name) const {
    int h = StringToHash(name);
    return h == nameHash || h == fullPathHash;
  }
};

}  // namespace engine
