#pragma once

namespace engine {

// A new GL texture, bound, filtering linearly and clamped at its edges: what the UI painter's own pictures use.
unsigned CreateUiTexture();

}  // namespace engine
