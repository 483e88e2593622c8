/*
 * Connects Dear ImGui to the window's SDL events and GL context and draws the debug console with
 * it. Events reach ImGui only while the console is enabled, and Draw runs one whole ImGui frame
 * per call, reading and writing DebugConsole directly. The constructor needs a live GL context,
 * and so does the destructor.
 */
#include "engine/window/ConsoleOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <string>

#include "engine/platform/DebugConsole.h"
#include "engine/window/Window.h"

namespace engine {

ConsoleOverlay::ConsoleOverlay(Window& window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the program
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

// The backends shut down before the context, because they keep their state in it.
ConsoleOverlay::~ConsoleOverlay() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool ConsoleOverlay::OnEvent(const SDL_Event& e) {
  // Tested before the enabled check so the key can also open the console; ignoring repeats keeps a
  // held key from flickering it.
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && e.key.repeat == 0) {
    DebugConsole::SetEnabled(!DebugConsole::IsEnabled());
    return true;
  }
  if (!DebugConsole::IsEnabled()) return false;
  // ImGui sees each event while enabled, but an event is reported as consumed only when ImGui
  // wants that device, so the rest can go on to the program.
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
  }
}

void ConsoleOverlay::Draw(GlRenderer&, const Viewport&) {
  if (!DebugConsole::IsEnabled()) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(420, 520), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Console")) {
    for (const std::string& label : DebugConsole::Labels())
      if (ImGui::Button(label.c_str())) DebugConsole::Invoke(label);
    for (const std::string& name : DebugConsole::IntNames()) {
      int v = DebugConsole::GetInt(name);
      // Typed digits are edited in the local copy and reach the variable only on Enter, so a
      // half-typed number is not applied.
      if (ImGui::InputInt(name.c_str(), &v, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue)) DebugConsole::SetInt(name, v);
    }
    ImGui::Separator();
    ImGui::BeginChild("log");
    for (const std::string& line : DebugConsole::LogLines()) ImGui::TextUnformatted(line.c_str());
    // Follows new lines only when the view is already at the bottom, so scrolling up to read is
    // not undone.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
  }
  // ImGui requires End after Begin even when Begin returned false for a collapsed window.
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
