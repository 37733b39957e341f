#pragma once

#include <string>

namespace tj {

class PauseHandler;
class PopupEvent;
class SimpleEvent;
class UISystem;

/// The two popups the ads show when they cannot: "no connection" and "no video right now". Each has one
/// "ok" button that raises the close event.
struct AdsPopups {
    static constexpr const char* kNoInternetTitle = "no_internet_title";
    static constexpr const char* kNoInternetMessage = "no_internet_message";
    static constexpr const char* kNoAdsTitle = "no_ads";
    static constexpr const char* kAdsUnavailable = "ads_unavailable";
    static constexpr const char* kAdsUnavailableInternet = "ads_unavailable_internet";
    static constexpr const char* kOk = "ok";

    /// Opens a popup with one "ok" button.
    static void Open(PopupEvent* popup, SimpleEvent* close, const std::string& title,
                     const std::string& message);
    /// Remembers the screen beneath (pausing play on the gameplay screen), then opens the no-connection
    /// popup.
    static void OpenNoInternet(PauseHandler* pause, UISystem* ui, PopupEvent* popup, SimpleEvent* close);
};

}  // namespace tj
