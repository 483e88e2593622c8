#pragma once
#include <optional>
#include <string>

#include "game/economy/bundles/BundleOfferRecords.h"

namespace pruxa {

// The bundle-offer queue: the configured order merged with the saved one, the completed levels counted since
// the last offer, and how many offers each calendar day has shown.
class BundleOfferDataStore {
 public:
  enum class State { Infinity = 0, Closed = 1, ActiveWithSession = 2 };

  static constexpr const char* BundleOfferPrefName = "BundleOfferProgress";
  static constexpr const char* BundleOfferDefaultPath = "BundleOffer/Default";
  static constexpr const char* PrefHeader = "BundleOfferDay";

  // `defaultPath`: the packed queue read when the remote one is absent or does not read.
  explicit BundleOfferDataStore(std::string defaultPath = BundleOfferDefaultPath);

  // The start-up steps: the daily cap, old day keys, the configured queue, the merge, the session counter.
  void InitializeBundleOrder();
  void SetUpBundleOffer();
  void DeleteOldPrefs();
  static BundleOfferListSerializable GetBundleFromPrefs();
  void SaveData();

  int GetTodayCounter() const;
  void IncreaseTodayCounter();
  void ResetOfferCounter();
  void IncreaseOfferCounter();
  bool IsActive() const;
  // The head when its levels are counted; it resets the counter and counts for the day though the caller may
  // still decline to show it. The head stays in place.
  std::optional<BundleOfferSerializable> GetActiveOffer();
  void SetBundleOfferRejected();
  // Drops the entries any of whose items the player owns (or that name no pack of the catalogue).
  void RemoveUnlockedBundleOffers();
  bool IsBundleOfferListEmpty() const;

  State GetState() const { return _activeState; }
  int MaxDailyBundle() const { return _maxDailyBundle; }
  // None after a failed start-up: every operation then acts as on an empty queue and writes nothing.
  const std::optional<BundleOfferListSerializable>& Progress() const { return _prefBundleOfferSerializable; }
  static std::string DayKey(int dayOfYear) { return PrefHeader + std::to_string(dayOfYear); }
  static int Today();

 private:
  std::optional<BundleOfferListSerializable> ReadConfiguredQueue() const;

  std::string defaultPath_;
  std::optional<BundleOfferListSerializable> _remoteBundleOfferSerializable;
  std::optional<BundleOfferListSerializable> _prefBundleOfferSerializable;
  int _maxDailyBundle = -1;
  State _activeState = State::Infinity;
};

}  // namespace pruxa
