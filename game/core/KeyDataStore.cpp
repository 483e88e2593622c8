/*
 * Answers whether a level index carries a key or a ticket by searching two lists, which start
 * built in and are handed to the remote parser in Initialize.
 */
#include "game/core/KeyDataStore.h"

#include <algorithm>

#include "game/core/RemoteConfigUtility.h"
#include "game/core/RemoteIntList.h"
#include "game/modes/FashionLeagueManager.h"

namespace pruxa {

std::vector<int> KeyDataStore::BuiltInKeys() {
  std::vector<int> keys;
  for (int i = 9; i <= 61; i += 2) keys.push_back(i);
  return keys;
}

// Gives 1 to 10, then 12, 14 and so on up to 62. From 11 on, built-in keys sit on odd indices and
// tickets on even ones, while 9 is in both lists.
std::vector<int> KeyDataStore::BuiltInTickets() {
  std::vector<int> tickets;
  for (int i = 1; i <= 10; ++i) tickets.push_back(i);
  for (int i = 12; i <= 62; i += 2) tickets.push_back(i);
  return tickets;
}

void KeyDataStore::Initialize() {
  auto& remote = RemoteConfigUtility::GetInstance();
  // An empty remote text skips the parser and leaves the list as it was.
  if (std::string text = remote.GetRemoteWithKey(RemoteKey::KEY_ENABLED_LEVELS, "", true); !text.empty())
    RemoteIntList::Apply(text, 1, KeyList, "Level Order");
  if (std::string text = remote.GetRemoteWithKey(RemoteKey::TICKET_ENABLED_LEVELS, "", true); !text.empty())
    RemoteIntList::Apply(text, 1, TicketList, "Level Order");
}

bool KeyDataStore::IsHaveKey(int levelIndex) const {
  return std::find(KeyList.begin(), KeyList.end(), levelIndex) != KeyList.end();
}

bool KeyDataStore::IsHaveTicket(int levelIndex) const {
  if (!FashionLeagueManager::IsActive()) return false;
  return std::find(TicketList.begin(), TicketList.end(), levelIndex) != TicketList.end();
}

}  // namespace pruxa
