#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text files in the persistent data folder: $XDG_DATA_HOME/pruxa, else ~/.local/share/pruxa.
// Paths are relative to that folder and may name subfolders.
class Files {
 public:
  static const std::string& PersistentDataPath();
  // Tests point the folder at a temporary one; empty restores the default.
  static void SetPersistentDataPath(std::string path);
  static std::string FullPath(std::string_view relative);

  // Whether files can be made in the folder (created when missing), tried once per folder: a folder that
  // cannot be written is one logged error, and the writes after it fail without a line each.
  static bool FolderWritable();

  static bool Exists(std::string_view relative);
  static std::optional<std::string> ReadText(std::string_view relative);
  // Atomic: a temporary file in the same folder is written, synced and renamed over the target, so a crash
  // leaves the old text or the new one. False (and an error logged) when it fails.
  static bool WriteText(std::string_view relative, std::string_view text);
  static bool Delete(std::string_view relative);

  // The shipped assets folder, the one rule for every reader: $PRUXA_ASSETS_DIR when set, else assets/ beside
  // the running program when there is one (a copied build runs), else the source tree's assets/.
  static std::string ShippedAssetsPath();
};

}  // namespace engine
