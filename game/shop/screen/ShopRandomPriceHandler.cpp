/*
 * Prices a random unlock by how many were already bought. A rarity and item type select both a
 * stored counter and a comma-separated remote price list, and the counter is the index into that
 * list. GetPrice reads the two together, and OnBuyItem moves the counter on by one, so it belongs
 * after the price has been read for the purchase.
 */
#include "game/shop/screen/ShopRandomPriceHandler.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "game/economy/InventoryUtility.h"
#include "game/shop/screen/ShopRemoteReader.h"

namespace pruxa {

namespace {

bool IsJewel(ItemType type) {
  return std::find(std::begin(InventoryUtility::JEWEL_TYPE_LIST), std::end(InventoryUtility::JEWEL_TYPE_LIST), type) !=
         std::end(InventoryUtility::JEWEL_TYPE_LIST);
}

// The four pairs with a counter: CUTE or STAR with heels or an accessory type.
bool HasCounter(RareType rarity, ItemType type) {
  return (rarity == RareType::CUTE || rarity == RareType::STAR) && (type == ItemType::HEELS || IsJewel(type));
}

// CUTE with HEELS gives "random_cute_heel_buy_level". All jewel types share one key per rarity, so
// buying a hat also raises the price of a bag if both are in the jewel list.
std::string LevelKey(RareType rarity, ItemType type) {
  return "random_" + ShopRandomPriceHandler::SetKey(rarity, type) + "_buy_level";
}

// The result has at least one entry: empty text gives one empty string, and "5,6," gives "5", "6"
// and an empty one.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// from_chars accepts neither leading blanks nor a plus sign, so both are skipped first. The rest
// must be one whole number in int range: " +25 " gives 25, while "25x", empty text and an overflow
// give 0.
int ParseOrZero(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
  while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n')) --end;
  if (begin < end && *begin == '+') ++begin;
  auto [stop, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && stop == end && begin != end ? value : 0;
}

}  // namespace

std::string ShopRandomPriceHandler::SetKey(RareType rarity, ItemType type) {
  std::string key = rarity == RareType::CUTE ? "cute_" : "star_";
  if (type == ItemType::HEELS)
    key += "heel";
  else if (IsJewel(type))
    key += "jewel";
  return key;
}

int ShopRandomPriceHandler::GetCurrentLevel(RareType rarity, ItemType type) {
  return engine::PlayerPrefs::GetInt(LevelKey(rarity, type), 0);
}

std::string ShopRandomPriceHandler::PriceList(RareType rarity, ItemType type) {
  // The empty list ends as price 0, because it splits into one empty entry that parses to 0.
  if (!HasCounter(rarity, type)) return "";
  const bool heel = type == ItemType::HEELS;
  if (rarity == RareType::STAR) return heel ? ShopRemoteReader::GetStarHeelRandomPrice() : ShopRemoteReader::GetStarJewelRandomPrice();
  return heel ? ShopRemoteReader::GetCuteHeelRandomPrice() : ShopRemoteReader::GetCuteJewelRandomPrice();
}

int ShopRandomPriceHandler::GetRemotePrice(RareType rarity, ItemType type, int level) {
  const std::string list = PriceList(rarity, type);
  // A list of exactly "0" means the random price is switched off.
  if (list == "0") return 0;
  const std::vector<std::string> entries = Split(list);
  const int last = static_cast<int>(entries.size()) - 1;
  // Past the end the last price holds: with "100,200,300", level 1 costs 200 and level 7 is
  // clamped to index 2, which costs 300.
  return ParseOrZero(entries[static_cast<size_t>(std::clamp(level, 0, last))]);
}

int ShopRandomPriceHandler::GetPrice(RareType rarity, ItemType type) {
  return GetRemotePrice(rarity, type, GetCurrentLevel(rarity, type));
}

void ShopRandomPriceHandler::OnBuyItem(RareType rarity, ItemType type) {
  // While the list is off nothing is counted, so the price later resumes at the level it had.
  if (!HasCounter(rarity, type) || PriceList(rarity, type) == "0") return;
  const std::string key = LevelKey(rarity, type);
  engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
}

}  // namespace pruxa
