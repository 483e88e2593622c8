#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/base/IUiBase.h"
#include "game/ui/base/UiDataSource.h"

namespace pruxa {

// Hands out every screen by its class name: from its cache, else made from the screen table, else found
// among the locator's active children. A hide never makes a screen.
class UiLocator : public engine::Component {
  ENGINE_TYPE(UiLocator)
 public:
  static inline engine::Ref<UiLocator> Instance;

  engine::Ref<pruxa::UiDataSourceList> UiDataSourceList;
  engine::Ref<engine::Transform> SafeArea, SafeAreaNoTop, OutSideContainer;

  void Awake() override;

  // The one T, or none (logged).
  template <class T>
  static T* GetUi() {
    UiLocator* locator = Instance.Get();
    return locator ? static_cast<T*>(locator->GetUiInternal(GetTypeName<T>(), &On<T>, &InChildren<T>)) : nullptr;
  }
  // Runs `hideOperation` on T only if T already exists.
  template <class T>
  static void HideUi(const std::function<void(T&)>& hideOperation) {
    UiLocator* locator = Instance.Get();
    if (!locator) return;
    if (auto* ui = static_cast<T*>(locator->GetExistingUi(GetTypeName<T>(), &On<T>, &InChildren<T>)))
      if (hideOperation) hideOperation(*ui);
  }
  template <class T>
  static void HideUi() {
    static const std::function<void(T&)> hide = [](T& ui) { ui.Hide(); };
    HideUi<T>(hide);
  }

  template <class T>
  static std::string GetTypeName() {
    return T::StaticTypeName();
  }

  // The container a row's screen goes under.
  engine::Transform* GetUiParent(const UiDataSource& row) const;

 private:
  using Lookup = IUiBase* (*)(const engine::GameObject&);
  template <class T>
  static IUiBase* On(const engine::GameObject& go) {
    return go.GetComponent<T>();
  }
  template <class T>
  static IUiBase* InChildren(const engine::GameObject& go) {
    return go.GetComponentInChildren<T>(false);
  }

  IUiBase* GetUiInternal(const std::string& name, Lookup on, Lookup inChildren);
  IUiBase* GetExistingUi(const std::string& name, Lookup on, Lookup inChildren);
  IUiBase* GetSceneUi(const std::string& name, Lookup inChildren, bool isHide);
  // The created screen's T; `found` tells whether the cache had the name at all.
  IUiBase* TryGetInstantiatedUiSourceFromCache(const std::string& name, Lookup on, bool& found);
  IUiBase* TryGetSceneUiFromCache(const std::string& name);
  engine::GameObject* TryInstantiateUi(const std::string& name);

  std::unordered_map<std::string, InstantiatedUiSource> instantiatedUiDict_;
  std::unordered_map<std::string, engine::Ref<IUiBase>> sceneUiDict_;
};

}  // namespace pruxa
