/*
 * Counts open brackets outside strings in one pass, without recursion, stopping at the first too
 * deep.
 */
#include "engine/core/JsonNesting.h"

namespace engine {

bool JsonNestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // An escaped quote is skipped here, so it cannot end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  // Malformed or unclosed text passes too; only depth is judged.
  return true;
}

}  // namespace engine
