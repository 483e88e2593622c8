/*
 * Turns the remote pet setting into an offer order and a level schedule, and reconciles that order
 * with the two saved lists. Initialize has to run first: parsing fills remoteOrder_, which
 * CheckNewRemotes then compares with the saved reference and live orders to settle PetIdList. From
 * then on PassItem and UpdateList change PetIdList and save it as the live order.
 */
#include "game/gameplay/pet/PetOfferDataStore.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/JsonHelper.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"

namespace pruxa {

namespace {

// Empty pieces are kept: "a,,b" gives three parts and an empty text gives one empty part, so
// callers can rely on at least one entry.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The whole trimmed text has to be a number that fits an int: " 12 " reads as 12, while "12x"
// fails. The plus sign is removed by hand because from_chars does not accept one. On failure value
// may still have been written, as "12x" leaves 12 in it, so use it only after true.
bool ParseInt(std::string_view text, int& value) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::vector<int> ParseInts(std::string_view text) {
  std::vector<int> values;
  for (std::string_view entry : Split(text, ','))
    if (int v = 0; ParseInt(entry, v)) values.push_back(v);
  return values;
}

std::vector<ItemId> ReadOrder(const char* key) {
  return JsonHelper::FromJson<ItemId>(engine::PlayerPrefs::GetString(key, JsonHelper::EmptyJson));
}

void WriteOrder(const char* key, const std::vector<ItemId>& list) {
  engine::PlayerPrefs::SetString(key, JsonHelper::ToJson(list));
  engine::PlayerPrefs::Save();
}

bool Contains(const std::vector<ItemId>& list, ItemId id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

std::vector<ItemId> PetOfferDataStore::ParseIdData(std::string_view text) {
  std::vector<ItemId> ids;
  for (int v : ParseInts(text)) ids.push_back(static_cast<ItemId>(v));
  return ids;
}

std::vector<int> PetOfferDataStore::ParseCustomLevelData(std::string_view text) { return ParseInts(text); }

// The outputs are written only once both numbers have read, so a failure leaves the caller's
// values as they were. Entries after the second are ignored.
bool PetOfferDataStore::ParseLoopedLevelData(std::string_view text, int& loopStart, int& loopLength) {
  const std::vector<std::string_view> entries = Split(text, ',');
  int start = 0, length = 0;
  if (entries.size() < 2 || !ParseInt(entries[0], start) || !ParseInt(entries[1], length)) return false;
  loopStart = start;
  loopLength = length;
  return true;
}

void PetOfferDataStore::Initialize() {
  InitializeOfferData();
  CheckNewRemotes();
}

// All checks come before the first assignment, so a refused value leaves the earlier order and
// schedule untouched.
bool PetOfferDataStore::Parse(std::string_view value) {
  const std::vector<std::string_view> parts = Split(value, ';');
  int loopStart = 0, loopLength = 0;
  if (parts.size() != 3 || !ParseLoopedLevelData(parts[2], loopStart, loopLength)) return false;
  remoteOrder_ = ParseIdData(parts[0]);
  OfferLevels = OfferLevelController(ParseCustomLevelData(parts[1]), loopStart, loopLength);
  return true;
}

void PetOfferDataStore::InitializeOfferData() {
  std::string value = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::PET_UNLOCK_ORDER,
                                                                           DefaultOfferOrder, true);
  // An empty or malformed setting falls back to the built-in one, which reads as five pet ids, the
  // custom levels 7, 17, 27 and 37, and a loop start of 47 with length 10.
  if (value.empty() || !Parse(value)) Parse(DefaultOfferOrder);
  PetIdList = remoteOrder_;
}

bool PetOfferDataStore::CheckNewRemotes() {
  const std::vector<ItemId>& remote = remoteOrder_;
  const std::vector<ItemId> reference = GetDefaultPetIdOrder();
  const std::vector<ItemId> live = GetLivePetOrder();
  // The setting has not changed since it was last taken over, so the player's own saved rotation
  // stands.
  if (remote.empty() || remote == reference) {
    PetIdList = live;
    return false;
  }
  // Nothing was rotated or dropped since the last takeover, so the new order can replace the old
  // one whole. With neither list saved yet, both read the same default and also land here.
  if (reference == live) {
    PetIdList = remote;
    SetDefaultPetIdOrder(remote);
    SetLivePetOrder(remote);
    return true;
  }
  // Merging keeps the player's rotation. With reference 1,2,3, live 2,3,1 and remote 1,3,4, the
  // new 4 is appended and the withdrawn 2 removed, leaving 3,1,4. An id that is in the reference
  // but no longer in the live order was dropped earlier and is not added back.
  std::vector<ItemId> merged = live;
  for (ItemId id : remote)
    if (!Contains(reference, id) && !Contains(merged, id)) merged.push_back(id);
  // Walking backwards keeps the indexes still to be visited valid after an erase.
  for (size_t i = merged.size(); i-- > 0;)
    if (!Contains(remote, merged[i])) merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
  PetIdList = merged;
  SetLivePetOrder(merged);
  // The remote order becomes the reference, so an unchanged setting leaves the rotation alone next time.
  SetDefaultPetIdOrder(remote);
  return true;
}

std::vector<ItemId> PetOfferDataStore::GetLivePetOrder() { return ReadOrder(LiveOrder); }
std::vector<ItemId> PetOfferDataStore::GetDefaultPetIdOrder() { return ReadOrder(DefaultOrder); }
void PetOfferDataStore::SetLivePetOrder(const std::vector<ItemId>& list) { WriteOrder(LiveOrder, list); }
void PetOfferDataStore::SetDefaultPetIdOrder(const std::vector<ItemId>& list) { WriteOrder(DefaultOrder, list); }

// An order of 1,2,3 becomes 2,3,1. The empty check is needed because begin() + 1 would lie past
// the end.
void PetOfferDataStore::PassItem() {
  if (!PetIdList.empty()) std::rotate(PetIdList.begin(), PetIdList.begin() + 1, PetIdList.end());
  SetLivePetOrder(PetIdList);
}

// Removals last beyond this session because the shortened list is saved.
void PetOfferDataStore::UpdateList() {
  InventoryManager* inventory = InventoryManager::Instance.Get();
  for (size_t i = PetIdList.size(); i-- > 0;) {
    const ItemSerializable* item = inventory ? inventory->GetItem(PetIdList[i]) : nullptr;
    if (!item || !item->IsItemLocked()) PetIdList.erase(PetIdList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  SetLivePetOrder(PetIdList);
}

}  // namespace pruxa
