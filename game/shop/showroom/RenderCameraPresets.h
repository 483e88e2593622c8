/*
 * Holds the numbers RenderCameraController moves by, apart from the code that applies them. The
 * controller keeps a set as its public Presets member and reads a position and a rotation together
 * for each move, along with a field of view and, for tweens, a duration and an ease. The same
 * struct is the base of a data asset type, so the member and the asset share one list of fields.
 */
#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonRecord.h"
#include "engine/tween/Ease.h"

namespace pruxa {

// The render camera's poses (world position, local Euler angles), one per situation, with its timings and
// fields of view: the values an editor would set on the camera.
struct RenderCameraPresets {
  engine::Vector3 ShoePosition, ShoeRotation;
  engine::Vector3 BodyPosition, BodyRotation;
  // SetUnlockCam copies BodyPositionNEW over BodyPosition.
  engine::Vector3 BodyPositionNEW, BodyRotationNEW;
  engine::Vector3 CollectableItemShoesPosition, CollectableItemShoesRotation;
  engine::Vector3 CollectableItemJewelPosition, CollectableItemJewelRotation;
  engine::Vector3 FashionWeekPosition, FashionWeekRotation;
  engine::Vector3 FashionWeekCoverPosition, FashionWeekCoverRotation;
  engine::Vector3 BonusLevelPosition, BonusLevelRotation;
  engine::Vector3 DirectSalesPosition, DirectSalesRotation;
  engine::Vector3 CollectablePetPosition, CollectablePetRotation;
  engine::Vector3 ShopShoePosition, ShopShoeRotation;
  engine::Vector3 ShopBodyPosition, ShopBodyRotation;
  engine::Vector3 ShopItemPosition, ShopItemRotation;
  engine::Vector3 ShopPetPosition, ShopPetRotation;
  engine::Vector3 ModelsShoePosition, ModelsShoeRotation;
  engine::Vector3 ModelsBodyPosition, ModelsBodyRotation;
  engine::Vector3 ModelsItemPosition, ModelsItemRotation;
  engine::Vector3 SimpPetPos, SimpPetRot;
  engine::Vector3 RoomUpdatePosition, RoomUpdateRotation;
  engine::Vector3 ShopPosition, ShopRotation;
  // Tween time of the shop poses; ModelsDuration also times SetSimpPet, while SetRoomUpgrade
  // brings its own time.
  float ShopDuration = 0.5f;
  float ModelsDuration = 0.5f;
  // Used by the model pages' tweens as well as the shop's.
  engine::Ease ShopEase = engine::Ease::InOutQuad;
  // Replaces a fov argument of -1, so poses without a field of view of their own are filmed at 40
  // by default.
  int DefaultFOV = 40;
  int BonusLevelFOV = 40;
  int DirectSalesFOV = 40;
  // Shared by the model pages, SetSimpPet and SetRoomUpgrade.
  int ModelsLevelFOV = 40;
  int FashionWeekFOV = 40;
};
// Repeats the field names of the struct, so a field that is renamed or removed there has to change
// here as well.
ENGINE_JSON(RenderCameraPresets, ShoePosition, ShoeRotation, BodyPosition, BodyRotation, BodyPositionNEW,
            BodyRotationNEW, CollectableItemShoesPosition, CollectableItemShoesRotation, CollectableItemJewelPosition,
            CollectableItemJewelRotation, FashionWeekPosition, FashionWeekRotation, FashionWeekCoverPosition,
            FashionWeekCoverRotation, BonusLevelPosition, BonusLevelRotation, DirectSalesPosition, DirectSalesRotation,
            CollectablePetPosition, CollectablePetRotation, ShopShoePosition, ShopShoeRotation, ShopBodyPosition,
            ShopBodyRotation, ShopItemPosition, ShopItemRotation, ShopPetPosition, ShopPetRotation, ModelsShoePosition,
            ModelsShoeRotation, ModelsBodyPosition, ModelsBodyRotation, ModelsItemPosition, ModelsItemRotation,
            SimpPetPos, SimpPetRot, RoomUpdatePosition, RoomUpdateRotation, ShopPosition, ShopRotation, ShopDuration,
            ModelsDuration, ShopEase, DefaultFOV, BonusLevelFOV, DirectSalesFOV, ModelsLevelFOV, FashionWeekFOV)

// The presets as a data asset (assets/Camera/RenderCameraPresets.json).
class RenderCameraPresetSo : public engine::DataAsset, public RenderCameraPresets {
  ENGINE_TYPE(RenderCameraPresetSo)
};
// The asset adds no fields, so the base's list covers all of them.
ENGINE_JSON_DERIVED(RenderCameraPresetSo, RenderCameraPresets)

}  // namespace pruxa
