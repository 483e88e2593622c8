/*
 * Keeps the app version of this start and the one before it in preferences, and puts both on
 * screen. RefreshVersion updates the stored pair, Initialize copies it into the static strings,
 * and UpdateVersionText reads only those strings, so until Initialize has run the labels show a
 * bare "v".
 */
#include "game/ui/menu/VersionStamp.h"

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Str.h"

namespace pruxa {

using engine::PlayerPrefs;

// The refresh has to come first, or after an update the strings would hold the pair from before
// it.
void VersionStamp::Initialize() {
  RefreshVersion();
  CURRENT_VERSION = PlayerPrefs::GetString(CURRENT_VERSION_PREF, "");
  PREVIOUS_VERSION = PlayerPrefs::GetString(PREVIOUS_VERSION_PREF, "");
}

// The pair moves only when the version changes. With "1.4" stored and "1.5" running, previous
// becomes "1.4" and current "1.5"; further starts of "1.5" leave both alone, so previous doesn't
// catch up with current. A blank store counts as a first install and gets the running version in
// both places.
void VersionStamp::RefreshVersion() {
  const std::string& app = engine::Application::Version();
  const std::string stored = PlayerPrefs::GetString(CURRENT_VERSION_PREF, "");
  if (engine::Str::IsNullOrWhiteSpace(stored)) {
    PlayerPrefs::SetString(CURRENT_VERSION_PREF, app);
    PlayerPrefs::SetString(PREVIOUS_VERSION_PREF, app);
  } else if (stored != app) {
    PlayerPrefs::SetString(PREVIOUS_VERSION_PREF, stored);
    PlayerPrefs::SetString(CURRENT_VERSION_PREF, app);
  }
  PlayerPrefs::Save();
}

void VersionStamp::UpdateVersionText() {
  if (engine::Text* text = CurrentVersionText.Get()) text->SetText("v" + CURRENT_VERSION);
  if (engine::Text* text = PreviousVersionText.Get()) text->SetText("v" + PREVIOUS_VERSION);
}

}  // namespace pruxa
