/*
 * Gives every profile the same country name and flag; a first flag entry that does not resolve
 * also gives null.
 */
#include "game/core/CountryCodeHelper.h"

namespace pruxa {

std::string CountryCodeHelper::GetCountryName(pruxa::CountryCode) const { return "United States"; }

engine::Sprite* CountryCodeHelper::GetFlag(pruxa::CountryCode) const {
  if (FlagList.empty()) return nullptr;
  const FlagSo* flag = FlagList.front().Get();
  return flag ? flag->FlagSprite.Get() : nullptr;
}

}  // namespace pruxa
