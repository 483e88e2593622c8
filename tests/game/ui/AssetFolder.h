#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "tests/support/TempFolder.h"

namespace pruxa::test {

// A scratch assets folder that Resources reads from while it lives; the shipped folder comes back after.
class AssetFolder {
 public:
  explicit AssetFolder(const std::string& name)
      : old_(engine::Resources::Root()), folder_("pruxa-" + name), root_(folder_.Path()) {
    engine::Resources::SetRoot(root_.string());
  }
  ~AssetFolder() { engine::Resources::SetRoot(old_); }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  // Writes `text` to <root>/<path>, making its folders.
  void Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::string old_;
  engine::test::TempFolder folder_;
  std::filesystem::path root_;
};

}  // namespace pruxa::test
