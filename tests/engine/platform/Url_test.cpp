/*
 * Checks which links Url::Open passes on, and that Url::Spawn starts a program with the link as
 * one argument. The fixture installs a launcher that records the link and returns a settable
 * result, so Open can be tested without starting a process. The last test bypasses it and calls
 * Spawn on a real script. Links that were accepted and launched also gather in Url::Opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Url.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine::test {
namespace {

class UrlTest : public PlatformTest {
 protected:
  UrlTest() {
    // The flag is read at the time of the call, so a test can change it after construction. The
    // link is recorded even when the launcher reports failure.
    Url::SetLauncher([this](const std::string& link) {
      launched.push_back(link);
      return launcherWorks;
    });
  }
  std::vector<std::string> launched;
  bool launcherWorks = true;
};

TEST_F(UrlTest, OnlyPlainWebAndMailLinksReachTheLauncher) {
  struct Case {
    const char* link;
    bool accepted;
  };
  // The accepted rows are web links with a host, in either letter case, and a mail link. The
  // others have a different scheme, a shell character, white space, a letter outside ASCII, no
  // host, or a leading dash that a program could take for an option.
  const Case cases[] = {
      {"https://example.com/privacy?lang=en&x=1#top", true},
      {"HTTP://example.com", true},
      {"mailto:support@example.com?subject=Hi%20there&body=id%3A7", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com/", false},
      {"https://example.com/$(reboot)", false},
      {"https://example.com/;rm", false},
      {"https://example.com/`id`", false},
      {"https://example.com/a|b", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nline", false},
      {"https://example.com/'q'", false},
      {"https://exämple.com/", false},
      {"https:", false},
      {"https:///path", false},
      {"--help", false},
      {"", false},
  };
  for (const auto& c : cases) {
    // Clearing per case ties the launch and error counts to this link alone. Url::Opened is left
    // to grow, which is why it holds the three accepted links after the loop.
    launched.clear();
    hw->log().Clear();
    EXPECT_EQ(Url::Open(c.link), c.accepted) << c.link;
    if (c.accepted) {
      ASSERT_EQ(launched.size(), 1u) << c.link;
      EXPECT_EQ(launched[0], c.link);  // one argument, unchanged
    } else {
      EXPECT_TRUE(launched.empty()) << c.link;
      EXPECT_EQ(hw->log().Errors(), 1) << c.link;
    }
  }
  EXPECT_EQ(Url::Opened().size(), 3u);
}

TEST_F(UrlTest, FailingLauncherIsReported) {
  launcherWorks = false;
  EXPECT_FALSE(Url::Open("https://example.com"));
  // A link counts as opened only once the launcher has succeeded, not when it merely passes the
  // checks.
  EXPECT_TRUE(Url::Opened().empty());
  hw->ExpectLog(LogLevel::Error, "could not be started");
}

TEST_F(UrlTest, SpawnPassesTheLinkAsOneArgumentWithoutAShell) {
  // printf writes its first argument as the format; a shell would have expanded the $(...) instead.
  auto out = dataFolder / "out.txt";
  std::string script = dataFolder / "launcher.sh";
  {
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_TRUE(f);
    // The doubled percent signs come out as single ones, so the script prints its argument count,
    // a bar and its first argument.
    std::fprintf(f, "#!/bin/sh\nprintf '%%s|%%s' \"$#\" \"$1\" > '%s'\n", out.c_str());
    // The script must be closed before it is run, as Linux refuses to execute a file that is still
    // open for writing.
    std::fclose(f);
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  ASSERT_TRUE(Url::Spawn(script, "a b;$(echo x)"));
  // The script may still be running when Spawn returns, so the test polls. Existence alone is not
  // enough: the shell creates the file for the redirection before printf has written to it.
  ASSERT_TRUE(hw->PumpUntil([&] { return std::filesystem::exists(out) && std::filesystem::file_size(out) > 0; }, 10));
  std::FILE* f = std::fopen(out.c_str(), "r");
  char buf[64] = {};
  ASSERT_TRUE(std::fgets(buf, sizeof buf, f));
  std::fclose(f);
  EXPECT_STREQ(buf, "1|a b;$(echo x)");
  EXPECT_FALSE(Url::Spawn(dataFolder / "no-such-program", "x"));
}

}  // namespace
}  // namespace engine::test
