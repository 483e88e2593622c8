#pragma once

namespace pruxa {

namespace PopupPaths {
inline constexpr const char* kRate = "UI/RatePopup";
inline constexpr const char* kNotification = "UI/NotificationPopup";
inline constexpr const char* kPlayerInfo = "UI/PlayerInfo";
inline constexpr const char* kNotificationBackdrop = "Popups/NotificationBackdrop";
}  // namespace PopupPaths

// The rate and notification popups, the name-entry panel and the notification backdrop, by path.
void RegisterPopupContent();

}  // namespace pruxa
