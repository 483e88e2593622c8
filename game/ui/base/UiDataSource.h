#pragma once
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"

namespace engine {
struct Template;
}

namespace pruxa {

// Where a screen made from the table is placed.
enum class UiParenting : int { OutSideSafeArea = 0, SafeArea = 1, SafeAreaNoTop = 2, OutSideContainer = 3 };

// One row of the screen table: the screen's bare class name and its template's resource path.
struct UiDataSource {
  std::string TypeName;
  std::string ResourcePath;
  pruxa::UiParenting UiParenting = pruxa::UiParenting::SafeArea;

  // The row's template; null (with an error) when the path names none.
  const engine::Template* GetUi() const;
  const std::string& GetTypeName() const { return TypeName; }
};
ENGINE_JSON(UiDataSource, TypeName, ResourcePath, UiParenting)

// The screen table, searched in order; the first row of a name wins.
class UiDataSourceList : public engine::DataAsset {
  ENGINE_TYPE(UiDataSourceList)
 public:
  std::vector<UiDataSource> DataList;

  const UiDataSource* Find(const std::string& typeName) const;
};
ENGINE_JSON(UiDataSourceList, DataList)

// A screen the locator made from the table.
class InstantiatedUiSource {
 public:
  InstantiatedUiSource() = default;
  explicit InstantiatedUiSource(engine::GameObject* ui) : ui_(ui) {}
  engine::GameObject* GetUi() const { return ui_.Get(); }
  // The T on the created object itself, not on its children.
  template <class T>
  T* GetUi() const {
    engine::GameObject* go = ui_.Get();
    return go ? go->GetComponent<T>() : nullptr;
  }

 private:
  engine::Ref<engine::GameObject> ui_;
};

}  // namespace pruxa
