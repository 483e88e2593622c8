/*
 * Counts how many classes register each bare type name, so that CheckUnique can stop the program
 * when two share one.
 */
#include "engine/core/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {
std::map<std::string, int>& Counts() {
  // Created on first use, because registrations run from static initializers in other translation
  // units, whose order is unspecified.
  static std::map<std::string, int> counts;
  return counts;
}
}  // namespace

bool TypeRegistry::Register(const char* name) {
  ++Counts()[name];
  return true;
}

std::vector<std::string> TypeRegistry::Duplicates() {
  std::vector<std::string> out;
  for (auto& [name, n] : Counts())
    if (n > 1) out.push_back(name);
  return out;
}

void TypeRegistry::CheckUnique() {
  auto dups = Duplicates();
  if (dups.empty()) return;
  for (auto& d : dups) std::fprintf(stderr, "Two classes share the type name \"%s\"\n", d.c_str());
  std::abort();
}

}  // namespace engine
