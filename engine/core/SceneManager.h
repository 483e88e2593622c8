#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes by build index and name. A load acts at the end of the frame: the old scene's objects (all but the
// persistent ones) are torn down, the new scene is built with every Awake/OnEnable, Start comes next frame.
// Registrations are program content: they survive Statics::ResetAll.
class SceneManager {
 public:
  static void Register(int buildIndex, std::string name, std::function<void()> builder);
  static int SceneCountInBuildSettings();

  // False, with an error, for a scene that was never registered.
  static bool LoadScene(int buildIndex);
  static bool LoadScene(std::string_view name);
  // Null, with an error, for a scene that was never registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static bool ReloadActiveScene();

  static Scene& GetActiveScene();
};

}  // namespace engine
