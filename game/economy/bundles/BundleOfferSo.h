#pragma once
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"

namespace engine {
struct Template;
}

namespace pruxa {

// The showcase of one offered pack: the environment the bundle offer places behind its screen.
class BundleOfferSo : public engine::DataAsset {
  ENGINE_TYPE(BundleOfferSo)
 public:
  std::string Id;
  bool IsOffer = true;
  engine::ResRef<engine::Template> EnvironmentReference;
};
ENGINE_JSON(BundleOfferSo, Id, IsOffer, EnvironmentReference)

}  // namespace pruxa
