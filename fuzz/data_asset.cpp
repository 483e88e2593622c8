// Data-asset files as the assets folder and the address table hand them to the loader: the "$type" a file
// names, then that type's record; the localization source and the animator controllers beside them.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/text/LanguageSource.h"
#include "game/content/MaterialPalette.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/core/AssetAddressListSo.h"
#include "game/core/CameraSettings.h"
#include "game/core/CountryCodeHelper.h"
#include "game/core/CustomEventEntryList.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/SharedVariables.h"
#include "game/gameplay/camera/CameraConfig.h"
#include "game/gameplay/camera/CameraFullConfig.h"
#include "game/gameplay/camera/WaypointSO.h"
#include "game/ui/popups/DirectSalesConfettiController.h"
#include "game/gameplay/camera/NewCameraConfig.h"
#include "game/gameplay/camera/WaypointContainerSO.h"
#include "game/services/ParticleManager.h"
#include "game/services/SoundList.h"
#include "game/tables/InventoryJsonBuilder.h"
#include "game/economy/InventoryDataSo.h"
#include "game/ui/base/TypeToSpriteSO.h"
#include "game/ui/base/UiDataSource.h"
#include "fuzz/FuzzSupport.h"

using namespace pruxa;

namespace {
// Names of the registered types, in the order the first input byte indexes them. A list that is
// not empty also marks the registration as done.
std::vector<std::string> g_types;

// Registers a type's reader and notes its name together, so each name that can be picked has a
// reader behind it.
template <class T>
void Add() {
  engine::Resources::RegisterDataType<T>();
  g_types.push_back(T::StaticTypeName());
}

// The registrations outlive one input, while the entry point runs many times in a process, so
// later calls return at once. Adding or moving a type changes what the first byte of a stored
// input selects.
void RegisterOnce() {
  if (!g_types.empty()) return;
  Add<AnimationCurveAsset>();
  Add<AssetAddressListSo>();
  Add<CameraSettings>();
  Add<CameraFullConfig>();
  Add<CameraConfig>();
  Add<DirectSalesConfettiColorHolder>();
  Add<WaypointSO>();
  Add<CountryCodeHelper>();
  Add<CustomEventEntryList>();
  Add<EnvironmentList>();
  Add<EnvironmentSet>();
  Add<InventoryDataSo>();
  Add<MaterialPalette>();
  Add<NewCameraConfig>();
  Add<ParticleListSo>();
  Add<SoundList>();
  Add<TypeToSpriteSOList>();
  Add<UiDataSourceList>();
  Add<WaypointContainerSO>();
  Add<IntVar>();
  Add<FloatVar>();
  // This type comes with a reader function of its own, which Add does not pass, so its two steps
  // are written out.
  engine::Resources::RegisterDataType<engine::LanguageSource>(&engine::LanguageSource::Read);
  g_types.push_back(engine::LanguageSource::StaticTypeName());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SetUpOnce();
  RegisterOnce();
  fuzz::Pieces pieces(data, size);
  const uint8_t pick = pieces.Byte();
  const std::string text(pieces.Next());
  // One choice more than there are types: with 22 names the remainder runs from 0 to 22, and 22
  // means the animator controller, as for a byte of 45. Returning here keeps the index into the
  // names below in range.
  if (pick % (g_types.size() + 1) == g_types.size()) {
    (void)engine::AnimatorController::FromJsonText(text, "fuzz");
    return 0;
  }
  (void)engine::Resources::ReadDataAsset(g_types[pick % (g_types.size() + 1)], "fuzz.json", text);
  return 0;
}
