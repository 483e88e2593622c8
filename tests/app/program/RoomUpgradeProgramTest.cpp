// The built program, headless with the simplified switch on, played twice on one data folder by recorded taps:
// menu, the shop's room tab, upgrade, the ad watched. The second launch asks for its ad at the room level the
// first one bought, read back from the saved data.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

std::string Launch(const std::string& dir) {
  const std::string data = std::string(PRUXA_SOURCE_DIR) + "/tests/data/";
  const std::string command = std::string(PRUXA_PROGRAM) + " --headless --seconds 16 --data-dir " + dir +
                              " --remote-config " + data + "simplified-remote.json --input " + data +
                              "room-upgrade.jsonl 2>&1";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    EXPECT_EQ(::pclose(pipe), 0) << out;
  }
  return out;
}

// The room levels the analytics of the upgrade screen's ad requests name, in order.
std::vector<int> RequestedLevels(const std::string& dir) {
  std::ifstream in(dir + "/analytics.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const std::regex level(R"(onRoomLevel\\",\\"value_int[0-9]\\":([0-9]+))");
  std::vector<int> levels;
  for (auto it = std::sregex_iterator(all.begin(), all.end(), level); it != std::sregex_iterator(); ++it)
    levels.push_back(std::stoi((*it)[1]));
  return levels;
}

TEST(RoomUpgradeProgram, ALevelBoughtInOneLaunchIsTheStartOfTheNext) {
  const engine::test::TempFolder dir("pruxa-room-upgrade");
  Launch(dir.String());
  const std::vector<int> first = RequestedLevels(dir.String());
  ASSERT_FALSE(first.empty()) << "the first launch asked for no room upgrade";
  EXPECT_EQ(first.back(), 1);
  Launch(dir.String());
  const std::vector<int> both = RequestedLevels(dir.String());
  ASSERT_GT(both.size(), first.size()) << "the second launch asked for no room upgrade";
  EXPECT_EQ(both.back(), 2) << "the bought level was not read back";
}

}  // namespace
