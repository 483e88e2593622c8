#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace pruxa {

// Remote ';'-separated integer lists. Pieces that do not parse are skipped.
class RemoteIntList {
 public:
  // Each parsed n becomes n - offset (1 for lists of level numbers); nullopt when nothing parsed.
  static std::optional<std::vector<int>> Parse(std::string_view text, int offset);
  // Replaces `list` when `text` yields something, logging "Remote <what> Processed Successfully"; otherwise
  // keeps it, warning "Remote <what> Parsing Failed Using Default". Returns whether it replaced.
  static bool Apply(std::string_view text, int offset, std::vector<int>& list, std::string_view what);
};

}  // namespace pruxa
