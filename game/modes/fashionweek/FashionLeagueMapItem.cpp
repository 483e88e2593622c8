#include "game/modes/fashionweek/FashionLeagueMapItem.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Culture.h"
#include "game/core/AssetAddressUtility.h"
#include "game/ui/base/LocalizationHelper.h"

namespace pruxa {

namespace {
void LogInitializeError(const std::string& message) {
  engine::Log::Error("[Initialize FashionWeek] " + message + " ");
}
}  // namespace

void FashionLeagueMapItem::Awake() {
  if (engine::Text* name = CityName.Get()) {
    _cityRect = dynamic_cast<engine::RectTransform*>(name->transform());
    if (engine::Transform* parent = name->transform()->Parent())
      _cityParentRect = dynamic_cast<engine::RectTransform*>(parent);
  }
  if (LocationMark) LocationMark->SetActive(false);
  // The label draws over the screen, so it waits for its city rather than showing over a closed map.
  if (StandardLabel) StandardLabel->SetActive(false);
}

void FashionLeagueMapItem::Initialize(const FashionLeagueData& fashionLeagueData, int activeIndex,
                                      std::function<void()> initializeAction, int itemIndex) {
  CloseCity();  // a city left from an opening whose load came back late goes before the new one
  const int generation = ++generation_;
  _customEventProgress = fashionLeagueData;
  _assetReference = fashionLeagueData.CityTemplate;
  if (!_assetReference.RuntimeKeyIsValid()) return;
  engine::Ref<FashionLeagueMapItem> self(this);
  const engine::AssetRef<engine::Template> reference = _assetReference;
  AssetAddressUtility::LoadAsset<engine::Template>(
      reference, [self, reference, generation, activeIndex, itemIndex, action = std::move(initializeAction)](engine::Template* city) {
        FashionLeagueMapItem* item = self.Get();
        if (!item || item->generation_ != generation) {
          // The map closed or opened again while this city loaded: it is not placed, and its count goes back.
          if (city) AssetAddressUtility::ReleaseAsset(reference);
          return;
        }
        try {
          if (!city) throw std::runtime_error("City could not be loaded: " + reference.Address());
          item->holdsAsset_ = true;
          engine::GameObject* model = engine::Instantiate(*city, item->transform());
          item->_city = model->transform();
          if (engine::Text* name = item->CityName.Get())
            LocalizationHelper::SetTerm(*name, engine::Culture::ToUpperInvariant(item->_customEventProgress.GetName()));
          item->StartRoutine(item->UpdateCityTextSize());
          item->HandleFashionLeagueState(activeIndex, itemIndex);
          if (action) action();
        } catch (const std::exception& e) {
          LogInitializeError(e.what());
        }
      });
}

engine::Routine FashionLeagueMapItem::UpdateCityTextSize() {
  co_await engine::Wait::Frame();
  engine::RectTransform* text = _cityRect.Get();
  engine::RectTransform* parent = _cityParentRect.Get();
  engine::Text* name = CityName.Get();
  if (!text || !parent || !name) co_return;
  // The plate behind the name grows with it; the name keeps its own margin inside.
  const engine::Vector2 size{name->PreferredWidth(), name->PreferredHeight()};
  text->SetSizeDelta(size);
  parent->SetSizeDelta(size + engine::Vector2(60, 24));
}

void FashionLeagueMapItem::HandleFashionLeagueState(int activeIndex, int itemIndex) {
  CloseItems();
  if (StandardLabel) StandardLabel->SetActive(true);
  if (activeIndex < itemIndex)
    LockCity();
  else if (activeIndex == itemIndex && LocationMark)
    LocationMark->SetActive(true);
}

void FashionLeagueMapItem::CloseItems() {
  if (StandardLabel) StandardLabel->SetActive(false);
  if (LocationMark) LocationMark->SetActive(false);
}

void FashionLeagueMapItem::LockCity() {
  engine::Transform* city = _city.Get();
  if (!city || !LockedMaterial) return;
  for (auto* renderer : city->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    std::vector<engine::AssetHandle<engine::Material>> slots(std::max<size_t>(1, renderer->SharedMaterials().size()),
                                                             LockedMaterial);
    renderer->SetSharedMaterials(std::move(slots));
  }
}

void FashionLeagueMapItem::CloseCity() {
  ++generation_;  // a load still on its way belongs to an opening that is over
  if (engine::Transform* city = _city.Get()) {
    city->gameObject()->SetActive(false);
    ReleaseCity();
    engine::Destroy(*city->gameObject());
  }
  _city = nullptr;
  SetCamera(nullptr);
  CloseItems();
}

void FashionLeagueMapItem::ReleaseCity() {
  if (!holdsAsset_) return;
  holdsAsset_ = false;
  AssetAddressUtility::ReleaseAsset(_assetReference);
}

void FashionLeagueMapItem::SetCamera(engine::Camera* camera) {
  if (engine::Canvas* canvas = Canvas.Get()) canvas->SetWorldCamera(camera);
}

void FashionLeagueMapItem::LateUpdate() {
  engine::GameObject* label = StandardLabel.Get();
  engine::Canvas* canvas = Canvas.Get();
  if (!label || !canvas || !label->ActiveSelf()) return;
  engine::Camera* camera = canvas->WorldCamera();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  // The label stands over its slot as the map camera sees it; behind the camera it is left where it was.
  const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->Position() + LabelOffset);
  if (screen.z <= 0) return;
  label->transform()->SetPosition({screen.x, screen.y, 0});
}

}  // namespace pruxa
