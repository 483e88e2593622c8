#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/window/Letterbox.h"
#include "engine/window/WindowLayer.h"

struct SDL_Window;

namespace engine {

class GlRenderer;
class World;

struct WindowConfig {
  std::string title = "Pruxa";
  int width = 720;  // portrait; the game keeps drawing the reference screen letterboxed inside
  int height = 1280;
  bool resizable = true;
  bool hidden = false;  // tests and benchmarks draw without showing anything
  bool vsync = false;
};

// The SDL window with its OpenGL 3.3 core context. Feeds the mouse (as the one finger, in pixels of the logical
// Screen, y up), keys, text, focus and quit to Input and Application. One window per process.
class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False with `error` set when there is no display or no GL 3.3 context.
  bool Open(const WindowConfig& config, std::string* error = nullptr);
  bool IsOpen() const { return window_ != nullptr; }
  void Close();

  // Handles pending SDL events; false once the window was asked to close.
  bool PumpEvents();
  // The world's cameras into the letterboxed area, then the layers.
  void Render(World& world);
  void Present();

  // The letterboxed area, bottom row first, as drawn by the last Render.
  std::vector<Color32> ReadPixels(int* width, int* height) const;
  // Writes the letterboxed area as PNG; false (and an error logged) when it cannot.
  bool Screenshot(const std::string& path) const;

  void AddLayer(std::shared_ptr<WindowLayer> layer);
  // A pointer event in logical pixels (origin bottom-left), as the mouse's own go: the layers first, topmost
  // first, then the game. Replayed input comes in here too, so a recording presses overlay buttons.
  void Press(PointerType type, Vector2 position);
  // Sees every pointer event this window routes, before any layer takes it (recording).
  void SetPointerRecorder(std::function<void(PointerType, Vector2)> recorder) { recorder_ = std::move(recorder); }
  GlRenderer& Renderer() { return *renderer_; }
  Viewport ScreenViewport() const;
  SDL_Window* Handle() const { return window_; }
  void* GlContext() const { return context_; }

 private:
  void Pointer(PointerType type, int windowX, int windowY);

  bool video_ = false;  // this window holds a reference on SDL's video subsystem
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::vector<std::shared_ptr<WindowLayer>> layers_;
  WindowLayer* captured_ = nullptr;  // the layer that took the current press
  bool pressed_ = false;
  bool gamePress_ = false;  // the game saw the down of the current press
  std::function<void(PointerType, Vector2)> recorder_;
};

}  // namespace engine
