/*
 * Waits for a level start, then places the scenery of the running campaign once. Initialize goes
 * through the holders of that campaign: a ready scene object is simply switched on, otherwise
 * GetEnvironment picks an environment by level, its template is placed under this object and
 * SetEnvironment applies fog and sky.
 */
#include "game/economy/directsales/DSEnvironmentController.h"

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"

namespace pruxa {

void DSEnvironmentController::Awake() { engine::Resources::RegisterDataType<DSEnvironmentSo>(); }

void DSEnvironmentController::OnEnable() {
  // Cleared first, so enabling the object again does not subscribe it twice.
  subscriptions_.Clear();
  subscriptions_.Add(GameManager::OnLevelInitialized, [this] { Initialize(); });
}

void DSEnvironmentController::Initialize() {
  if (isInitialized) return;
  // Set before the search, so a level start that places nothing is not retried later.
  isInitialized = true;
  const DSType campaign = GameConstants::DIRECT_SALES_TYPE();
  GameManager* game = GameManager::Instance.Get();
  const int level = game ? game->GetLevelPlusOne() : 1;
  for (const DirectSalesParentHolder& holder : EnvironmentList) {
    if (holder.DSType != campaign) continue;
    if (holder.MainObj) {
      holder.MainObj->SetActive(true);
      return;
    }
    const DSEnvironmentSo* set = holder.DSEnvironmentSo.Get();
    const DSEnvironmentSo::Environment* environment = set ? GetEnvironment(*set, level) : nullptr;
    if (!environment) continue;
    if (const auto* tpl = engine::Resources::Load<engine::Template>(environment->Template)) {
      engine::GameObject* placed = engine::Instantiate(*tpl, transform());
      placed->transform()->SetLocalScale(engine::Vector3::One());
    }
    SetEnvironment(*environment);
  }
}

const DSEnvironmentSo::Environment* DSEnvironmentController::GetEnvironment(const DSEnvironmentSo& set, int levelPlusOne) {
  const int count = static_cast<int>(set.Environments.size());
  if (count == 0) return nullptr;  // a set without scenery places nothing
  // Bands repeat after the last one. With 3 environments and a gap of 10 the span is 30: level 10
  // gives 10 and the second environment, level 35 gives 5 and the first. Widening to long long
  // keeps the product from overflowing.
  const long long span = static_cast<long long>(count) * set.LevelGap;
  // A zero gap would make the remainder divide by zero, so the level is used as it is.
  const long long r = span == 0 ? levelPlusOne : levelPlusOne % span;
  for (int i = 0; i < count; ++i)
    if (r < static_cast<long long>(i + 1) * set.LevelGap) return &set.Environments[static_cast<size_t>(i)];
  return &set.Environments[0];
}

void DSEnvironmentController::SetEnvironment(const DSEnvironmentSo::Environment& environment) {
  engine::RenderSettings::SetFogColor(environment.FogColor);
  if (EnvironmentSet* sky = environment.SkyBoxMaterial.Get())
    engine::RenderSettings::SetSkybox(sky->GetSkyboxMaterial());
}

}  // namespace pruxa
