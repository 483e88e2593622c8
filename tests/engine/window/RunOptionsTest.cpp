/*
 * Checks how a command line becomes run options: a full set of flags must land in the matching
 * fields, and each bad line must give no value but a message. Only the parser is called, so
 * neither a window nor a world is needed.
 */
#include "engine/window/RunOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RunOptions, ReadsEveryOption) {
  std::string error;
  auto o = ParseRunOptions({"--frames", "120", "--seconds", "2.5", "--input", "in.jsonl", "--record", "out.jsonl",
                            "--screenshot", "shot.png", "--at", "1.25", "--data-dir", "/tmp/d"},
                           &error);
  // Stops here on a refusal, since the lines below dereference o.
  ASSERT_TRUE(o) << error;
  EXPECT_FALSE(o->headless);
  // frames and seconds are dereferenced, as they may be unset; the other fields are read directly.
  EXPECT_EQ(*o->frames, 120);
  EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
  EXPECT_EQ(o->input, "in.jsonl");
  EXPECT_EQ(o->record, "out.jsonl");
  EXPECT_EQ(o->screenshot, "shot.png");
  EXPECT_DOUBLE_EQ(o->screenshotAt, 1.25);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  ASSERT_TRUE(ParseRunOptions({"--headless"}, &error));
  EXPECT_TRUE(ParseRunOptions({"--help", "--bogus"}, &error).has_value()) << "--help shows the usage before anything";
}

TEST(RunOptions, RefusesWhatCannotRun) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},                    // missing value
      {"--frames", "ten"},             // not a number
      {"--frames", "-1"},
      {"--frames", "12x"},
      {"--seconds", "nan"},
      {"--seconds", "-0.5"},
      {"--seconds", "1,5"},            // the separator is always "."
      {"--input", ""},
      {"--at", "2"},                   // a time without a screenshot
      {"--headless", "--screenshot", "a.png"},
      {"--input", "a.jsonl", "--record", "a.jsonl"},  // recording would wipe the replay being read
      {"--fullscreen"},
  };
  for (const auto& args : bad) {
    // Fresh for each case, so a message left by the one before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(ParseRunOptions(args, &error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace engine
