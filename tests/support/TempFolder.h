#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::test {

// A fresh, uniquely named folder under the system's temporary folder, removed with everything in it when
// this goes. Throws when no folder can be made, so a test never falls back to a real data folder.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "pruxa");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string String() const { return path_.string(); }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::test
