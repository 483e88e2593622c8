/*
 * Registers the game's data asset classes with the resource loader, one call per class, so it
 * knows each type before an asset of it is loaded. A new shared asset class needs its own line
 * here.
 */
#include "game/core/SharedVariables.h"

#include "engine/assets/Resources.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/core/AssetAddressListSo.h"
#include "game/core/CameraSettings.h"
#include "game/core/CountryCodeHelper.h"

namespace pruxa {

void RegisterCommonDataTypes() {
  using engine::Resources;
  Resources::RegisterDataType<BoolVar>();
  Resources::RegisterDataType<IntVar>();
  Resources::RegisterDataType<FloatVar>();
  Resources::RegisterDataType<ColorVar>();
  Resources::RegisterDataType<Vector3Var>();
  Resources::RegisterDataType<SceneObjectVar>();
  Resources::RegisterDataType<SpriteVar>();
  Resources::RegisterDataType<MaterialVar>();
  Resources::RegisterDataType<MeshVar>();
  // EventVar has no ENGINE_JSON field list, so it brings its own parser, which ignores the text
  // and reports success.
  Resources::RegisterDataType<EventVar>([](std::string_view, EventVar&) -> engine::Result<void> { return {}; });
  Resources::RegisterDataType<CameraSettings>();
  Resources::RegisterDataType<AnimationCurveAsset>();
  Resources::RegisterDataType<AssetAddressListSo>();
  Resources::RegisterDataType<FlagSo>();
  Resources::RegisterDataType<CountryCodeHelper>();
}

}  // namespace pruxa
