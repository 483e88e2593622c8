/*
 * Passes each key through GetPrefWithPrefix before it reaches PlayerPrefs, so reads, writes,
 * checks and deletes agree on the stored name. When the remote prefix changes, values under the
 * old one stay stored but are no longer found. DeleteAll and Save take no key and act on the whole
 * store.
 */
#include "game/core/VurnPrefAdapter.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/RemoteConfigUtility.h"

namespace pruxa {

using engine::PlayerPrefs;

std::string VurnPrefAdapter::GetPrefWithPrefix(std::string_view key) {
  auto& remote = RemoteConfigUtility::GetInstance();
  // The switch defaults to false, so keys stay as they are unless remote config turns it on.
  if (!remote.GetRemoteWithKey(RemoteKey::IS_PREF_PREFIX_ENABLED, false, true)) return std::string(key);
  // With a prefix of v2_, for example, Ticket is stored as v2_Ticket.
  return remote.GetRemoteWithKey(RemoteKey::PREF_PREFIX, std::string(), true) + std::string(key);
}

int VurnPrefAdapter::GetInt(std::string_view key, int value) { return PlayerPrefs::GetInt(GetPrefWithPrefix(key), value); }
void VurnPrefAdapter::SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(GetPrefWithPrefix(key), value); }
float VurnPrefAdapter::GetFloat(std::string_view key, float defaultValue) {
  return PlayerPrefs::GetFloat(GetPrefWithPrefix(key), defaultValue);
}
void VurnPrefAdapter::SetFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(GetPrefWithPrefix(key), value); }
std::string VurnPrefAdapter::GetString(std::string_view key, std::string_view defaultValue) {
  return PlayerPrefs::GetString(GetPrefWithPrefix(key), defaultValue);
}
void VurnPrefAdapter::SetString(std::string_view key, std::string_view value) {
  PlayerPrefs::SetString(GetPrefWithPrefix(key), value);
}
bool VurnPrefAdapter::HasKey(std::string_view key) { return PlayerPrefs::HasKey(GetPrefWithPrefix(key)); }
void VurnPrefAdapter::DeleteKey(std::string_view key) { PlayerPrefs::DeleteKey(GetPrefWithPrefix(key)); }
void VurnPrefAdapter::DeleteAll() { PlayerPrefs::DeleteAll(); }
void VurnPrefAdapter::Save() { PlayerPrefs::Save(); }

}  // namespace pruxa
