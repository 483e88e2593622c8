#pragma once
#include <string>
#include <vector>

namespace pruxa {

// The opponents' names: the remote list when set, else the packed one; comma separated, kept as written.
class LeaderboardNameParser {
 public:
  static constexpr const char* PATH = "NameList/NameList";

  static const std::vector<std::string>& GetNameList();
  // Splits at ',' without trimming; empty pieces are names too.
  static std::vector<std::string> Split(const std::string& text);

 private:
  static inline std::vector<std::string> NameList;
};

}  // namespace pruxa
