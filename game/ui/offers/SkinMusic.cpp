/*
 * Walks a pack's items in order and hands the sound over to the first skin that carries a track,
 * stopping what is playing before the new track starts.
 */
#include "game/ui/offers/SkinMusic.h"

#include "game/core/GameManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/services/SoundManager.h"

namespace pruxa {

AudioType PlaySkinMusic(const std::vector<ItemId>& items) {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return AudioType::None;
  for (ItemId id : items) {
    const ItemSerializable* item = inventory->GetItem(id);
    if (!item || item->GetItemType() != ItemType::SKIN || item->GetMusicId() == AudioType::None) continue;
    // Either manager may be absent; the track id is returned all the same, so the result names the
    // track chosen and does not prove that it plays.
    if (GameManager* game = GameManager::Instance.Get()) {
      game->StopInGameMusic();
      game->StopAmbiance();
      game->IsMenuSoundClosed = true;
    }
    if (SoundManager* sound = SoundManager::Instance.Get()) {
      sound->StopIngameMusic();
      sound->PlaySound(item->GetMusicId());
    }
    return item->GetMusicId();
  }
  return AudioType::None;
}

}  // namespace pruxa
