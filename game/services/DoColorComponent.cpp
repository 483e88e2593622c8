/*
 * Starts a colour tween on one material chosen by index, from its current colour to the configured
 * one. Without a renderer or material nothing starts.
 */
#include "game/services/DoColorComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace pruxa {

void DoColorComponent::StartColorTween() {
  engine::MeshRenderer* renderer = MeshRenderer.Get();
  if (!renderer) return;
  auto materials = renderer->Materials();
  // With two materials, indexes 0 and 1 pass; 2 or -1 is logged and ignored.
  if (MaterialIndex < 0 || static_cast<size_t>(MaterialIndex) >= materials.size()) {
    engine::Log::Error("DoColorComponent: no material at index " + std::to_string(MaterialIndex), gameObject()->Name());
    return;
  }
  engine::Material* m = materials[static_cast<size_t>(MaterialIndex)].Get();
  if (!m) return;
  // The tween's functions hold this reference, not the raw pointer, so they can tell when the
  // material is gone and skip the write.
  engine::Ref<engine::Material> ref(m);
  engine::Tweens::To<engine::Color>(
      [ref] { return ref.Get() ? ref->GetColor() : engine::Color(); },
      [ref](engine::Color c) {
        if (engine::Material* mat = ref.Get()) mat->SetColor(c);
      },
      Color, Time)
      .SetEase(Ease)
      .SetTarget(*m);
}

}  // namespace pruxa
