#pragma once

namespace pruxa {

class ResourceAnimationController;
class TopBarUiController;
class UiLocator;

// The currency burst over every screen: an icon template per resource, copied for each flying item, and the
// top bar's counters as their targets (gems and tickets to their totals, crowns to the level box).
ResourceAnimationController* BuildResourceBurst(UiLocator& locator, TopBarUiController& bar);

}  // namespace pruxa
