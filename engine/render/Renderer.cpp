/*
 * Manages a renderer's material slots, each marked as shared or as owned, meaning a copy made
 * here. Reading through GetMaterial or Materials turns slots into owned copies, while the Shared
 * accessors hand out whatever the slots hold. An owned copy is destroyed when a setter replaces it
 * or when the renderer goes.
 */
#include "engine/render/Renderer.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer(const Renderer& other) : Component(other) {
  for (const Slot& s : other.slots_) slots_.push_back({s.material, false});
}

Renderer::~Renderer() { ReleaseInstances(); }

Material* Renderer::SharedMaterial() const { return slots_.empty() ? nullptr : slots_.front().material.Get(); }

void Renderer::SetSharedMaterial(AssetHandle<Material> m) {
  if (slots_.empty()) slots_.emplace_back();
  Slot& s = slots_.front();
  // The old copy must go before the slot is overwritten, since the slot is how this renderer finds
  // it.
  if (s.owned && s.material && !(s.material == m)) DestroyImmediate(*s.material.Get());
  s.material = std::move(m);
  s.owned = false;
}

std::vector<AssetHandle<Material>> Renderer::SharedMaterials() const {
  std::vector<AssetHandle<Material>> out;
  out.reserve(slots_.size());
  for (const Slot& s : slots_) out.push_back(s.material);
  return out;
}

void Renderer::SetSharedMaterials(std::vector<AssetHandle<Material>> materials) {
  // Copies of ours that the new array keeps stay ours; the others are destroyed.
  std::vector<Slot> next;
  next.reserve(materials.size());
  for (auto& m : materials) next.push_back({std::move(m), false});
  // Runs once the new list is complete, because a copy may have moved to another slot. Setting
  // owned copies {A, B} back as {B, C} marks the new first slot as owned and destroys only A.
  for (Slot& old : slots_) {
    if (!old.owned || !old.material) continue;
    bool kept = false;
    for (Slot& n : next)
      if (n.material == old.material) n.owned = kept = true;
    if (!kept) DestroyImmediate(*old.material.Get());
  }
  slots_ = std::move(next);
}

void Renderer::Instance(Slot& slot) {
  Material* source = slot.material.Get();
  // An owned slot is left alone, so repeated reads return the same copy and edits to it last.
  if (slot.owned || !source) return;
  auto copy = std::make_shared<Material>(*source);
  copy->SetName(source->Name() + " (Instance)");
  slot.material = std::move(copy);
  slot.owned = true;
}

Material* Renderer::GetMaterial() {
  if (slots_.empty()) return nullptr;
  Instance(slots_.front());
  return slots_.front().material.Get();
}

std::vector<AssetHandle<Material>> Renderer::Materials() {
  for (Slot& s : slots_) Instance(s);
  return SharedMaterials();
}

void Renderer::ReleaseInstances() {
  // Holders of a copy may keep its memory, but it reads as destroyed, as the renderer's own asset should.
  for (Slot& s : slots_)
    if (s.owned) {
      // Two slots can hold the same copy, so one already gone is skipped.
      if (Material* m = s.material.Get()) DestroyImmediate(*m);
      s.owned = false;
    }
}

void Renderer::OnEnable() { world().System<RenderSystem>().Add(*this); }
void Renderer::OnDisable() { world().System<RenderSystem>().Remove(*this); }
// The destructor calls this again; the cleared owned flags make that second run do nothing.
void Renderer::OnDestroy() { ReleaseInstances(); }

}  // namespace engine
