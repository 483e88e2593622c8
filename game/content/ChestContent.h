#pragma once

namespace pruxa {

namespace ChestPaths {
inline constexpr const char* kChestRoom = "UI/ChestRoom";
inline constexpr const char* kKeyCounter = "UI/ChestKeyCounter";
}  // namespace ChestPaths

// The chest room (nine chests, three keys, the best prize) and the in-level key counter as UI templates at
// 1080x1920; the screen table names them.
void RegisterChestContent();

}  // namespace pruxa
