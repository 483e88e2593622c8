/*
 * Looks up rows of the screen table by exact, case-sensitive name and loads a row's template; both
 * answer null on a miss, but only the failed load is logged.
 */
#include "game/ui/base/UiDataSource.h"

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "game/core/PXLogging.h"

namespace pruxa {

const engine::Template* UiDataSource::GetUi() const {
  const engine::Template* tpl = engine::Resources::Load<engine::Template>(ResourcePath);
  if (!tpl) PXLogging::LogErr("[UiDataSource] Ui Failed to Load at Resource Path " + ResourcePath);
  return tpl;
}

const UiDataSource* UiDataSourceList::Find(const std::string& typeName) const {
  for (const UiDataSource& row : DataList)
    if (row.TypeName == typeName) return &row;
  return nullptr;
}

}  // namespace pruxa
