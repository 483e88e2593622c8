#pragma once

namespace engine {
class GameObject;
}

namespace pruxa {

struct RoomPaths {
  static constexpr const char* kPalette = "Palettes/Rooms";
  static constexpr const char* kItemBurst = "Particles/HeelCollect";
  static constexpr const char* kPhoneMaterial = "Materials/Rooms/Phone";
  static constexpr const char* kUpgradeScreen = "UI/RoomUpgrade";
};

// Registers one room template per room id (loaded by address), the room list and the rooms' materials.
void RegisterRoomContent();
// The room loader at the showroom, with the upgrade bursts around the model.
void BuildRooms();

}  // namespace pruxa
