/*
 * Turns a catalogue price string into a kind and a number, then settles a purchase with gems or by
 * comparing the ad count with the ad price. Parse sets the kind that the getters and TryBuy branch
 * on, so it must run before them; the string constructor and Initialize both call it. The ad count
 * and unlock actions stay with the owner and are reached through the callbacks Initialize stores.
 */
#include "game/economy/Cost.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/GemManager.h"

namespace pruxa {

namespace {

// Keeps empty fields and returns at least one, so Parse may read fields[0] even for an empty
// string.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t at; (at = text.find('_', start)) != std::string_view::npos; start = at + 1)
    fields.push_back(text.substr(start, at - start));
  fields.push_back(text.substr(start));
  return fields;
}

// A decimal integer, surrounding white space and a leading sign allowed.
std::optional<int> ParseInt(std::string_view text) {
  const auto b = text.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return std::nullopt;
  text = text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
  // from_chars takes a minus but no plus; "+-5" keeps its plus and is refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Cost::Cost(std::string rawCost) : cost(std::move(rawCost)) { Parse(); }

void Cost::Initialize(std::function<int()> adCostGetter, std::function<void(int)> setAdCount,
                      std::function<void()> adCostIncrement, std::function<void()> unlock,
                      std::function<void()> unlockAndSelect) {
  Parse();
  adCostGetter_ = std::move(adCostGetter);
  setAdCount_ = std::move(setAdCount);
  adCostIncrement_ = std::move(adCostIncrement);
  unlock_ = std::move(unlock);
  unlockAndSelect_ = std::move(unlockAndSelect);
}

void Cost::Parse() {
  const std::vector<std::string_view> fields = Split(cost);
  std::optional<int> amount;
  // Tested first, since "iap_x__5" would otherwise match "iap" and lose its ad price. It splits
  // into "iap", "x", "" and "5", so the price is field 3.
  if (cost.find("__") != std::string::npos) {
    costType_ = CostType::OTHERWITHAD;
    if (fields.size() >= 4) amount = ParseInt(fields[3]);
    if (amount) {
      alternativeCost_ = *amount;
      return;
    }
  } else if (fields[0] == "iap") {
    costType_ = CostType::OTHER;
    return;
  } else if (fields[0] == "gem" || fields[0] == "ad") {
    costType_ = fields[0] == "gem" ? CostType::GEM : CostType::AD;
    // A bare "gem" costs 0, but "gem_" has an empty amount and fails.
    amount = fields.size() < 2 ? std::optional<int>(0) : ParseInt(fields[1]);
    if (amount) {
      costCache_ = *amount;
      return;
    }
  }
  // An unknown form, or an amount that is not a decimal integer.
  engine::Log::Error("Cost Parsing Failed " + cost);
  // Done after the log, which needs the rejected text. The fields point into cost, so they must
  // not be read from here on. A later Parse then succeeds with 1000.
  cost = kDefaultCost;
  costType_ = CostType::GEM;
  costCache_ = 1000;
}

void Cost::LogMismatch() const { engine::Log::Error(engine::Format("CostType Mismatch {0}", engine::EnumName(costType_))); }

int Cost::GetGemCost() const {
  if (costType_ == CostType::GEM) return costCache_;
  LogMismatch();
  return -1;
}

int Cost::GetAdCost() const {
  if (costType_ == CostType::AD) return costCache_;
  if (costType_ == CostType::OTHERWITHAD) return alternativeCost_;
  LogMismatch();
  return -1;
}

void Cost::IncrementAddCount() {
  if (costType_ != CostType::AD && costType_ != CostType::OTHERWITHAD) {
    LogMismatch();
    return;
  }
  if (adCostIncrement_) adCostIncrement_();
}

void Cost::SetAdCount(int count) {
  if (setAdCount_) setAdCount_(count);
}

void Cost::RunUnlock(bool select) {
  const auto& action = select ? unlockAndSelect_ : unlock_;
  if (action) action();
}

CostState Cost::TryUnlockWithAds(bool select) {
  // Only for the two ad kinds: another kind's price of -1 would pass. With no getter bound the
  // count is 0, so "ad_3" stops here.
  if (GetCurrentAdCount() < GetAdCost()) return CostState::NO_ENOUGH_ADD_COUNT;
  RunUnlock(select);
  return CostState::COMPLETED;
}

CostState Cost::TryBuy(bool select, bool isAlternativeAd) {
  switch (costType_) {
    case CostType::OTHERWITHAD:
      return isAlternativeAd ? TryUnlockWithAds(select) : CostState::NO_SUPPORT;
    case CostType::AD:
      return TryUnlockWithAds(select);
    case CostType::GEM:
      return GemManager::Purchase(costCache_, [this, select] { RunUnlock(select); }) ? CostState::COMPLETED
                                                                                     : CostState::NO_ENOUGH_GEM;
    default:
      return CostState::NO_SUPPORT;
  }
}

std::string Cost::GetDefaultCost(CostType& type) {
  type = CostType::GEM;
  return kDefaultCost;
}

}  // namespace pruxa
