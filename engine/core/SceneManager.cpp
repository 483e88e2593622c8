/*
 * Maps build indices to scene names and builder functions, and turns load requests into calls on
 * the current World. The lookups log an unknown scene and return null, which the load helpers pass
 * on as false or a null operation. A plain load is handed to the World at once, while an
 * asynchronous one joins a World system that advances it at each frame begin.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {
namespace {

struct Entry {
  std::string name;
  std::function<void()> builder;
};

// Constructed on first use, so a registration made during static initialisation finds the map
// ready.
std::map<int, Entry>& Registry() {
  static std::map<int, Entry> scenes;
  return scenes;
}

const std::pair<const int, Entry>* FindByIndex(int index) {
  auto it = Registry().find(index);
  if (it == Registry().end()) {
    Log::Error("Scene index is not registered: " + std::to_string(index));
    return nullptr;
  }
  return &*it;
}

// The map is ordered by index, so when two scenes share a name the lower build index wins.
const std::pair<const int, Entry>* FindByName(std::string_view name) {
  for (auto& e : Registry())
    if (e.second.name == name) return &e;
  Log::Error("Scene is not registered: " + std::string(name));
  return nullptr;
}

World& CurrentWorld() {
  World* w = World::Current();
  if (!w) throw std::logic_error("No World to load a scene in");
  return *w;
}

// The world's asynchronous loads, moved on at each frame begin.
class SceneLoads : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Add(std::shared_ptr<AsyncOperation> op) { loads_.push_back({std::move(op), world().Time().frameCount}); }

  void FrameBegin() override {
    // Passes the operation's age in frames: requested in frame 10, it gets 2 in frame 12.
    for (auto& l : loads_) l.op->Advance(static_cast<int>(world().Time().frameCount - l.requestFrame));
    // Runs after the advance, so an operation that requests activation in this pass is dropped in
    // the same frame.
    std::erase_if(loads_, [](const Load& l) { return l.op->ActivationRequested(); });
  }

 private:
  struct Load {
    std::shared_ptr<AsyncOperation> op;
    decltype(TimeState::frameCount) requestFrame;
  };
  std::vector<Load> loads_;
};

bool Load(const std::pair<const int, Entry>* scene) {
  if (!scene) return false;
  CurrentWorld().RequestSceneLoad(scene->second.name, scene->first, scene->second.builder);
  return true;
}

std::shared_ptr<AsyncOperation> LoadAsync(const std::pair<const int, Entry>* scene) {
  if (!scene) return nullptr;
  World& w = CurrentWorld();
  auto op = std::make_shared<AsyncOperation>(w, scene->second.name, scene->first, scene->second.builder);
  w.System<SceneLoads>().Add(op);
  return op;
}

}  // namespace

void SceneManager::Register(int buildIndex, std::string name, std::function<void()> builder) {
  // Registering an index again replaces its name and builder.
  Registry()[buildIndex] = Entry{std::move(name), std::move(builder)};
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

bool SceneManager::LoadScene(int buildIndex) { return Load(FindByIndex(buildIndex)); }
bool SceneManager::LoadScene(std::string_view name) { return Load(FindByName(name)); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) { return LoadAsync(FindByIndex(buildIndex)); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return LoadAsync(FindByName(name));
}

bool SceneManager::ReloadActiveScene() { return LoadScene(GetActiveScene().BuildIndex()); }

Scene& SceneManager::GetActiveScene() { return CurrentWorld().ActiveScene(); }

}  // namespace engine
