#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class RenderTexture;

// The render state of one World: settings, the enabled cameras, lights and renderers (what a backend draws),
// and the active render texture. Headless nothing is drawn.
class RenderSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  // The current World's system (std::logic_error without a World, as object creation).
  static RenderSystem& Current();

  RenderSettingsValues& Settings() { return settings_; }
  int environmentUpdates = 0;

  // Enabled components on active objects, in enable order; entries gone meanwhile are skipped.
  std::vector<Camera*> Cameras() const;
  std::vector<Light*> Lights() const;
  std::vector<Renderer*> Renderers() const;

  RenderTexture* ActiveTexture() const;
  void SetActiveTexture(RenderTexture* texture);
  // What a read of the texture (null: the screen) finds headless: the background of the camera drawing there.
  Color ClearColorOf(const RenderTexture* texture) const;

  void Add(Camera& c);
  void Remove(Camera& c);
  void Add(Light& l);
  void Remove(Light& l);
  void Add(Renderer& r);
  void Remove(Renderer& r);

 private:
  template <class T>
  static void Drop(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == item; });
  }
  template <class T>
  static std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list)
      if (T* p = r.Get()) out.push_back(p);
    return out;
  }

  RenderSettingsValues settings_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Light>> lights_;
  std::vector<Ref<Renderer>> renderers_;
  Ref<RenderTexture> activeTexture_;
};

}  // namespace engine
