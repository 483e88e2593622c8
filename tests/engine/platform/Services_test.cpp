/*
 * Drives the platform services through their static calls and reads back what they stored,
 * recorded, logged or wrote to disk. The fixture supplies dataFolder, where the device id,
 * override settings and crash log live, and hw, whose log the tests inspect. State is held between
 * calls, so a later check in a test often depends on an earlier call. A restart is acted out by
 * resetting the statics and then setting the data path again before the next service call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Statics.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/CrashReporter.h"
#include "engine/storage/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PushNotifications.h"
#include "engine/platform/StoreReview.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine::test {
namespace {

using ServicesTest = PlatformTest;

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so a service called next reads the complete text. An existing file is replaced.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST_F(ServicesTest, DeviceIdIsMadeOnceAndSurvivesARestart) {
  std::string id = Device::UniqueId();
  EXPECT_EQ(id.size(), 36u);
  // In the 8-4-4-4-12 layout of a UUID, index 14 (8 + 1 + 4 + 1) is the first digit of the third
  // group, which holds the version; 4 marks a random id.
  EXPECT_EQ(id[14], '4');
  Statics::ResetAll();  // as a new run of the program over the same data folder
  Files::SetPersistentDataPath(dataFolder.string());
  EXPECT_EQ(Device::UniqueId(), id);

  // A stored value that is not an id is replaced rather than returned. The new id is written back
  // with a closing newline, which the check on the file includes.
  Write(dataFolder / "device-id", "not an id");
  Statics::ResetAll();
  Files::SetPersistentDataPath(dataFolder.string());
  std::string fresh = Device::UniqueId();
  EXPECT_NE(fresh, id);
  EXPECT_EQ(Files::ReadText("device-id").value_or(""), fresh + "\n");
}

TEST_F(ServicesTest, DeviceValuesComeFromTheHostUnlessOverridden) {
  EXPECT_FALSE(Device::Model().empty());
  // Searching backwards from position 0 can only match at the very start, so this is a prefix test
  // that leaves room for a version after the name.
  EXPECT_EQ(Device::OperatingSystem().rfind("Linux", 0), 0u);
  EXPECT_GT(Device::SystemMemoryMb(), 0);
  EXPECT_EQ(Device::AdvertisingId(), "");
  Device::Override({.model = "Phone 9", .systemMemoryMb = 2048});
  // Overrides add up: this one sets just the advertising id, and the model and memory size from
  // the call before must still be in force.
  Device::Override({.advertisingId = "ad-1"});
  EXPECT_EQ(Device::Model(), "Phone 9");
  EXPECT_EQ(Device::SystemMemoryMb(), 2048);
  EXPECT_EQ(Device::AdvertisingId(), "ad-1");
}

TEST_F(ServicesTest, SettingsLayersAndSecretsStayOutOfTheLog) {
  // The shipped file parses and names the keys the services read.
  std::ifstream shipped(PlatformSettings::ShippedFile());
  // Stops here with the path in the message, because parsing a stream that did not open would
  // throw instead.
  ASSERT_TRUE(shipped) << PlatformSettings::ShippedFile();
  auto json = nlohmann::json::parse(shipped);
  EXPECT_TRUE(json.contains(PlatformSettings::kAnalyticsGameSecret));
  EXPECT_TRUE(json.contains(PlatformSettings::kAnalyticsEndpoint));

  // The endpoint is in both files and must come from the data folder, while the game id is only in
  // the shipped file and must be found there. The number under n shows that a value of another
  // type counts as absent.
  Write(dataFolder / "shipped.json", R"({"analytics_game_id":"g1","analytics_endpoint":"http://a","n":3})");
  Write(dataFolder / "platform-settings.json", R"({"analytics_endpoint":"http://override"})");
  PlatformSettings::SetShippedFile((dataFolder / "shipped.json").string());
  EXPECT_EQ(PlatformSettings::Get("analytics_game_id"), "g1");
  EXPECT_EQ(PlatformSettings::Get("analytics_endpoint"), "http://override");
  EXPECT_FALSE(PlatformSettings::Has("n"));  // not a string
  EXPECT_EQ(PlatformSettings::Get("missing"), "");

  // The variable name is the key in upper case behind a PRUXA_ prefix. It beats the files and is
  // seen without a Reload.
  setenv("PRUXA_ANALYTICS_GAME_ID", "from-env", 1);
  EXPECT_EQ(PlatformSettings::Get("analytics_game_id"), "from-env");
  // The environment belongs to the whole process, so the variable is removed before the next step
  // and before other tests can see it.
  unsetenv("PRUXA_ANALYTICS_GAME_ID");
  PlatformSettings::Set("analytics_game_id", "from-test");
  EXPECT_EQ(PlatformSettings::Get("analytics_game_id"), "from-test");

  // A broken file is reported by name only, never with the text around the fault.
  const std::string secret = "s3cr3t-value-123";
  // The text breaks off after the comma, so the JSON is invalid only once the secret has been
  // passed. A parser message quoting its surroundings would therefore carry the secret into the
  // log.
  Write(dataFolder / "platform-settings.json", "{\"analytics_game_secret\":\"" + secret + "\",");
  PlatformSettings::Reload();
  EXPECT_EQ(PlatformSettings::Get("analytics_game_secret"), "");
  hw->ExpectLog(LogLevel::Error, "platform-settings.json is not a JSON object");
  Write(dataFolder / "platform-settings.json", "{\"analytics_game_secret\":\"" + secret + "\"}");
  PlatformSettings::Reload();
  EXPECT_EQ(PlatformSettings::Get("analytics_game_secret"), secret);
  // Looks at the entries after both the failed and the successful load, since either one handles
  // the secret.
  for (const auto& e : hw->log().Entries()) EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
}

TEST_F(ServicesTest, CrashReportsAreRecordedAndFiled) {
  // The attributes are given once here and still turn up in the filed report, although SendReport
  // is not passed them.
  auto client = CrashReporter::Create({"regional", ""}, {{"tag", "NOT_TAGGED"}, {"idfa", "id-1"}});
  client->SendReport("[PXLogging] boom:boom:", "");
  // The byte 0xFF cannot occur in valid UTF-8, and the JSON library throws on it by default when
  // writing. The report must still end up as a line that parses.
  client->SendReport("bad \xFF byte", "at frame 1\nat frame 2");
  ASSERT_EQ(CrashReporter::Sent().size(), 2u);
  EXPECT_EQ(CrashReporter::Sent()[0].client, "regional");

  std::ifstream file(dataFolder / CrashReporter::kLogFile);
  std::string line;
  std::vector<nlohmann::json> lines;
  while (std::getline(file, line)) lines.push_back(nlohmann::json::parse(line));
  // Two lines for two reports, even though the second stack contains a line break: inside a JSON
  // string it is written as an escape, so getline does not split on it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["message"], "[PXLogging] boom:boom:");
  EXPECT_EQ(lines[0]["attributes"]["idfa"], "id-1");
  EXPECT_EQ(lines[1]["stack"], "at frame 1\nat frame 2");
  // An exact time can be expected because it does not come from the host's clock.
  EXPECT_EQ(lines[0]["time"], "2024-01-01 00:00:00.000");
}

TEST_F(ServicesTest, RecordingStandIns) {
  Haptics::Vibrate(20, 40);
  Haptics::Vibrate(80, 999);
  // A duration of zero leaves no record, so three calls give two entries. The amplitude of 999 in
  // the second is stored as 255, the upper limit.
  Haptics::Vibrate(0, 10);
  ASSERT_EQ(Haptics::Recorded().size(), 2u);
  EXPECT_EQ(Haptics::Recorded()[1].amplitude, 255);

  Clipboard::Set("null(test)");
  EXPECT_EQ(Clipboard::Get(), "null(test)");
  std::string system;
  // The reader adds a mark to what the writer stored, so getting "x!" back shows that both Set and
  // Get go through the backend.
  Clipboard::SetBackend([&](const std::string& t) { system = t; }, [&] { return system + "!"; });
  Clipboard::Set("x");
  EXPECT_EQ(Clipboard::Get(), "x!");

  Attribution::Configure({.appToken = "abcdefghijkl", .readImei = true, .readOaid = true});
  Attribution::Start();
  Attribution::TrackEvent("tok10a");
  EXPECT_TRUE(Attribution::IsStarted());
  // The environment was not given to Configure, so this is its default.
  EXPECT_EQ(Attribution::Config().environment, "production");
  EXPECT_EQ(Attribution::Tracked(), std::vector<std::string>{"tok10a"});

  PushNotifications::RequestPermission();
  StoreReview::RequestReview();
  // Repeated requests are counted one by one, not merged.
  StoreReview::RequestReview();
  EXPECT_EQ(PushNotifications::PermissionRequests(), 1);
  EXPECT_EQ(StoreReview::ReviewRequests(), 2);
}

}  // namespace
}  // namespace engine::test
