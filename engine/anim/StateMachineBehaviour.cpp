/*
 * Keeps a process-wide table from type name to factory, made on first use so that static
 * initialisers can register; a repeated name replaces the earlier factory, and Create calls the
 * one found.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
  static std::map<std::string, StateMachineBehaviour::Factory> f;
  return f;
}
}  // namespace

bool StateMachineBehaviour::RegisterFactory(std::string name, Factory factory) {
  Factories()[std::move(name)] = std::move(factory);
  return true;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

}  // namespace engine
