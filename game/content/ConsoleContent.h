#pragma once

namespace pruxa {

// The debug console's frame-rate panel template (shown and removed by one of its actions).
void RegisterConsoleContent();

}  // namespace pruxa
