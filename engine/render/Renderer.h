#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Material.h"

namespace engine {

// Base of everything drawn with materials. Shared materials are used as they are (recolouring one recolours
// every user); GetMaterial()/Materials() first replace them with this renderer's own copies, named
// "<name> (Instance)", which die with the renderer.
class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares the source's materials; the source's own copies are shared materials to the copy.
  Renderer(const Renderer& other);
  ~Renderer() override;

  Material* SharedMaterial() const;  // null when there is none (or it is gone)
  void SetSharedMaterial(AssetHandle<Material> m);
  // Arrays are copies: change an entry, then set the array back.
  std::vector<AssetHandle<Material>> SharedMaterials() const;
  void SetSharedMaterials(std::vector<AssetHandle<Material>> materials);

  // This renderer's copy of its first material (made on first access); null when it has none.
  Material* GetMaterial();
  // Copies of every slot, made on first access.
  std::vector<AssetHandle<Material>> Materials();
  void SetMaterial(AssetHandle<Material> m) { SetSharedMaterial(std::move(m)); }
  void SetMaterials(std::vector<AssetHandle<Material>> materials) { SetSharedMaterials(std::move(materials)); }
  // Whether slot i holds this renderer's own copy.
  bool HasInstance(size_t i) const { return i < slots_.size() && slots_[i].owned; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Slot {
    AssetHandle<Material> material;
    bool owned = false;
  };
  void Instance(Slot& slot);
  void ReleaseInstances();

  std::vector<Slot> slots_;
};

}  // namespace engine
