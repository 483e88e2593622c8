#include "game/content/QualityContent.h"

#include <memory>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/services/device/OptimizationMaterialComponent.h"
#include "game/services/device/OptimizationMeshComponent.h"
#include "game/services/device/OptimizationObjectGroupComponent.h"

namespace pruxa {

std::string LowCostMaterial(const std::string& path) {
  static std::set<std::string> registered;
  const std::string low = path + "Low";
  // The insert succeeds once per path; later calls return the name alone. "Materials/Step" becomes
  // "Materials/StepLow".
  if (registered.insert(path).second)
    engine::Resources::RegisterAsset<engine::Material>(low, [path]() -> std::unique_ptr<engine::Material> {
      const engine::Material* full = engine::Resources::Load<engine::Material>(path);
      // A source that does not load gives a default material instead of a null one.
      auto copy = full ? std::make_unique<engine::Material>(*full) : std::make_unique<engine::Material>();
      copy->SetName(copy->Name() + " Low");
      copy->SetShaderName("Unlit/Color");  // no lighting and no fog per pixel
      return copy;
    });
  return low;
}

void AddMaterialReduction(engine::GameObject& root, int level) {
  auto* component = root.AddComponent<OptimizationMaterialComponent>();
  component->OptimizationLevel = level;
  for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Material* material = renderer->SharedMaterial();
    if (!material || material->ShaderName() != "Standard") continue;
    const std::string path = "Materials/" + material->Name();
    // The path is guessed from the name, so the pointer check rejects a different material that
    // shares it.
    if (engine::Resources::Load<engine::Material>(path) != material) continue;
    component->MaterialDataList.push_back(
        {renderer, engine::Resources::Load<engine::Material>(LowCostMaterial(path))});
  }
}

void AddMeshReduction(engine::GameObject& root, int level) {
  auto* component = root.AddComponent<OptimizationMeshComponent>();
  component->OptimizationLevel = level;
  for (engine::MeshFilter* filter : root.GetComponentsInChildren<engine::MeshFilter>(true))
    if (engine::Mesh* coarse = engine::Mesh::CoarseOf(filter->SharedMesh())) component->MeshDataList.push_back({filter, coarse});
}

void AddGroupReduction(engine::GameObject& root, std::initializer_list<engine::GameObject*> targets, int level) {
  auto* component = root.AddComponent<OptimizationObjectGroupComponent>();
  component->OptimizationLevel = level;
  // Null targets are skipped, so a caller may pass optional parts.
  for (engine::GameObject* target : targets)
    if (target) component->TargetObjectGroups.emplace_back(target);
}

}  // namespace pruxa
