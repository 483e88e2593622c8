#pragma once

#include <string>
#include <string_view>

namespace engine {

// Material property names interned to ids, so hot code can set a property without hashing its name each time.
class Shader {
 public:
  // The same id for the same name for the whole process; ids start at 1.
  static int PropertyToID(std::string_view name);
  // Empty for an id no name was interned for.
  static std::string PropertyName(int id);
};

}  // namespace engine
