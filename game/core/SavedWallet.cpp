/*
 * Loads and saves a total, then announces it later.
 */
#include "game/core/SavedWallet.h"

#include "engine/tween/Tweens.h"
#include "game/core/VurnPrefAdapter.h"

namespace pruxa {

void SavedWallet::Load() { count_ = VurnPrefAdapter::GetInt(prefName_, 0); }

void SavedWallet::Save(float completeDelay) {
  VurnPrefAdapter::SetInt(prefName_, count_);
  VurnPrefAdapter::Save();
  // The callback holds the event and a copied total, not the wallet, so later changes do not alter
  // it.
  engine::StaticEvent<int>* changed = &changed_;
  const int count = count_;
  engine::Tweens::DelayedCall(completeDelay, [changed, count] { changed->Raise(count); }, true);
}

}  // namespace pruxa
