#pragma once
#include <string>

namespace pruxa {

// A placed object's settings as a short-key JSON string: the map builder hands each placed object's string to
// its first saver; the authoring side writes it.
class ISaver {
 public:
  virtual ~ISaver() = default;
  virtual std::string GetData() = 0;
  virtual void LoadData(const std::string& data) = 0;
};

}  // namespace pruxa
