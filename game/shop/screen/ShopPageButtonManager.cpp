/*
 * Builds the list of page tabs for the current layout and moves the shop from page to page.
 * InitPageButtons has to run first, since it fills _buttonList and gives the tabs their listeners.
 * A press, or InternalPageClick through the tab's own Click, arrives at OnShopPageButtonClick,
 * which relights the tabs and then informs the shop and the showroom. RefreshPageButtons changes
 * the lighting without going through that listener.
 */
#include "game/shop/screen/ShopPageButtonManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameConstants.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/shop/screen/ShopManager.h"
#include "game/shop/rooms/RoomUpgradeUiController.h"
#include "game/shop/screen/ShopPageButton.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/ui/base/UiLocator.h"

namespace pruxa {

namespace {
// The filter for holders that show every tab they contain.
bool All(ItemType) { return true; }
}  // namespace

bool ShopPageButtonManager::IsIncludedOnLeft(ItemType type) {
  // Hats, bags and bracelets have their own tabs only in the separated layout.
  if (type == ItemType::BRACELETS || type == ItemType::HATS || type == ItemType::BAGS) return false;
  if (type == ItemType::ROOM) return GameConstants::IsV2Simplified();
  if (type == ItemType::PET) return PetManager::ArePetsEnabled();
  return true;
}

void ShopPageButtonManager::InitPageButtons() {
  // InitHolder appends, so the list is emptied first. The left column goes in before the right
  // one, and a search by type therefore finds a left tab first.
  _buttonList.clear();
  engine::GameObject* shared = ShopPageButtonLeftHolder.Get();
  engine::GameObject* separated = ShopPageButtonLeftHolderSeparated.Get();
  if (GameConstants::IsSeperated()) {
    if (shared) shared->SetActive(false);
    if (separated) InitHolder(*separated, All);
  } else {
    if (separated) separated->SetActive(false);
    if (shared) InitHolder(*shared, IsIncludedOnLeft);
  }
  if (engine::GameObject* right = ShopPageButtonRightHolder.Get()) InitHolder(*right, All);
}

void ShopPageButtonManager::InitHolder(engine::GameObject& holder, bool (*included)(ItemType)) {
  // A click switches the column's layout off, so it is switched on again before the rebuild.
  if (auto* layout = holder.GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(true);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(holder.transform()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  holder.SetActive(true);
  for (ShopPageButton* button : holder.GetComponentsInChildren<ShopPageButton>(true)) {
    // Tabs that the filter hides are listed too, but they get no listener here.
    _buttonList.emplace_back(button);
    if (!included(button->GetShopPageId())) {
      button->gameObject()->SetActive(false);
      continue;
    }
    button->gameObject()->SetActive(true);
    // The listener keeps a Ref and checks it at each click instead of relying on the raw pointer
    // from this loop.
    engine::Ref<ShopPageButton> ref = button;
    button->SetOnPageButtonClick([this, ref] {
      if (ShopPageButton* b = ref.Get()) OnShopPageButtonClick(*b);
    });
    // Must follow SetOnPageButtonClick, which looks up the image and rectangle that
    // SetActiveStatus needs.
    button->SetActiveStatus(false);
  }
  engine::Log::Info(std::string(ShopManager::kTag) + "Page Button Holder Initialized " + holder.Name());
}

void ShopPageButtonManager::InternalPageClick(ItemType itemType) {
  // The pet tab stays in the list while hidden, so a request for it is dropped here, without the
  // warning below.
  if (itemType == ItemType::PET && !PetManager::ArePetsEnabled()) return;
  for (auto& ref : _buttonList)
    if (ShopPageButton* button = ref.Get(); button && button->GetShopPageId() == itemType) {
      button->Click();
      return;
    }
  engine::Log::Warning(engine::Format("{0} section button null", engine::EnumName(itemType)));
}

void ShopPageButtonManager::RefreshPageButtons(ItemType activeType) {
  for (auto& ref : _buttonList)
    if (ShopPageButton* button = ref.Get()) button->SetActiveStatus(false);
  // A second pass, after all tabs are dark; the first tab of the type is lit and any later one of
  // the same type stays dark.
  for (auto& ref : _buttonList)
    if (ShopPageButton* button = ref.Get(); button && button->GetShopPageId() == activeType) {
      button->SetActiveStatus(true);
      return;
    }
}

void ShopPageButtonManager::OnShopPageButtonClick(ShopPageButton& clicked) {
  for (auto& ref : _buttonList)
    if (ShopPageButton* button = ref.Get()) button->SetActiveStatus(false);
  // The size tweens would otherwise re-lay the column on every frame.
  if (engine::Transform* parent = clicked.transform()->Parent())
    if (auto* layout = parent->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(false);
  clicked.SetActiveStatus(true);
  const ItemType page = clicked.GetShopPageId();
  if (page == ItemType::ROOM) {
    engine::Log::Info("Room Logic");
    if (auto* upgrade = UiLocator::GetUi<RoomUpgradeUiController>()) upgrade->Show();
    // The room has no item grid to load: its upgrade panel opens, and neither the shop's page nor
    // the showroom's page is updated.
    return;
  }
  UiLocator::HideUi<RoomUpgradeUiController>();
  if (ShopManager* shop = ShopManager::Instance.Get()) shop->OnShopPageUpdate(page);
  ShowroomLocator::GetShowroom().OnPageButton(page);
}

}  // namespace pruxa
