#include "game/core/GemManager.h"

#include "engine/tween/Tweens.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

namespace {
constexpr const char* kGemPref = "Gem";
constexpr const char* kInitialPref = "InitialGemCollected";
}  // namespace

int GemManager::GetGemCount() { return VurnPrefAdapter::GetInt(kGemPref, 0); }

void GemManager::AddGem(int count, float completeDelay) {
  const int total = GetGemCount() + count;
  VurnPrefAdapter::SetInt(kGemPref, total);
  engine::Tweens::DelayedCall(completeDelay, [total] { OnGemChanged.Raise(total); }, true);
}

void InitialGemAdder::CheckInitialGem() {
  if (VurnPrefAdapter::GetInt(kInitialPref, 0) == 1) return;
  const int amount =
      static_cast<int>(RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::INITIAL_GEM_AMOUNT, 0.0f, false));
  if (amount <= 0) return;
  GemManager::AddGem(amount, 0);
  VurnPrefAdapter::SetInt(kInitialPref, 1);
  VurnPrefAdapter::Save();
}

}  // namespace pruxa
