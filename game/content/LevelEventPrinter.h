#pragma once

namespace pruxa {

// Prints every level event to standard output as it is raised (headless runs).
void PrintLevelEvents();

}  // namespace pruxa
