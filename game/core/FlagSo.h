/*
 * Pairs a country code with a flag sprite as a JSON-readable data asset.
 */
#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

ENGINE_ENUM(CountryCode, int, Default = 0, TR = 1, UK = 2, CH = 3, USA = 4);

// One country's flag, set in the editor.
class FlagSo : public engine::DataAsset {
  ENGINE_TYPE(FlagSo)
 public:
  // The field shares its name with the enum, so the type is written with its namespace.
  pruxa::CountryCode CountryCode = pruxa::CountryCode::Default;
  engine::ResRef<engine::Sprite> FlagSprite;
};
ENGINE_JSON(FlagSo, CountryCode, FlagSprite)

}  // namespace pruxa
