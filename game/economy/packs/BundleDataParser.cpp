/*
 * Turns the shop list into a flat sequence of rows, in three passes whose order is the order on
 * screen. The first looks for one featured pack, the second cuts the skins into pairs, the third
 * adds the remaining model queues. Packs and texts are copied out of the catalogue into the rows,
 * so the result does not point back into it. Without a catalogue only the skin rows can appear.
 */
#include "game/economy/packs/BundleDataParser.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/CrashReporter.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "game/core/App.h"
#include "game/core/VurnGameManager.h"
#include "game/economy/packs/PurchaseManager.h"

namespace pruxa {

namespace {
// The log gets the message in every case, the crash reporter only when the app has a client.
void Report(const std::string& message) {
  engine::Log::Error(message);
  if (engine::CrashReporter* client = App::GetCrashReporterClient()) client->SendReport(message, "");
}

// An index past the end gives an empty sprite, so a short ribbon list leaves a title without its
// ribbon.
engine::Ref<engine::Sprite> Ribbon(const std::vector<engine::ResRef<engine::Sprite>>& ribbons, size_t index) {
  return index < ribbons.size() ? engine::Ref<engine::Sprite>(ribbons[index].Get()) : engine::Ref<engine::Sprite>();
}

bool IsFeaturedQueue(const std::string& queueId) { return queueId.find(PurchaseManager::FeaturedHeader) != std::string::npos; }
}  // namespace

// Entry order matters: the search stops at the first key found in the id, so with "bob" listed
// before "bob_2", the pack "bob_2.1" gets the look of "bob". A match with an empty path ends the
// search with null. Empty keys are skipped because an empty string is found in every id.
const packshop::ModelSo* BundleDataParser::GetModelSo(std::string_view packId, const std::vector<ModelListSo::Entry>& models) {
  for (const ModelListSo::Entry& entry : models)
    if (!entry.Key.empty() && packId.find(entry.Key) != std::string_view::npos)
      return entry.Path.empty() ? nullptr : engine::Resources::Load<packshop::ModelSo>(entry.Path);
  return nullptr;
}

std::vector<ShopData> BundleDataParser::Parse(const IAPShopItemList* list,
                                              const std::vector<engine::ResRef<engine::Sprite>>& ribbons,
                                              const std::vector<ModelListSo::Entry>& models) {
  std::vector<ShopData> rows;
  const PurchaseManager* catalogue = PurchaseManager::Instance.Get();
  if (!list) {
    Report("[VURN] iap shop data single list is null");
    return rows;
  }
  // The featured row: the first featured queue with texts and a pack on offer.
  for (size_t i = 0; i < list->iapShopItemModels.size(); ++i) {
    const std::string& queueId = list->iapShopItemModels[i].queueId;
    if (queueId.empty()) {
      Report(engine::Format("[VURN] iap shop data is null index = {0}", static_cast<int>(i)));
      continue;
    }
    if (!catalogue || !IsFeaturedQueue(queueId)) continue;
    const BundlePackInfo* info = catalogue->GetPackInfoFromId(queueId);
    // Packs are looked up under the plain queue id, so "featured.bob" takes its pack from queue
    // "bob". The texts need no such step, as GetPackInfoFromId strips the marker itself.
    const BundlePack* pack = info ? catalogue->GetPurchasableBundlePack(PurchaseManager::WithoutFeatured(queueId)) : nullptr;
    if (!pack) continue;
    SingleRowData row;
    row.BundlePackInfo = *info;
    row.Pack = *pack;
    row.IsFeatured = true;
    if (const packshop::ModelSo* look = GetModelSo(pack->bundlePackId, models)) row.Environment = look->EnvironmentReference;
    rows.emplace_back(std::move(row));
    // One featured row at most; later featured queues are passed over here and again in the model
    // pass.
    break;
  }
  if (!list->iapShopItemSkins.empty()) {
    rows.emplace_back(TitleRowData{list->iapShopItemSkins.size() >= 2 ? Ribbon(ribbons, 1) : engine::Ref<engine::Sprite>(),
                                   engine::Localization::Translate(kModelSkinsTerm)});
    // Five skins give rows of 2, 2 and 1; the inner bound keeps the last odd one from reading past
    // the end.
    for (size_t i = 0; i < list->iapShopItemSkins.size(); i += 2) {
      PairRowData pair;
      for (size_t k = i; k < i + 2 && k < list->iapShopItemSkins.size(); ++k) pair.IapShopItemPairList.push_back(list->iapShopItemSkins[k]);
      rows.emplace_back(std::move(pair));
    }
  }
  bool titled = false;
  for (const IAPShopItemSingle& entry : list->iapShopItemModels) {
    if (!catalogue || entry.queueId.empty() || IsFeaturedQueue(entry.queueId)) continue;
    const BundlePack* pack = catalogue->GetPurchasableBundlePack(entry.queueId);
    const BundlePackInfo* info = catalogue->GetPackInfoFromId(entry.queueId);
    if (!pack || !info) continue;
    // The title waits for the first queue that passes the checks, so no title stands over an empty
    // block.
    if (!std::exchange(titled, true))
      rows.emplace_back(TitleRowData{Ribbon(ribbons, 0), engine::Localization::Translate(kModelPacksTerm)});
    SingleRowData row;
    row.BundlePackInfo = *info;
    row.Pack = *pack;
    if (const packshop::ModelSo* look = GetModelSo(pack->bundlePackId, models)) {
      row.ModelPhoto = look->Sprite.Get();
      row.IsOnLeftSide = look->IsOnLeftSide;
    }
    rows.emplace_back(std::move(row));
  }
  return rows;
}

}  // namespace pruxa
