#include "game/core/FpsPanelController.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace pruxa {

void FpsPanelController::OnEnable() {
  if (engine::Text* text = VersionText.Get()) text->SetText("v" + engine::Application::Version());
}

void FpsPanelController::Update() {
  engine::Text* text = FpsText.Get();
  if (!text) return;
  const float fps = 1.0f / engine::Time::UnscaledDeltaTime();
  // A zero frame time has no rate, and an int cannot hold one that large: keep the last text.
  if (!(fps < 2147483648.0f)) return;
  text->SetText("FPS: " + std::to_string(static_cast<int>(fps)));
}

}  // namespace pruxa
