#pragma once

namespace engine {

// Math reports soft problems (e.g. a zero look direction) through a replaceable sink, so core's Log can take
// them over without math depending on core. The default sink writes the line to stderr.
using MathWarningSink = void (*)(const char* message);

// Installs the sink; nullptr restores the stderr default.
void SetMathWarningSink(MathWarningSink sink);

// Sends one warning through the current sink.
void MathWarning(const char* message);

}  // namespace engine
