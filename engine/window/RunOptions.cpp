/*
 * Turns the argument list into one RunOptions: a first scan looks for help, a left-to-right pass
 * reads the options, and closing checks reject combinations that conflict. An option with a value
 * consumes the argument after it, and the first problem ends parsing with a message. Paths are
 * only stored here, not opened. A repeated option keeps its last value.
 */
#include "engine/window/RunOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Accepts the whole string or nothing: "12x" stops at the x, so p falls short of end. Empty text,
// a leading space or plus sign, and numbers beyond 64 bits fail too.
bool ParseInt(const std::string& s, int64_t* out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end;
}

bool ParseSeconds(const std::string& s, double* out) {
  // strtod in the C locale (the program never sets LC_NUMERIC), so "." is the separator everywhere.
  if (s.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  // "1.5s" fails because strtod stops before the s. The finite check turns away "inf", "nan" and
  // overflow such as "1e999".
  return end == s.c_str() + s.size() && std::isfinite(*out);
}

}  // namespace

std::string RunUsage() {
  return "Usage: pruxa [options]\n"
         "  --headless          run without a window (no display needed); stops after 10 s of game time\n"
         "                      unless --frames, --seconds or an --input replay says otherwise\n"
         "  --frames N          stop after N frames\n"
         "  --seconds S         stop once S seconds of run time have passed\n"
         "  --input FILE        replay the pointer events of FILE (JSON Lines, as --record writes)\n"
         "  --record FILE       write this run's pointer events to FILE\n"
         "  --screenshot F.png  write the picture to F.png once the run reaches --at (window only);\n"
         "                      without --frames or --seconds the run ends after it\n"
         "  --at S              when to take the screenshot, in seconds (default 0)\n"
         "  --data-dir DIR      keep saved data in DIR instead of the user's data folder\n"
         "  --remote-config F   apply the remote settings of F over the built-in defaults\n"
         "  --help              show this text\n"
         "The mouse is the finger; Escape is the back button.\n";
}

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string* error) {
  RunOptions o;
  // Help wins wherever it stands, so "--bogus --help" shows the usage instead of an error.
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      o.help = true;
      return o;
    }
  bool atGiven = false;
  auto fail = [&](std::string message) -> std::optional<RunOptions> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument even if it starts with dashes; an empty one counts as missing.
    // Moving i on keeps the loop from reading the value as an option.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      int64_t n = 0;
      // Parsed into a local so that o.frames stays unset until the value passes; an explicit 0 is
      // thus distinct from no limit given.
      if (!value(&v) || !ParseInt(v, &n) || n < 0) return fail("--frames needs a whole number of frames, 0 or more");
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(&v) || !ParseSeconds(v, &s) || s < 0) return fail("--seconds needs a number of seconds, 0 or more");
      o.seconds = s;
    } else if (a == "--at") {
      if (!value(&v) || !ParseSeconds(v, &o.screenshotAt) || o.screenshotAt < 0)
        return fail("--at needs a number of seconds, 0 or more");
      atGiven = true;
    } else if (a == "--input") {
      if (!value(&o.input)) return fail("--input needs a file");
    } else if (a == "--record") {
      if (!value(&o.record)) return fail("--record needs a file");
    } else if (a == "--screenshot") {
      if (!value(&o.screenshot)) return fail("--screenshot needs a file name");
    } else if (a == "--data-dir") {
      if (!value(&o.dataDir)) return fail("--data-dir needs a folder");
    } else if (a == "--remote-config") {
      if (!value(&o.remoteConfig)) return fail("--remote-config needs a file");
    } else {
      return fail("unknown option " + a);
    }
  }
  // Checked after the loop so the order of options does not matter. The flag is needed because
  // "--at 0" leaves screenshotAt equal to its default.
  if (atGiven && o.screenshot.empty()) return fail("--at is the time of a --screenshot; give one");
  if (o.headless && !o.screenshot.empty()) return fail("--screenshot needs the window; leave out --headless");
  if (!o.input.empty() && o.input == o.record) return fail("--input and --record name the same file");
  return o;
}

}  // namespace engine
