#include "engine/window/Runner.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/InputRecording.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "engine/window/ConsoleOverlay.h"
#include "engine/window/PlatformOverlays.h"
#include "engine/window/SdlAudioDevice.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int64_t kHeadlessDefaultFrames = 600;
constexpr int kDesktopFrameRate = 60;  // when the game sets none: no point drawing faster than a phone

// Input and the recorder are process-wide; a run leaves them as it found them.
struct InputScope {
  ~InputScope() {
    Input::SetReplay(nullptr);
    Input::SetRecorder(nullptr);
  }
};

}  // namespace

int Runner::Run(const RunOptions& o, const Hooks& hooks, std::ostream& out, std::ostream& err) {
  if (o.help) {
    out << RunUsage();
    return 0;
  }
  if (!o.dataDir.empty()) Files::SetPersistentDataPath(o.dataDir);

  InputScope scope;
  std::shared_ptr<InputReplay> replay;
  // Every file named on the command line follows one rule: it must be a readable file, else exit 2.
  auto unreadable = [&err](const char* what, const std::string& path) {
    std::error_code ec;
    if (path.empty()) return false;
    if (std::filesystem::is_directory(path, ec)) {
      err << "pruxa: the " << what << " file " << path << " is a folder\n";
      return true;
    }
    if (std::ifstream(path, std::ios::binary)) return false;
    err << "pruxa: cannot read the " << what << " file " << path << "\n";
    return true;
  };
  if (unreadable("input", o.input) || unreadable("remote configuration", o.remoteConfig)) return 2;
  if (!o.input.empty()) {
    std::ifstream in(o.input, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    replay = std::make_shared<InputReplay>(InputRecording::Read(text.str(), &problem));
    if (!problem.empty()) err << "pruxa: " << o.input << ": " << problem << " (line skipped)\n";
  }
  std::ofstream record;
  if (!o.record.empty()) {
    record.open(o.record, std::ios::binary | std::ios::trunc);
    if (!record) {
      err << "pruxa: cannot write the record file " << o.record << "\n";
      return 2;
    }
  }
  double frameTime = 0;  // the time the coming frame begins at
  auto write = [&record](PointerType type, Vector2 p, double t) {
    record << InputRecording::WriteLine({t, type, p.x, p.y}) << "\n";
    record.flush();  // a run that crashes still leaves what it recorded
  };

  std::unique_ptr<Window> window;
  std::shared_ptr<SdlAudioDevice> audio;
  if (!o.headless) {
    window = std::make_unique<Window>();
    std::string why;
    if (!window->Open(WindowConfig{}, &why)) {
      err << "pruxa: cannot open the game window (" << why << ").\n"
          << "  To play without a window: ./run --headless (add --seconds S, --input FILE, ...).\n"
          << "  To see it without a screen: xvfb-run -s '-screen 0 720x1280x24' ./run\n";
      return 3;
    }
  }

  // In the window, replayed and recorded pointers go the way of the mouse (overlays first, then the game), so a
  // recording presses overlay buttons as a finger would; headless there are no overlays and the game takes them.
  if (window) {
    if (record.is_open())
      window->SetPointerRecorder([&](PointerType type, Vector2 p) { write(type, p, frameTime); });
  } else {
    Input::SetReplay(replay);
    if (record.is_open())
      Input::SetRecorder([&](const PointerEvent& e, double t) { write(e.type, e.position, t); });
  }

  World world;
  if (hooks.build) hooks.build(world);
  if (window) {
    std::string why;
    audio = SdlAudioDevice::Open(&why);
    if (audio) AudioSystem::SetDevice(audio);
    else Log::Warning("No sound output (" + why + "); playing silently");
    if (hooks.decorate) hooks.decorate(*window);  // the game's own layers lie under the platform's
    window->AddLayer(std::make_shared<PlatformOverlays>());
    window->AddLayer(std::make_shared<ConsoleOverlay>(*window));
  }

  const bool limited = o.frames || o.seconds;
  bool shot = o.screenshot.empty();
  int64_t tail = -1;  // headless frames still to run after the replay's last event
  int code = 0;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (int64_t frame = 0;; ++frame) {
    const double time = world.Time().unscaledTime;
    if (o.frames && frame >= *o.frames) break;
    if (o.seconds && time >= *o.seconds - 1e-9) break;
    if (!limited && !window) {
      if (!replay && frame >= kHeadlessDefaultFrames) break;
      if (replay && replay->Finished()) {
        if (tail < 0) tail = 60;  // a second for what the last event set off
        if (tail-- == 0) break;
      }
    }
    if (!limited && !o.screenshot.empty() && shot) break;
    if (Application::QuitRequested()) break;
    if (!window) {
      world.Step(kHeadlessStep);
      continue;
    }
    const auto now = Clock::now();
    const float dt = frame == 0 ? kHeadlessStep : std::chrono::duration<float>(now - last).count();
    last = now;
    frameTime = world.Time().unscaledTime + dt;
    if (!window->PumpEvents()) Application::Quit();
    if (replay) {
      std::vector<PointerEvent> due;
      replay->Feed(frameTime, due);
      for (const PointerEvent& e : due) window->Press(e.type, e.position);
    }
    world.Step(dt);
    window->Render(world);
    if (!shot && world.Time().unscaledTime >= o.screenshotAt - 1e-9) {
      shot = true;
      if (!window->Screenshot(o.screenshot)) code = 2;
    }
    window->Present();
    const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDesktopFrameRate;
    std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
  }
  if (!Application::QuitRequested()) Application::Quit();  // components hear OnApplicationQuit either way
  if (audio) AudioSystem::UseNullDevice();
  return code;
}

}  // namespace engine
