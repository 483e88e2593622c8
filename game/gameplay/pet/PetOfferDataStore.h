#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/core/OfferLevelController.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// Which pet is offered on which level: a remote, rotating pet order kept in two saved lists (the reference
// order last taken from the remote setting and the live order), and the offer level schedule.
class PetOfferDataStore {
 public:
  static constexpr const char* DefaultOrder = "PetOfferDefaultOrder";
  static constexpr const char* LiveOrder = "PetOfferLivetOrder";
  static constexpr const char* DefaultOfferOrder = "508,502,504,505,507;7,17,27,37;47,10";

  // The live order.
  std::vector<ItemId> PetIdList;
  OfferLevelController OfferLevels{{}, 0, 0};

  // Reads the remote setting, then reconciles it with the saved orders.
  void Initialize();
  void InitializeOfferData();
  // Returns whether the remote order was taken over (adopted or merged).
  bool CheckNewRemotes();

  static std::vector<ItemId> GetLivePetOrder();
  static std::vector<ItemId> GetDefaultPetIdOrder();
  static void SetLivePetOrder(const std::vector<ItemId>& list);
  static void SetDefaultPetIdOrder(const std::vector<ItemId>& list);

  // Entries separated by "," that read as integers; others are skipped.
  static std::vector<ItemId> ParseIdData(std::string_view text);
  static std::vector<int> ParseCustomLevelData(std::string_view text);
  // Loop start and loop length; false unless the text starts with two integers.
  static bool ParseLoopedLevelData(std::string_view text, int& loopStart, int& loopLength);

  // The first pet goes to the end of the live order, which is saved.
  void PassItem();
  // Drops pets the inventory does not hold or the player owns, and saves the live order.
  void UpdateList();

 private:
  // False when the value does not hold three ";"-parts whose last one reads.
  bool Parse(std::string_view value);

  std::vector<ItemId> remoteOrder_;
};

}  // namespace pruxa
