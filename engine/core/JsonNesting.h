#pragma once
#include <string_view>

namespace engine {

// The deepest nesting any JSON taken from outside may have: the parsed tree is walked recursively (dumped,
// copied, read into records), so a document nested tens of thousands deep would overflow the stack.
inline constexpr int kMaxJsonNesting = 256;

// True when no object or list in `text` is nested deeper than `maxDepth`; a scan of the text, before parsing.
bool JsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonNesting);

}  // namespace engine
