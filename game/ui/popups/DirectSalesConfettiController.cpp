/*
 * Picks a gradient for a campaign type from a colour asset and sets it as the start colour of a
 * spawner's particle effect. The choice falls back to the None entry, and a missing asset, entry,
 * particle or effect leaves the confetti unchanged.
 */
#include "game/ui/popups/DirectSalesConfettiController.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "game/core/GameManager.h"

namespace pruxa {

void DirectSalesConfettiController::Awake() { engine::Resources::RegisterDataType<DirectSalesConfettiColorHolder>(); }

void DirectSalesConfettiController::Initialize(pruxa::DSType dsType, ParticleSpawner& confetti) {
  const DirectSalesConfettiColorHolder* holder = GradientColorHolder.Get();
  if (!holder) return;
  const GameManager* game = GameManager::Instance.Get();
  // Challenge levels and the endless mode skip the campaign match, so they get the None entry
  // whatever type is passed.
  const bool excluded = game && (game->IsChallengeLevel() || game->IsEndlessMode());
  const DSConfettiColor* chosen = nullptr;
  const DSConfettiColor* none = nullptr;
  for (const DSConfettiColor& entry : holder->GradientColorList) {
    // The first entry of a type wins; later duplicates are ignored.
    if (!chosen && !excluded && entry.DSType == dsType) chosen = &entry;
    if (!none && entry.DSType == pruxa::DSType::None) none = &entry;
  }
  if (!chosen) chosen = none;
  // A list without a None entry leaves the confetti as it is.
  if (!chosen) return;
  // The particle must already be spawned, since the colour goes to that instance and not to the
  // spawner.
  engine::GameObject* particle = confetti.GetParticle();
  engine::ParticleSystem* effect = particle ? particle->GetComponent<engine::ParticleSystem>() : nullptr;
  if (effect) effect->Main().startColor = engine::MinMaxGradient(chosen->GradientColor);
}

}  // namespace pruxa
