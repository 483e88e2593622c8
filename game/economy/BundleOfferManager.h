#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include <string>

namespace pruxa {

// Bundle offers: their remote order and the saved offer counter.
class BundleOfferManager : public engine::Component {
  ENGINE_TYPE(BundleOfferManager)
 public:
  static inline engine::Ref<BundleOfferManager> Instance;

  void Awake() override;
  void Initialize();
  bool Initialized() const { return initialized_; }
  // The remote order document; bundle offers run only when it is set.
  const std::string& OfferOrder() const { return order_; }
  void IncreaseOfferCounter();

 private:
  std::string order_;
  bool initialized_ = false;
};

}  // namespace pruxa
