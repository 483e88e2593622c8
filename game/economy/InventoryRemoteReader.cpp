/*
 * Produces the item and model catalogue that the inventory is built from, and makes it agree with
 * the local definitions. ReadAndValidate first copies item types and owning models into shared
 * tables, then reads the remote catalogue or, failing that, the local one. It then applies the
 * exclude lists, drops skins whose owner does not claim them, and finally cleans the models' skin
 * lists. The two middle passes and the last one depend on that order, and the skin passes also
 * need the tables filled.
 */
#include "game/economy/InventoryRemoteReader.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/JsonUtility.h"
#include "engine/text/Format.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

namespace {
// ReadAndValidate refills these tables, and they stay in place afterwards, so the two lookups
// below answer from the latest definitions it was given.
struct Tables {
  std::map<ItemId, ItemType> itemTypes;
  std::map<ItemId, ModelId> owners;
};
Tables g;
engine::StaticReset reset([] { g = Tables(); });

void Error(const std::string& message) { engine::Log::Error(InventoryRemoteReader::kTag + message); }
void Info(const std::string& message) { engine::Log::Info(InventoryRemoteReader::kTag + message); }

std::string Trim(std::string_view text) {
  const auto b = text.find_first_not_of(" \t\r\n\f\v");
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(" \t\r\n\f\v") - b + 1));
}

// The parse error is dropped here; the caller sees only nullopt.
std::optional<RemoteInventorySerializable> Parse(std::string_view text) {
  auto parsed = engine::JsonUtility::FromJson<RemoteInventorySerializable>(text);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

ItemType InventoryRemoteReader::GetItemType(ItemId id) {
  auto it = g.itemTypes.find(id);
  return it == g.itemTypes.end() ? ItemType::EMPTY : it->second;
}

ModelId InventoryRemoteReader::GetConnectedModelId(ItemId id) {
  auto it = g.owners.find(id);
  return it == g.owners.end() ? ModelId::Empty : it->second;
}

// Blank text gives nullopt, meaning there is no list. Otherwise the text is cut at commas and each
// part must be an integer: "3, +12" gives 3 and 12, while "3," and "3,,4" throw because one part
// is empty.
std::optional<std::vector<int>> InventoryRemoteReader::GetIntList(RemoteKey key, const std::string& defaultValue) {
  const std::string text = RemoteConfigUtility::GetInstance().GetRemoteWithKey(key, defaultValue, true);
  if (Trim(text).empty()) return std::nullopt;
  std::vector<int> list;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    std::string part = Trim(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!part.empty() && part[0] == '+') part.erase(0, 1);
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check rejects trailing text, as in "12a", and ec reports a value too large for int.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
      throw std::invalid_argument("\"" + part + "\" is not an integer");
    list.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return list;
}

std::optional<RemoteInventorySerializable> InventoryRemoteReader::Read() {
  auto remote = RemoteConfigUtility::GetInstance().GetRemoteJsonWithKey<RemoteInventorySerializable>(
      RemoteKey::INVENTORY_JSON_P1, std::nullopt, true, Parse);
  // Without a remote catalogue the text asset at kLocalPath is used; if that is absent or does not
  // parse, the result is nullopt.
  if (remote) return remote;
  Info(std::string("Trying Local Remote JSON at ") + kLocalPath);
  const engine::TextAsset* local = engine::Resources::Load<engine::TextAsset>(kLocalPath);
  if (!local) return std::nullopt;
  auto parsed = engine::JsonUtility::FromJson<RemoteInventorySerializable>(local->Text());
  if (!parsed) {
    Error(parsed.error().message + " " + kLocalPath);
    return std::nullopt;
  }
  return std::move(*parsed);
}

// Both lists are read in one try block, items first. A malformed item list therefore skips the
// model exclusions too, while a malformed model list leaves the item exclusions in place.
void InventoryRemoteReader::Exclude(RemoteInventorySerializable& inventory) {
  try {
    if (auto items = GetIntList(RemoteKey::INVENTORY_ITEM_EXCLUDE_LIST, kDefaultItemExcludeList)) {
      std::erase_if(inventory.itemList, [&](const RemoteItemSerializable& item) {
        if (!Contains(*items, static_cast<int>(item.itemId))) return false;
        Info(engine::Format("Excluded Item {0}", engine::EnumName(item.itemId)));
        return true;
      });
    }
    if (auto models = GetIntList(RemoteKey::INVENTORY_MODEL_EXCLUDE_LIST, "")) {
      std::erase_if(inventory.modelList, [&](const RemoteModelSerializable& model) {
        if (!Contains(*models, static_cast<int>(model.modelId))) return false;
        Info(engine::Format("Excluded Model {0}", engine::EnumName(model.modelId)));
        return true;
      });
    }
  } catch (const std::exception& e) {
    Error(std::string("RemoteInventoryExcludeCheck Failed ") + e.what());
  }
}

// A skin stays only if the definitions give it an owner, the catalogue contains that owner, and
// the owner's skinList names it. The tests must keep this order: the third dereferences the
// iterator that the second has checked against end().
void InventoryRemoteReader::DropForeignSkins(RemoteInventorySerializable& inventory) {
  std::vector<bool> drop(inventory.itemList.size(), false);
  for (size_t i = inventory.itemList.size(); i-- > 0;) {
    const ItemId id = inventory.itemList[i].itemId;
    if (GetItemType(id) != ItemType::SKIN) continue;
    const ModelId owner = GetConnectedModelId(id);
    const std::string skin = engine::EnumName(ItemType::SKIN);
    auto model = std::find_if(inventory.modelList.begin(), inventory.modelList.end(),
                              [owner](const RemoteModelSerializable& m) { return m.modelId == owner; });
    if (owner == ModelId::Empty) {
      Error(engine::Format("Model not assigned in local so {0}:{1} removed", skin, engine::EnumName(id)));
    } else if (model == inventory.modelList.end()) {
      Error(engine::Format("Model not exist in remote {0}:{1} removed", skin, engine::EnumName(id)));
    } else if (std::find(model->skinList.begin(), model->skinList.end(), id) == model->skinList.end()) {
      Error(engine::Format("Skin removed not included in the {0}:{1}", engine::EnumName(owner), engine::EnumName(id)));
    } else {
      continue;
    }
    drop[i] = true;
  }
  // The predicate finds its flag by counting calls, so it relies on one call per entry from front
  // to back. The counter is captured by reference, so copies of the predicate share it.
  size_t i = 0;
  std::erase_if(inventory.itemList, [&](const RemoteItemSerializable&) { return drop[i++]; });
}

// Both loops run backwards, so an erase shifts only entries already visited: after erasing index
// 2, the next one is still 1. A model left without skins is removed, and its reference must not be
// used after that erase.
void InventoryRemoteReader::CleanSkinLists(RemoteInventorySerializable& inventory) {
  auto& models = inventory.modelList;
  for (size_t m = models.size(); m-- > 0;) {
    RemoteModelSerializable& model = models[m];
    for (size_t s = model.skinList.size(); s-- > 0;) {
      const ItemId skin = model.skinList[s];
      const bool listed = std::any_of(inventory.itemList.begin(), inventory.itemList.end(),
                                      [skin](const RemoteItemSerializable& item) { return item.itemId == skin; });
      const ModelId owner = GetConnectedModelId(skin);
      if (!listed) {
        Error(engine::Format("Skin removed not defined in itemList {0}", engine::EnumName(skin)));
      } else if (owner != model.modelId) {
        Error(engine::Format("Skin removed, connected to different model {0}:{1}", engine::EnumName(skin),
                             engine::EnumName(owner)));
      } else {
        continue;
      }
      model.skinList.erase(model.skinList.begin() + static_cast<long>(s));
    }
    if (model.skinList.empty()) {
      Error(engine::Format("Model removed with no default skin remained {0}", engine::EnumName(model.modelId)));
      models.erase(models.begin() + static_cast<long>(m));
    }
  }
}

std::optional<RemoteInventorySerializable> InventoryRemoteReader::ReadAndValidate(const InventoryDataSo& inventoryData) {
  g = Tables();
  for (const ItemSo& so : inventoryData.ItemSoList) {
    // emplace keeps the first definition of a repeated id, the same one GetItemSo returns.
    g.itemTypes.emplace(so.itemId, so.itemType);
    if (const ModelId owner = so.GetConnectedModel(); owner != ModelId::Empty) g.owners.emplace(so.itemId, owner);
  }
  std::optional<RemoteInventorySerializable> inventory;
  try {
    inventory = Read();
  } catch (const std::exception& e) {
    Error(std::string("Inventory remote reading failed with ") + e.what() + ":");
    return std::nullopt;
  }
  if (!inventory) {
    Error("No item catalogue: neither the remote one nor " + std::string(kLocalPath) + " could be read");
    return std::nullopt;
  }
  // Each step acts on what the one before left. Excluding a model makes DropForeignSkins remove
  // her skins; excluding a skin makes CleanSkinLists take it off its model's list. No further pass
  // is needed, because a skin that DropForeignSkins keeps is listed, owned and named by its model,
  // which therefore survives the last step.
  Exclude(*inventory);
  DropForeignSkins(*inventory);
  CleanSkinLists(*inventory);
  return inventory;
}

}  // namespace pruxa
