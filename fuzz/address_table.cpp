// The address table (addresses.json at the assets root): address -> path and type, then a load by address
// through it to the end of the read.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AddressLoader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Dispatcher.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  pruxa::fuzz::Pieces pieces(data, size);
  const std::string_view table = pieces.Next(), address = pieces.Next(), file = pieces.Next();
  // Two roots in turn, so the loader reads the table afresh for each input.
  static int turn = 0;
  const std::filesystem::path root = std::filesystem::path(pruxa::fuzz::DataFolder()) / (turn++ % 2 ? "a" : "b");
  std::filesystem::create_directories(root);
  std::ofstream(root / "addresses.json", std::ios::binary | std::ios::trunc) << table;
  std::ofstream(root / "asset.json", std::ios::binary | std::ios::trunc) << file;
  engine::Resources::SetRoot(root.string());

  engine::AssetRef<engine::TextAsset> ref{std::string(address)};
  auto op = engine::AddressLoader::LoadAsync(ref);
  engine::AddressLoader::Complete(address);
  for (int i = 0; i < 3; ++i) engine::Dispatcher::Drain();
  engine::AddressLoader::Release(op);
  engine::Dispatcher::Drain();
  return 0;
}
