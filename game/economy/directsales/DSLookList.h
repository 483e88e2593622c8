#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"
#include "game/economy/directsales/DSSerializable.h"

namespace pruxa {

// The campaign looks of one skinned element of the screens, by element name.
struct DSLook {
  std::string Element;
  std::vector<DSColorSerializable> Colors;
  std::vector<DSSpriteSerializable> Sprites;
  std::vector<DSPositionSerializable> Positions;
};
ENGINE_JSON(DSLook, Element, Colors, Sprites, Positions)

// Every skinned element's looks (assets/UI/DirectSalesLooks.json): a `None` entry for the default look and one
// per campaign that dresses it.
class DSLookList : public engine::DataAsset {
  ENGINE_TYPE(DSLookList)
 public:
  static constexpr const char* kPath = "UI/DirectSalesLooks";
  std::vector<DSLook> Looks;

  // The shipped list (loaded once); an element it lacks is an error and none.
  static const DSLook* Find(std::string_view element);
};
ENGINE_JSON(DSLookList, Looks)

}  // namespace pruxa
