#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/PlayerInfoSerializable.h"

namespace pruxa {

// Keeps the player's profile in a preference as JSON.
class PlayerInfoManager : public engine::Component {
  ENGINE_TYPE(PlayerInfoManager)
 public:
  static constexpr const char* PlayerInfoPref = "PlayerInfo";
  // The id written into every saved profile; leaderboards find the player's entry by it.
  static constexpr int PlayerId = -1;
  static inline engine::Ref<PlayerInfoManager> Instance;

  void Awake() override;
  // An empty or unreadable preference gives an empty profile.
  void LoadData();
  void SetData(const std::string& playerName, const std::string& countryCode);
  const PlayerInfoSerializable& GetPlayerInfo() const { return playerInfo_; }

 private:
  PlayerInfoSerializable playerInfo_;
};

}  // namespace pruxa
