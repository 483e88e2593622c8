/*
 * Caches which UI components each object has, so that repeated lookups avoid a round of dynamic
 * casts. Of finds the object's entry, compares its key with the present component list and reads
 * the components again on a mismatch. The cache is shared by all callers and has no lock.
 */
#include "engine/ui/UiParts.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine {

struct UiPartsCache {
  std::unordered_map<const GameObject*, UiParts> entries;
  uint64_t lookups = 0;
  UiPartsCache() {
    Statics::Register([this] { entries.clear(); });
  }
  // Entries of objects that were not looked up for a long while are dropped (their objects may be gone).
  void Prune() {
    for (auto it = entries.begin(); it != entries.end();)
      it = lookups - it->second.seen_ > 100000 ? entries.erase(it) : std::next(it);
  }
};

namespace {
UiPartsCache& Cache() {
  static UiPartsCache cache;
  return cache;
}

template <class T>
void Take(Component* c, T*& slot) {
  // The first component of a type wins; later ones are ignored.
  if (!slot)
    if (auto* t = dynamic_cast<T*>(c)) slot = t;
}
}  // namespace

bool UiParts::Matches(const GameObject& go) const {
  const auto& comps = go.Components();
  if (comps.size() != key_.size()) return false;
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() != key_[i].first || comps[i]->Id() != key_[i].second) return false;
  return true;
}

void UiParts::Read(const GameObject& go) {
  *this = UiParts{};
  rect = dynamic_cast<RectTransform*>(go.transform());
  for (auto& up : go.Components()) {
    Component* c = up.get();
    // Recorded before the transform is skipped, since Matches compares the full list.
    key_.emplace_back(c, c->Id());
    if (c == go.transform()) continue;
    Take(c, canvas);
    Take(c, raycaster);
    Take(c, rectMask);
    Take(c, mask);
    Take(c, safeArea);
    Take(c, fitter);
    Take(c, layoutGroup);
    Take(c, layoutElement);
    if (auto* g = dynamic_cast<CanvasGroup*>(c)) groups.push_back(g);
    if (auto* g = dynamic_cast<Graphic*>(c)) graphics.push_back(g);
  }
}

const UiParts& UiParts::Of(const GameObject& go) {
  UiPartsCache& cache = Cache();
  // Prunes before the entry is taken, so the reference returned below isn't erased by this call. A
  // later prune or clear can end it, so don't keep it.
  if (++cache.lookups % 65536 == 0) cache.Prune();
  UiParts& p = cache.entries[&go];
  if (!p.Matches(go)) {
    p.Read(go);
  }
  p.seen_ = cache.lookups;
  return p;
}

bool UiParts::On(const Component* c) { return c && c->Enabled() && !c->IsPendingDestroy(); }

}  // namespace engine
