/*
 * Loads the table that gives each page and rarity its kind and cost, and reads the shop's remote
 * values. ReadShopRemoteJson fills one document shared by the whole program, and
 * GetPageSectionConfig searches it, so the read has to come first. The reward and price getters do
 * not depend on that document; they ask the remote configuration at each call. DefaultDocument
 * builds the table in code and CreateDefaultJson turns it into text.
 */
#include "game/shop/screen/ShopRemoteReader.h"

#include <exception>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"
#include "engine/storage/JsonUtility.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

namespace {
// GetPageSectionConfig hands out pointers into this document, so they must not be kept across a
// new read or a reset.
std::optional<RemoteShopSerializable> g_remoteShopData;
engine::StaticReset reset([] { g_remoteShopData.reset(); });

// Turns a parse error into an empty optional, the form the remote lookup below takes for its
// fallback as well.
std::optional<RemoteShopSerializable> Parse(std::string_view text) {
  auto parsed = engine::JsonUtility::FromJson<RemoteShopSerializable>(text);
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

// The fallback "0" is the value that ShopRandomPriceHandler takes as a switched-off list, so a
// missing key means no random price.
std::string Remote(RemoteKey key) { return RemoteConfigUtility::GetInstance().GetRemoteWithKey(key, "0", true); }
}  // namespace

void ShopRemoteReader::ReadShopRemoteJson() {
  std::optional<RemoteShopSerializable> document =
      RemoteConfigUtility::GetInstance().GetRemoteJsonWithKey<RemoteShopSerializable>(
          RemoteKey::LEGACY_SHOP_REMOTE_JSON, std::nullopt, true, Parse);
  // The packed resource is tried when the remote lookup gives no document.
  if (!document) {
    const engine::TextAsset* packed = engine::Resources::Load<engine::TextAsset>(DEFAULT_JSON_PATH);
    if (!packed) return;
    auto parsed = engine::JsonUtility::FromJson<RemoteShopSerializable>(packed->Text());
    if (!parsed) {
      engine::Log::Error(std::string(kTag) + parsed.error().message + " " + DEFAULT_JSON_PATH);
      return;
    }
    document = std::move(*parsed);
  }
  // Reached only with a parsed document; the failing paths return earlier and leave the shared one
  // untouched.
  g_remoteShopData = std::move(document);
}

bool ShopRemoteReader::HasDocument() { return g_remoteShopData.has_value(); }

const RemoteShopSectionSerializable* ShopRemoteReader::GetPageSectionConfig(ItemType type, RareType rarity) {
  if (!g_remoteShopData) return nullptr;
  // A linear search in document order, so with duplicate rows for a page and rarity the earlier
  // one wins.
  for (const RemoteShopSectionSerializable& row : g_remoteShopData->configList)
    if (row.itemType == type && row.rareType == rarity) return &row;
  return nullptr;
}

int ShopRemoteReader::GetWatchAdReward() {
  // The remote value is a float and its fraction is cut off, not rounded: 149.9 gives 149. Without
  // a remote value the reward is 150.
  return engine::Mathf::TruncToInt(
      RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::SHOP_REWARDED_GEM_AMOUNT, 150.0f, true));
}

std::string ShopRemoteReader::GetCuteHeelRandomPrice() { return Remote(RemoteKey::RANDOM_PRICE_CUTE_HEEL); }
std::string ShopRemoteReader::GetCuteJewelRandomPrice() { return Remote(RemoteKey::RANDOM_PRICE_CUTE_JEWEL); }
std::string ShopRemoteReader::GetStarHeelRandomPrice() { return Remote(RemoteKey::RANDOM_PRICE_STAR_HEEL); }
std::string ShopRemoteReader::GetStarJewelRandomPrice() { return Remote(RemoteKey::RANDOM_PRICE_STAR_JEWEL); }

RemoteShopSerializable ShopRemoteReader::DefaultDocument() {
  using K = SectionGridOfferType;
  using R = RareType;
  using T = ItemType;
  RemoteShopSerializable doc;
  // Appends in call order, which is also the order in which GetPageSectionConfig searches.
  const auto row = [&doc](T type, R rarity, K kind, int cost) { doc.configList.push_back({type, rarity, kind, cost}); };
  // Skins, necklaces, heels and pets also carry a goddess row, read and unused.
  row(T::SKIN, R::CUTE, K::SPECIAL, 10000);
  row(T::SKIN, R::STAR, K::SPECIAL, 10000);
  row(T::SKIN, R::QUEEN, K::REWARDED, 10000);
  row(T::SKIN, R::GODDESS, K::OTHER, 10000);
  row(T::NECKLACE, R::CUTE, K::REGULAR, 600);
  row(T::NECKLACE, R::STAR, K::REGULAR, 900);
  row(T::NECKLACE, R::QUEEN, K::REWARDED, 10000);
  row(T::NECKLACE, R::GODDESS, K::OTHER, 10000);
  row(T::HEELS, R::CUTE, K::REGULAR, 600);
  row(T::HEELS, R::STAR, K::REGULAR, 900);
  row(T::HEELS, R::QUEEN, K::REWARDED, 10000);
  row(T::HEELS, R::GODDESS, K::OTHER, 10000);
  row(T::PET, R::CUTE, K::SPECIAL, 10000);
  row(T::PET, R::STAR, K::SPECIAL, 10000);
  row(T::PET, R::QUEEN, K::SPECIAL, 10000);
  row(T::PET, R::GODDESS, K::SPECIAL, 10000);
  // These three types get the same three rows and no goddess row: 9 rows on top of the 16 above,
  // 25 in all.
  for (T type : {T::HATS, T::BAGS, T::BRACELETS}) {
    row(type, R::CUTE, K::REGULAR, 600);
    row(type, R::STAR, K::REGULAR, 900);
    row(type, R::QUEEN, K::SPECIAL, 10000);
  }
  return doc;
}

std::string ShopRemoteReader::CreateDefaultJson() { return engine::JsonUtility::ToJson(DefaultDocument()); }

}  // namespace pruxa
