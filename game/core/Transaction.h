#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "game/core/ResourceTypes.h"

namespace pruxa {

// Kinds of currency change. Member names are what the service receives.
ENGINE_ENUM(TransactionType, int,
    rw_3x = 0, rw_level_unlock = 1, rw_shop_gem = 2, rw_shop_item = 3, rw_collectable_item = 4, ig_chest = 5,
    ig_challenge_win = 6, ig_challenge_offer = 7, ig_challenge_enter = 8, ig_shop_item = 9, ig_gem_lose_it = 10,
    in_game_gem = 13, fl_ticket = 15, ticket_collect = 16, level_end_mini_game = 17, key_collect = 18,
    pet_collectable_item = 19, item_ui_card_gem = 21, item_ui_card_rewarded = 22, upgrade_model = 23,
    red_carpet_resource_gem = 24, red_carpet_resource_ticket = 25, red_carpet_model = 26, red_carpet_item = 27,
    model_ui_card_rewarded = 29, model_info_rewarded = 30, rw_notif_gem = 31, rw_bonus_char_unlock = 32,
    rw_bonus_heel_unlock = 33, rw_bonus_jewel_unlock = 34);

// One reported change of a currency. The wallet balance is taken when the record is made.
class Transaction {
 public:
  // Throws std::out_of_range for a resource kind that has no wallet.
  explicit Transaction(ResourceTypes resourceType);

  TransactionType Type = TransactionType::rw_3x;
  std::string ContentId;
  int64_t TransactionAmount = 0;

  int64_t GetTotalAmount() const { return totalAmount_; }
  void SetTotalAmount(int64_t amount) { totalAmount_ = amount; }

 private:
  int64_t totalAmount_ = 0;
};

}  // namespace pruxa
