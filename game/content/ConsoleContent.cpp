/*
 * Registers the frame-rate panel's template: a small strip with two text lines, whose nodes are
 * handed to an FpsPanelController.
 */
#include "game/content/ConsoleContent.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/ScreenParts.h"
#include "game/core/FpsPanelController.h"
#include "game/services/RegisterConsoleActions.h"

namespace pruxa {

using namespace screen_parts;

void RegisterConsoleContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // A strip at the top-left corner, over every screen and letting touches through.
  RegisterScreen(RegisterConsoleActions::kFpsPanelPath, [](engine::GameObject& root) {
    // Has to come first: the canvas and canvas group used below are fetched, not added.
    ScreenRoot(root);
    root.GetComponent<engine::Canvas>()->SetSortingOrder(40);
    root.GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // Anchored top left, so negative y goes down; centred at x 170 and 320 wide, it starts 10 from
    // the left edge.
    engine::GameObject* strip = Node("Strip", root.transform(), {0, 1}, {170, -230}, {320, 110});
    Fill(*strip, kTile);
    auto* panel = root.AddComponent<FpsPanelController>();
    panel->FpsText = TextNode("Fps", strip->transform(), {0, 22}, {300, 50}, 40, engine::Color::White());
    panel->VersionText = TextNode("Version", strip->transform(), {0, -28}, {300, 40}, 28, engine::Color::White());
  });
}

}  // namespace pruxa
