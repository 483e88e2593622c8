/*
 * Interns names in one process-wide table under a mutex: a map leads from name to id, and a vector
 * indexed by id leads back.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {
struct Names {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  // Index 0 is occupied from the start, so the vector's size is the next free id and the first
  // name gets 1.
  std::vector<std::string> names{""};
};
Names& N() {
  static Names n;
  return n;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
  Names& n = N();
  std::lock_guard lock(n.mutex);
  auto [it, added] = n.ids.try_emplace(std::string(name), static_cast<int>(n.names.size()));
  if (added) n.names.emplace_back(name);
  return it->second;
}

std::string Shader::PropertyName(int id) {
  Names& n = N();
  std::lock_guard lock(n.mutex);
  return id > 0 && id < static_cast<int>(n.names.size()) ? n.names[id] : std::string();
}

}  // namespace engine
