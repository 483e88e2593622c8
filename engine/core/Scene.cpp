/*
 * Builds a fresh list of a scene's roots, leaving out those awaiting destruction.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* g : roots_)
    if (!g->IsPendingDestroy()) out.push_back(g);
  return out;
}

}  // namespace engine
