/*
 * Makes a uniquely named folder and deletes its whole tree on destruction.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>

namespace engine::test {

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp fills in the X's in place, so pattern then holds the real name.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With ec, a failed removal does not throw from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::test
