/*
 * Turns a class name into a screen through two caches, the screen table and the scene children. A
 * get asks the created screens, then the scene cache, then instantiates from the table, and
 * searches the children last; a hide skips the scene cache and the table. The header's templates
 * pass typed lookups as function pointers, so the work here runs on names and IUiBase pointers.
 */
#include "game/ui/base/UiLocator.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/PXLogging.h"
#include "game/core/SceneSingleton.h"

namespace pruxa {

void UiLocator::Awake() { ClaimInstance(this, Instance); }

engine::Transform* UiLocator::GetUiParent(const UiDataSource& row) const {
  engine::Transform* parent = nullptr;
  switch (row.UiParenting) {
    case pruxa::UiParenting::SafeArea: parent = SafeArea.Get(); break;
    case pruxa::UiParenting::SafeAreaNoTop: parent = SafeAreaNoTop.Get(); break;
    case pruxa::UiParenting::OutSideContainer: parent = OutSideContainer.Get(); break;
    default: break;
  }
  // A container left unset places the screen under the locator itself.
  return parent ? parent : transform();
}

// With `found` true, null means the created object is gone or lacks the component; with `found`
// false, the name was never created. Callers need the difference.
IUiBase* UiLocator::TryGetInstantiatedUiSourceFromCache(const std::string& name, Lookup on, bool& found) {
  auto it = instantiatedUiDict_.find(name);
  found = it != instantiatedUiDict_.end();
  if (!found) return nullptr;
  engine::GameObject* go = it->second.GetUi();
  IUiBase* ui = go ? on(*go) : nullptr;
  if (!ui) PXLogging::LogErr("[InstantiatedUiSource] GetUi<" + name + "> returns NULL");
  return ui;
}

IUiBase* UiLocator::TryGetSceneUiFromCache(const std::string& name) {
  auto it = sceneUiDict_.find(name);
  return it == sceneUiDict_.end() ? nullptr : it->second.Get();
}

engine::GameObject* UiLocator::TryInstantiateUi(const std::string& name) {
  const UiDataSource* row = UiDataSourceList ? UiDataSourceList->Find(name) : nullptr;
  if (!row) {
    engine::Log::Warning("[UILocator] TryInstantiateUi " + name + " uiDataSource returned NULL");
    return nullptr;
  }
  const engine::Template* tpl = row->GetUi();
  engine::GameObject* go = tpl ? engine::Instantiate(*tpl, GetUiParent(*row), false) : nullptr;
  if (!go) {
    PXLogging::LogErr("[UILocator] TryInstantiateUi Failed " + name);
    return nullptr;
  }
  // Assigning through the index replaces the entry of a destroyed screen; an insert would keep the
  // dead one.
  instantiatedUiDict_[name] = InstantiatedUiSource(go);
  return go;
}

// Searches below the locator's own object and refreshes the scene cache on a hit. `isHide` only
// silences the error, as hiding an absent screen is normal.
IUiBase* UiLocator::GetSceneUi(const std::string& name, Lookup inChildren, bool isHide) {
  if (IUiBase* ui = inChildren(*gameObject())) {
    sceneUiDict_[name] = ui;
    return ui;
  }
  if (!isHide) PXLogging::LogErr(name + " is Failed to Load return=NULL");
  return nullptr;
}

IUiBase* UiLocator::GetUiInternal(const std::string& name, Lookup on, Lookup inChildren) {
  bool created = false;
  IUiBase* ui = TryGetInstantiatedUiSourceFromCache(name, on, created);
  // A destroyed created screen is made again from the table; the scene cache is not asked.
  if (!ui && !created) ui = TryGetSceneUiFromCache(name);
  if (ui) {
    engine::Log::Info("[UILocator] Ui From Cache " + name);
    return ui;
  }
  if (engine::GameObject* go = TryInstantiateUi(name)) {
    ui = on(*go);
    if (!ui) PXLogging::LogErr("[InstantiatedUiSource] GetUi<" + name + "> returns NULL");
    return ui;
  }
  engine::Log::Warning("[UILocator] GetUiInternal " + name + " returned NULL");
  return GetSceneUi(name, inChildren, false);
}

// A created entry ends the search even when its screen is gone, so a hide never falls through to a
// scene screen of that name.
IUiBase* UiLocator::GetExistingUi(const std::string& name, Lookup on, Lookup inChildren) {
  bool created = false;
  IUiBase* ui = TryGetInstantiatedUiSourceFromCache(name, on, created);
  if (created) return ui;
  return GetSceneUi(name, inChildren, true);
}

}  // namespace pruxa
