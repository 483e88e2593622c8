/*
 * Logs the name of each showroom call through one shared helper and leaves the arguments unread.
 */
#include "game/shop/showroom/NullShowroom.h"

#include <string>

#include "engine/core/Log.h"

namespace pruxa {

namespace {
// The tag becomes a std::string first, because two char pointers cannot be added; OnEnter logs
// "[NULL_SHOWROOM] OnEnter".
void Say(const char* operation) { engine::Log::Info(std::string(NullShowroom::kTag) + operation); }
}  // namespace

void NullShowroom::OnEnter() { Say("OnEnter"); }
void NullShowroom::OnExit() { Say("OnExit"); }
void NullShowroom::OnGameCharacterUpdate(const UserActiveGameState&) { Say("OnGameCharacterUpdate"); }
void NullShowroom::OnShowroomCharacterUpdate(const UserActiveGameState&, ItemType) { Say("OnShowroomCharacterUpdate"); }
void NullShowroom::OnCameraRender(ItemType) { Say("OnCameraRender"); }
void NullShowroom::OnPageButton(ItemType) { Say("OnPageButton"); }
void NullShowroom::OnSectionButton(ItemType, RareType) { Say("OnSectionButton"); }

}  // namespace pruxa
