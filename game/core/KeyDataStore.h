#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Which looped level indices carry the key pickup and which the ticket pickup.
class KeyDataStore : public engine::Component {
  ENGINE_TYPE(KeyDataStore)
 public:
  std::vector<int> KeyList = BuiltInKeys();
  std::vector<int> TicketList = BuiltInTickets();

  void Initialize();
  bool IsHaveKey(int levelIndex) const;
  bool IsHaveTicket(int levelIndex) const;

  static std::vector<int> BuiltInKeys();
  static std::vector<int> BuiltInTickets();
};

}  // namespace pruxa
