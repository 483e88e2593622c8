/*
 * Runs one window from opening to teardown: it takes SDL events in, hands them to the layers and
 * then to the game, and draws the world with the layers on top. A frame goes PumpEvents, Render,
 * then Present, with ReadPixels or Screenshot between the last two, as they read the back buffer.
 * Mouse positions pass through Pointer into logical pixels and on to Press, where replayed input
 * joins. The list of layers is walked backwards for input and forwards for drawing, so the layer
 * drawn last is asked first.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/window/Gl.h"
#include "engine/window/GlRenderer.h"

namespace engine {

namespace {

// Letters, digits and function keys are mapped by their distance from the first of their range, so
// KeyCode must keep each of these ranges in SDL's order without gaps: SDLK_c is 2 past SDLK_a and
// becomes A + 2. Keys not listed give None, which PumpEvents drops.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

}  // namespace

Window::Window() = default;

Window::~Window() { Close(); }

bool Window::Open(const WindowConfig& config, std::string* error) {
  // The message is built before this runs, so text from SDL_GetError is already copied when Close
  // makes further SDL calls. Close also releases whatever the failed attempt had created so far.
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    Close();
    return false;
  };
  // Opening an open window succeeds and ignores the new config.
  if (window_) return true;
  // Without a display SDL may still pick an invisible driver; nobody could see or play that window.
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  // A driver named in SDL_VIDEODRIVER skips both this check and the one on the driver's name, so
  // an invisible driver can still be asked for explicitly.
  if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    return fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
  // Set only after the subsystem started, so Close gives back exactly the reference taken here.
  video_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverChosen && (driver == "offscreen" || driver == "dummy"))
    return fail("no display: SDL found only its " + driver + " driver");
  // SDL reads these attributes when it creates the window and the context, so they have to come
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                             config.height, flags);
  if (!window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
  SDL_GL_MakeCurrent(window_, context_);
  // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  // The renderer's constructor reports trouble by throwing; here it becomes the same false and
  // message as the other failures.
  try {
    renderer_ = std::make_unique<GlRenderer>();
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  // SDL sends SDL_TEXTINPUT events only while text input is started.
  SDL_StartTextInput();
  // Sprites are rasterised at the size this window draws them.
  SpriteAtlas::SetPixelScale(static_cast<float>(ScreenViewport().height) / static_cast<float>(std::max(1, Screen::Height())));
  return true;
}

// Tears down in reverse order of creation: layers and renderer go while the context still exists,
// because GL objects can only be deleted through one. Every handle is tested and then cleared, so
// this also works on a half-opened window, and a second call finds nothing left to release.
void Window::Close() {
  if (window_) SpriteAtlas::SetPixelScale(0);
  layers_.clear();
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_ = false;
}

void Window::AddLayer(std::shared_ptr<WindowLayer> layer) { layers_.push_back(std::move(layer)); }

// Measured in drawable pixels, not window units, so it fits glViewport on high-density displays.
// With no window the area is computed for a 1 by 1 drawable.
Viewport Window::ScreenViewport() const {
  int w = 1, h = 1;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return LetterboxViewport(w, h, Screen::Width(), Screen::Height());
}

// SDL reports the mouse in window units while the letterbox is laid out in drawable pixels, so
// both sizes are needed: a window 720 units wide may have a drawable of 1440 pixels.
void Window::Pointer(PointerType type, int windowX, int windowY) {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  const Vector2 p = WindowToLogical({static_cast<float>(windowX), static_cast<float>(windowY)}, ww, wh, dw, dh,
                                    Screen::Width(), Screen::Height());
  Press(type, p);
}

// A down picks the one receiver for the whole press: the topmost layer that accepts it, or else
// the game. Moves and the up go to that receiver wherever the pointer is by then, and the up ends
// the press. A move or up without a preceding down reaches only the recorder.
void Window::Press(PointerType type, Vector2 p) {
  if (recorder_) recorder_(type, p);
  if (type == PointerType::Down) {
    captured_ = nullptr;
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
      if ((*it)->OnPointer(type, p)) {
        captured_ = it->get();
        break;
      }
    gamePress_ = captured_ == nullptr;
    if (gamePress_) Input::InjectPointer(type, p);
    return;
  }
  if (captured_) {
    captured_->OnPointer(type, p);
  } else if (gamePress_) {
    Input::InjectPointer(type, p);
  }
  if (type == PointerType::Up) {
    captured_ = nullptr;
    gamePress_ = false;
  }
}

bool Window::PumpEvents() {
  if (!window_) return false;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    bool swallowed = false;
    // Stops at the first layer that swallows the event, so lower layers never see it.
    for (auto it = layers_.rbegin(); it != layers_.rend() && !swallowed; ++it) swallowed = (*it)->OnEvent(e);
    // Quit is honoured even when a layer swallowed it. The loop carries on, so the events still
    // queued are handled before false is returned.
    if (e.type == SDL_QUIT) {
      open = false;
      continue;
    }
    if (swallowed) continue;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        // A second left down during a press is ignored, which keeps downs and ups paired for
        // Press.
        if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
          pressed_ = true;
          Pointer(PointerType::Down, e.button.x, e.button.y);
        }
        break;
      case SDL_MOUSEMOTION:
        if (pressed_) Pointer(PointerType::Move, e.motion.x, e.motion.y);  // a finger does not hover
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
          pressed_ = false;
          Pointer(PointerType::Up, e.button.x, e.button.y);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is skipped, so a held key gives one down and one up.
        if (e.key.repeat == 0) {
          const KeyCode k = MapKey(e.key.keysym.sym);
          if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
        }
        break;
      case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SimulateFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          Application::SimulateFocus(false);
          if (pressed_) {  // the release will never arrive; lift the finger where it is
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            pressed_ = false;
            Pointer(PointerType::Up, x, y);
          }
        }
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        break;
      default: break;
    }
  }
  return open;
}

void Window::Render(World& world) {
  if (!window_) return;
  int w = 1, h = 1;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // A layer may have left another framebuffer or a scissor box set. The scissor test also limits
  // glClear, so it must be off for the bars to be cleared.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);  // the letterbox bars
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Viewport screen = ScreenViewport();
  renderer_->RenderWorld(world, screen);
  const auto overlays = std::chrono::steady_clock::now();
  // Each layer starts from a fresh overlay setup, and its batch is flushed before the next one
  // begins, so quads still queued cannot land above a later layer. The time taken is the CPU's,
  // flushes included.
  for (auto& layer : layers_) {
    renderer_->BeginOverlay(screen, Screen::Width(), Screen::Height());
    layer->Draw(*renderer_, screen);
    renderer_->Batch().Flush();
  }
  renderer_->SetOverlaySeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - overlays).count());
}

void Window::Present() {
  if (window_) SDL_GL_SwapWindow(window_);
}

// Reads the back buffer, whose content is undefined after a swap, so call it after Render and
// before Present.
std::vector<Color32> Window::ReadPixels(int* width, int* height) const {
  const Viewport v = ScreenViewport();
  std::vector<Color32> pixels(static_cast<size_t>(v.width) * static_cast<size_t>(v.height));
  if (window_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are written without padding, matching a vector of exactly width times height pixels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(v.x, v.y, v.width, v.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  for (Color32& c : pixels) c.a = 255;  // the picture is opaque whatever alpha the passes left behind
  if (width) *width = v.width;
  if (height) *height = v.height;
  return pixels;
}

bool Window::Screenshot(const std::string& path) const {
  int w = 0, h = 0;
  const std::vector<Color32> pixels = ReadPixels(&w, &h);
  const std::vector<uint8_t> png = EncodePng(w, h, pixels);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // An empty encoding counts as a failure just like a failed write.
  if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    Log::Error("Screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
