/*
 * Turns remote list text into integers and replaces a caller's list only when at least one entry
 * survives.
 */
#include "game/core/RemoteIntList.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"

namespace pruxa {

std::optional<std::vector<int>> RemoteIntList::Parse(std::string_view text, int offset) {
  std::vector<int> out;
  size_t start = 0;
  // The bound includes text.size(), so an empty text or one ending in ';' yields a last empty
  // piece, and substr stays valid there. With offset 1, "3;x;5" gives {2, 4}.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    if (auto n = engine::Culture::ParseInt(text.substr(start, end - start))) {
      // Widened first, because -2147483648 minus 1 would overflow an int.
      const int64_t shifted = int64_t{*n} - offset;
      // An entry that leaves int once shifted is out of range and skipped, as an unreadable one is.
      if (shifted >= INT32_MIN && shifted <= INT32_MAX) out.push_back(static_cast<int>(shifted));
    }
    start = end + 1;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

bool RemoteIntList::Apply(std::string_view text, int offset, std::vector<int>& list, std::string_view what) {
  if (auto parsed = Parse(text, offset)) {
    list = std::move(*parsed);
    engine::Log::Info("Remote " + std::string(what) + " Processed Successfully");
    return true;
  }
  engine::Log::Warning("Remote " + std::string(what) + " Parsing Failed Using Default");
  return false;
}

}  // namespace pruxa
